/*
 * Checks the page arithmetic and row texts of PrintLayout without printing anything. Lines fill a
 * page downwards, 60 rows by 4 columns, so row r of page 1 holds lines r, r + 60, r + 120 and r +
 * 180. numberedLines makes words that name their own position, which lets a cell such as W61 tell
 * which line landed there. The data rows of pages() describe the expected result in two small
 * notations: cellCounts expands the one for the shape, and the test itself decodes the one for the
 * samples. The later tests cover page numbers out of range, the text of single rows, an overlong
 * line and the tops of rows.
 */
#include "printing/PrintLayout.h"

#include <QtTest>

namespace {

// Lines w1 ... wn: each names its own position in the list.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("w%1").arg(i));
    return lines;
}

// "3-10:2,11-60:1" -> for each row from 1, the number of cells it must have.
QList<int> cellCounts(const QString &shape)
{
    // The list grows to the end of the range being read, so ranges must come in ascending order: a
    // smaller one later would cut off rows already filled. "1-10:3,11-60:2" gives ten 3s, then
    // fifty 2s.
    QList<int> counts;
    // Skipping empty parts turns "" into an empty list, which stands for a page without rows.
    for (const QString &part : shape.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList rangeAndCount = part.split(QLatin1Char(':'));
        const QStringList range = rangeAndCount.at(0).split(QLatin1Char('-'));
        const int first = range.at(0).toInt();
        // A part for a single row, such as "1:2", has no second bound and takes the first one for
        // both.
        const int last = range.value(1, range.at(0)).toInt();
        counts.resize(last);
        for (int r = first; r <= last; ++r)
            counts[r - 1] = rangeAndCount.at(1).toInt();
    }
    return counts;
}

} // namespace

class TestPrintLayout : public QObject
{
    Q_OBJECT

private slots:
    void pages_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("pageNumber");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("morePages");
        QTest::addColumn<QString>("shape");   // cells per row, by ranges of rows
        QTest::addColumn<QString>("samples"); // "row:line,line,...;..." which lines a row shows

