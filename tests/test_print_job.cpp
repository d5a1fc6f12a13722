/*
 * Prints lists to PDF through ResultListDocument::startJob, reads the files back with pdftotext,
 * and compares the text of the pages with the rows PrintLayout::page gives for the same lines. The
 * helpers form a chain: sampleLines makes the input, runTool runs the tool, and pdfPages and
 * wordBoxes turn its output into rows of text or positioned words. The PDFs share one temporary
 * folder, which initTestCase checks before the other tests run, so tests must not reuse each
 * other's file names. The last tests cover a page asked for past the end, a path that cannot be
 * written and a computer with no printer.
 */
#include "printing/PrintLayout.h"
#include "printing/ResultListDocument.h"

#include <QImage>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives mot1, mot2 and so on. From four lines up, the first four give way to harder cases:
// accents, an empty line, a 17-character line that overflows a 16-wide cell, and a sign with a
// capital.
QStringList sampleLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("mot%1").arg(i));
    if (count >= 4) {
        lines[0] = QStringLiteral("élève");
        lines[1] = QString();
        lines[2] = QStringLiteral("(aucune solution)");
        lines[3] = QStringLiteral("+S = Arbres");
    }
    return lines;
}

// A failure ends the whole test program through qFatal, since a helper that returns a string
// cannot use QVERIFY. A tool that cannot be started, runs past 60 seconds, crashes or exits with a
// non-zero code counts as a failure.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s failed (poppler-utils is installed by tools/install-deps.sh): %s", qPrintable(program),
               qPrintable(QString::fromUtf8(process.readAllStandardError())));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Runs of blanks become one space: the text tool only approximates the blanks between words.
QString squeezed(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString(text).replace(blanks, QStringLiteral(" ")).trimmed();
}

// The PDF's pages as rows of text, blank lines dropped.
QList<QStringList> pdfPages(const QString &pdf)
{
    // With -layout the cells of one printed row stay on one text line, in their order across the
    // page; the final "-" sends the text to standard output.
    QStringList pages = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    // The tool ends a page with a form feed, so two pages split into three pieces. Without
    // dropping the blank last piece the page count would be one too high.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    QList<QStringList> result;
    for (const QString &page : pages) {
        QStringList rows;
        for (const QString &row : page.split(QLatin1Char('\n'))) {
            if (!row.trimmed().isEmpty())
                rows.append(squeezed(row));
        }
        result.append(rows);
    }
    return result;
}

// The corner of a word's box that is nearest the top-left of the page; y grows downwards.
struct WordBox
{
    double x;
    double y;
    QString text;
};

// Where each word of one page sits, in points from the top-left corner of the page.
QList<WordBox> wordBoxes(const QString &pdf, int page)
{
    // The same number after -f and -l limits the output to that page, counted from 1.
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                                               QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    // Captures xMin, yMin and the text; [^>]* skips the other two edges of the box.
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    QList<WordBox> boxes;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        boxes.append({match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3)});
    }
    return boxes;
}

// Returns the first exact match, or null when the page lacks the word, so callers check before
// using it. The pointer leads into the list and lasts no longer than it.
const WordBox *find(const QList<WordBox> &boxes, const QString &text)
{
    for (const WordBox &box : boxes) {
        if (box.text == text)
            return &box;
    }
    return nullptr;
}

// Counts the pages it is asked for and draws nothing.
class CountingHandler : public PrintPageHandler
{
public:
    int calls = 0;
    void printPage(PrintPageEvent &) override { ++calls; }
};

} // namespace

class TestPrintJob : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString pdfPath(const QString &name) const { return m_dir.filePath(name + QStringLiteral(".pdf")); }