        // The caption has two spaces before the number, and the comparison is exact.
        QTest::newRow("no line") << 0 << 1 << 0 << "Impression de  0 page(s)" << false << "" << "";
        QTest::newRow("one line") << 1 << 1 << 1 << "Impression de  1 page(s)" << false << "1:1" << "1:1";
        QTest::newRow("60 lines: one column") << 60 << 1 << 1 << "Impression de  1 page(s)" << false << "1-60:1" << "1:1;2:2;60:60";
        QTest::newRow("61 lines: second column of one") << 61 << 1 << 1 << "Impression de  1 page(s)" << false << "1:2,2-60:1"
                                                        << "1:1,61;2:2;60:60";
        // 130 = 60 + 60 + 10: the third column stops at row 10, so later rows have two cells.
        QTest::newRow("130 lines") << 130 << 1 << 1 << "Impression de  1 page(s)" << false << "1-10:3,11-60:2"
                                   << "1:1,61,121;10:10,70,130;11:11,71;60:60,120";
        QTest::newRow("240 lines: one full page") << 240 << 1 << 1 << "Impression de  1 page(s)" << false << "1-60:4"
                                                  << "1:1,61,121,181;60:60,120,180,240";
        // One line more than a full page leaves page 1 as it was but turns morePages true.
        QTest::newRow("241 lines, page 1") << 241 << 1 << 2 << "Impression de  2 page(s)" << true << "1-60:4"
                                           << "1:1,61,121,181;60:60,120,180,240";
        QTest::newRow("241 lines, page 2: one row") << 241 << 2 << 2 << "Impression de  2 page(s)" << false << "1:1" << "1:241";
        QTest::newRow("480 lines, page 1") << 480 << 1 << 2 << "Impression de  2 page(s)" << true << "1-60:4"
                                           << "1:1,61,121,181;60:60,120,180,240";
        QTest::newRow("480 lines, page 2 full") << 480 << 2 << 2 << "Impression de  2 page(s)" << false << "1-60:4"
                                                << "1:241,301,361,421;60:300,360,420,480";
        QTest::newRow("500 lines, page 2 full") << 500 << 2 << 3 << "Impression de  3 page(s)" << true << "1-60:4"
                                                << "1:241,301,361,421;60:300,360,420,480";
        // The first two pages take 480 lines, which leaves 20 for this one.
        QTest::newRow("500 lines, page 3: a column of 20") << 500 << 3 << 3 << "Impression de  3 page(s)" << false << "1-20:1"
                                                           << "1:481;2:482;20:500";
        QTest::newRow("past the last page: nothing") << 241 << 3 << 2 << "Impression de  2 page(s)" << false << "" << "";
    }
    void pages()
    {
        QFETCH(int, lineCount);
        QFETCH(int, pageNumber);
        QFETCH(int, pages);
        QFETCH(QString, caption);
        QFETCH(bool, morePages);
        QFETCH(QString, shape);
        QFETCH(QString, samples);

        QCOMPARE(PrintLayout::pageCount(lineCount), pages);
        QCOMPARE(PrintLayout::confirmationCaption(pages), caption);

        const QStringList lines = numberedLines(lineCount);
        const PrintLayout::Page page = PrintLayout::page(lines, pageNumber);
        QCOMPARE(page.morePages, morePages);

        const QList<int> counts = cellCounts(shape);
        // Comparing the sizes first keeps counts.at(r) within range, since a failed QCOMPARE
        // leaves the function.
        QCOMPARE(page.rows.size(), counts.size());
        for (int r = 0; r < page.rows.size(); ++r) {
            const QString &row = page.rows.at(r);
            QVERIFY2(row.startsWith(QStringLiteral("   W")), qPrintable(row));
            // Every cell is 16 wide here, so a row of k cells is 3 + 19k characters (the last
            // separator of a one-cell row keeps its space).
            const int cells = counts.at(r);
            QCOMPARE(row.count(QLatin1Char('|')), cells);
            // With two or more cells the row ends at its last bar; a single cell keeps the space
            // after it.
            QVERIFY2(row.endsWith(cells == 1 ? QStringLiteral(" | ") : QStringLiteral(" |")), qPrintable(row));
            // One cell makes 3 + 19 = 22 characters; four make 3 + 76 - 1 = 78.
            QCOMPARE(row.size(), 3 + 19 * cells - (cells == 1 ? 0 : 1));
        }

        for (const QString &sample : samples.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // For "10:10,70,130" the part before the colon is the row, counted from 1, and the
            // rest lists the lines it must show.
            const int row = sample.section(QLatin1Char(':'), 0, 0).toInt();
            QStringList shown;
            // mid(3) removes the left margin. In a one-cell row the split leaves a lone space
            // after the bar, which the test for blank cells drops.
            for (const QString &cell : page.rows.at(row - 1).mid(3).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
                if (!cell.trimmed().isEmpty())
                    shown.append(cell.trimmed().mid(1)); // W61 -> 61
            }
            QCOMPARE(shown.join(QLatin1Char(',')), sample.section(QLatin1Char(':'), 1));
        }
    }

    void pagesAfterTheLastPageDrawNothing()
    {
        // 136 full pages hold 32640 lines; the 96 left over need one more.
        QCOMPARE(PrintLayout::pageCount(32736), 137);
        // Pages count from 1, so page 0 has no rows even though there are lines to show.
        QVERIFY(PrintLayout::page(numberedLines(5), 0).rows.isEmpty());
        QVERIFY(PrintLayout::page({}, 1).rows.isEmpty());
    }

    void rowTexts_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("firstRow");
        // Pads the three letters of ABC to the cell width of 16.
        const QString spaces13(13, QLatin1Char(' '));
        QTest::newRow("three small letters: one cell ending in a space")
            << QStringList{"abc"} << QStringLiteral("   ABC") + spaces13 + QStringLiteral(" | ");
        // The cell is already full, so the separator follows at once.
        QTest::newRow("exactly 16 characters: no padding") << QStringList{"abcdefghijklmnop"} << "   ABCDEFGHIJKLMNOP | ";
        QTest::newRow("empty line: a cell of 16 spaces") << QStringList{""} << QStringLiteral("   ") + QString(16, QLatin1Char(' ')) + QStringLiteral(" | ");
        // The text has 15 characters, œ counting as one and becoming one capital, so one space of
        // padding precedes the separator's own.
        QTest::newRow("accented small letters become accented capitals")
            << QStringList{"élève çà œuvrée"} << QStringLiteral("   ÉLÈVE ÇÀ ŒUVRÉE  | ");
        QTest::newRow("signs and capitals kept") << QStringList{"+S = Arbres"} << QStringLiteral("   +S = ARBRES      | ");
        // 17 characters exceed the cell width; the text is neither cut nor padded.
        QTest::newRow("longer line printed whole") << QStringList{"(aucune solution)"} << "   (AUCUNE SOLUTION) | ";
    }
    void rowTexts()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, firstRow);
        // Shows that page() puts only its own rows in capitals and leaves the caller's list alone.
        const QStringList before = lines;
        // value(0) gives an empty string when there are no rows, so the comparison fails instead
        // of reading past the end.
        QCOMPARE(PrintLayout::page(lines, 1).rows.value(0), firstRow);
        QCOMPARE(lines, before);
    }

    void longerLinePushesTheRestOfItsRowRight()
    {
        QStringList lines = numberedLines(61);
        lines[0] = QStringLiteral("(aucune solution)");
        lines[60] = QStringLiteral("abc");
        const QStringList rows = PrintLayout::page(lines, 1).rows;
        // ABC starts at character 23 instead of 22, and its own padding to 16 is unchanged.
        QCOMPARE(rows.at(0), QStringLiteral("   (AUCUNE SOLUTION) | ABC              |"));
        // The shift stays within its row.
        QCOMPARE(rows.at(1), QStringLiteral("   W2               | "));
    }

    void rowsAreEighteenHundredthsApart()
    {
        QCOMPARE(PrintLayout::rowTop(1), 18);
        // In hundredths of an inch: 60 × 18, or 10.8 inches for the last row of a page.
        QCOMPARE(PrintLayout::rowTop(60), 1080);
    }
};

// The layout is plain string work, so no application object is created.
QTEST_APPLESS_MAIN(TestPrintLayout)
#include "test_print_layout.moc"