private slots:
    // When this check fails, Qt Test runs none of the test functions that follow.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // A page holds 240 lines, in four columns of 60. So 61 lines open a second column on the same
    // page, 241 need a second page, and 500 make 240 + 240 + 20 on three.
    void pdfHoldsEveryPageAndRow_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("pages");
        QTest::newRow("one line") << 1 << 1;
        QTest::newRow("61 lines") << 61 << 1;
        QTest::newRow("241 lines") << 241 << 2;
        QTest::newRow("500 lines") << 500 << 3;
    }
    void pdfHoldsEveryPageAndRow()
    {
        QFETCH(int, lineCount);
        QFETCH(int, pages);
        const QStringList lines = sampleLines(lineCount);
        // The line count in the name keeps the data rows from overwriting each other's PDF.
        const QString pdf = pdfPath(QStringLiteral("job%1").arg(lineCount));

        ResultListDocument document;
        PdfFileBackend backend(pdf);
        const PrintOutcome outcome = document.startJob(lines, backend);
        QVERIFY2(outcome.printed(), qPrintable(outcome.message));
        QCOMPARE(outcome.pages, pages);
        QCOMPARE(document.pagesAlreadyPrinted(), pages);

        const QList<QStringList> printed = pdfPages(pdf);
        QCOMPARE(printed.size(), pages);
        for (int p = 1; p <= pages; ++p) {
            QStringList expected;
            // The expected rows go through the same squeezing as the printed ones, so the
            // comparison covers text and order but not exact blanks. Positions are left to the
            // next test.
            for (const QString &row : PrintLayout::page(lines, p).rows)
                expected.append(squeezed(row));
            QCOMPARE(printed.at(p - 1), expected);
        }
        // The one-line job lacks the special lines. The space left before the bar is what remains
        // of the cell's padding; the second row, whose first cell is empty, is covered by the
        // comparison above.
        if (lineCount >= 4) {
            QCOMPARE(printed.at(0).at(0).section(QLatin1Char('|'), 0, 0), QStringLiteral("ÉLÈVE "));
            QCOMPARE(printed.at(0).at(2).section(QLatin1Char('|'), 0, 0), QStringLiteral("(AUCUNE SOLUTION) "));
            QCOMPARE(printed.at(0).at(3).section(QLatin1Char('|'), 0, 0), QStringLiteral("+S = ARBRES "));
        }
    }

    // Row r has its top 18 × r hundredths of an inch (12.96 × r points) below the corner of the
    // printable area, and the cells of a row are 19 characters apart, whatever their text.
    void rowsAndColumnsSitAtTheirPlaces()
    {
        const QStringList lines = sampleLines(500);
        const QString pdf = pdfPath(QStringLiteral("places"));
        ResultListDocument document;
        PdfFileBackend backend(pdf);
        QVERIFY(document.startJob(lines, backend).printed());

        const double charWidth = 12 * 0.6; // points: every glyph of the fixed-pitch face is 0.6 em wide
        const QList<WordBox> last = wordBoxes(pdf, 3);
        for (int r = 1; r <= 20; ++r) {
            const WordBox *box = find(last, QStringLiteral("MOT%1").arg(480 + r));
            QVERIFY2(box, qPrintable(QString::number(r)));
            QVERIFY2(qAbs(box->y - 12.96 * r) < 0.5, qPrintable(QStringLiteral("row %1 at %2").arg(r).arg(box->y)));
            QVERIFY(qAbs(box->x - 3 * charWidth) < 0.5);
        }
        const QList<WordBox> first = wordBoxes(pdf, 1);
        // The last row of a full page: its cells start at characters 3, 22, 41 and 60, that is at
        // 21.6, 158.4, 295.2 and 432 points, and 777.6 points down.
        const QStringList rowSixty = {QStringLiteral("MOT60"), QStringLiteral("MOT120"), QStringLiteral("MOT180"), QStringLiteral("MOT240")};
        for (int column = 0; column < 4; ++column) {
            const WordBox *box = find(first, rowSixty.at(column));
            QVERIFY2(box, qPrintable(rowSixty.at(column)));
            QVERIFY(qAbs(box->y - 12.96 * 60) < 0.5);
            QVERIFY2(qAbs(box->x - (3 + 19 * column) * charWidth) < 0.5, qPrintable(QString::number(box->x)));
        }
        // The tool cuts words at blanks, so the second half of "(AUCUNE SOLUTION)" is looked up
        // alone.
        const WordBox *longLine = find(first, QStringLiteral("SOLUTION)"));
        QVERIFY(longLine);
        // Row 3 starts with the 17-character line: its second cell moves right by one character.
        const WordBox *pushed = find(first, QStringLiteral("MOT63"));
        QVERIFY(pushed);
        // Margin 3, cell 17 and separator 3 put the second cell at character 23, or 165.6 points,
        // instead of 158.4.
        QVERIFY2(qAbs(pushed->x - (3 + 17 + 3) * charWidth) < 0.5, qPrintable(QString::number(pushed->x)));
    }

    void printingTwiceGivesTheSamePages()
    {
        const QStringList lines = sampleLines(300);
        ResultListDocument document;
        PdfFileBackend firstJob(pdfPath(QStringLiteral("first")));
        PdfFileBackend secondJob(pdfPath(QStringLiteral("second")));
        QVERIFY(document.startJob(lines, firstJob).printed());
        QVERIFY(document.startJob(lines, secondJob).printed());
        // 300 lines fill two pages. The same document served both jobs, so a count carried over
        // from the first would show 4 here.
        QCOMPARE(document.pagesAlreadyPrinted(), 2);
        QCOMPARE(pdfPages(pdfPath(QStringLiteral("second"))), pdfPages(pdfPath(QStringLiteral("first"))));
        for (int p = 1; p <= 2; ++p) {
            const QList<WordBox> a = wordBoxes(pdfPath(QStringLiteral("first")), p);
            const QList<WordBox> b = wordBoxes(pdfPath(QStringLiteral("second")), p);
            // The sizes must agree before the loop uses one index for both lists.
            QCOMPARE(a.size(), b.size());
            for (int i = 0; i < a.size(); ++i)
                QVERIFY(a.at(i).text == b.at(i).text && a.at(i).x == b.at(i).x && a.at(i).y == b.at(i).y);
        }
    }

    // A page asked for after the last one (only an empty list leads there) draws nothing,
    // asks for no more and leaves the count of pages printed alone.
    void pageAfterTheLastDrawsNothing()
    {
        ResultListDocument document;
        PdfFileBackend backend(pdfPath(QStringLiteral("before")));
        // A complete job of two pages comes first, so that the direct call to printPage below asks
        // for a third.
        QVERIFY(document.startJob(sampleLines(241), backend).printed());
        QCOMPARE(document.pagesAlreadyPrinted(), 2);

        QImage page(850, 1100, QImage::Format_RGB32);
        page.fill(Qt::white);
        // Taken before painting starts, this copy stays white whatever is drawn on the page
        // afterwards.
        const QImage blank = page;
        QPainter painter(&page);
        PrintSurface surface(painter, 100, 100);
        PrintPageEvent event{surface};
        document.printPage(event);
        painter.end();
        QVERIFY(!event.hasMorePages);
        QCOMPARE(document.pagesAlreadyPrinted(), 2);
        QCOMPARE(page, blank);
    }

    void unwritableFileFailsWithAMessage()
    {
        // The parent folder does not exist, so the file cannot be created.
        const QString pdf = m_dir.filePath(QStringLiteral("missing-folder/list.pdf"));
        ResultListDocument document;
        PdfFileBackend backend(pdf);
        const PrintOutcome outcome = document.startJob(sampleLines(10), backend);
        QCOMPARE(outcome.status, PrintOutcome::Status::Failed);
        QVERIFY2(outcome.message.contains(pdf), qPrintable(outcome.message));
        QCOMPARE(outcome.pages, 0);
        QCOMPARE(document.pagesAlreadyPrinted(), 0);
    }

    void noPrinterInstalledIsReportedWithoutAPage()
    {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed here; nothing is sent to it");
        CountingHandler handler;
        DefaultPrinterBackend backend;
        const PrintOutcome outcome = backend.print(handler);
        QCOMPARE(outcome.status, PrintOutcome::Status::NoPrinter);
        QCOMPARE(outcome.message, QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur."));
        // The missing printer has to be noticed before the handler is asked for a page.
        QCOMPARE(handler.calls, 0);
    }
};

// Drawing text with QPainter needs a GUI application object, hence this macro and not the guiless
// one.
QTEST_MAIN(TestPrintJob)
#include "test_print_job.moc"
