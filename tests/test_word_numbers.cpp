/*
 * Checks the bookkeeping behind a list of words: numbers given to words in order of first
 * appearance, the count of distinct words among the lines kept, and a pane that takes lines up to
 * its capacity. The three are tested apart, each on objects made afresh for the data row, with
 * sizes chosen around the points where a table must grow or a pane becomes full.
 */
#include "search/MemoryResultPane.h"
#include "search/WordLines.h"

#include <QtTest>

class TestWordNumbers : public QObject
{
    Q_OBJECT

private slots:
    void numbersByFirstPlace_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("words");
        // The room is only a starting size: with 0 or 3 the table has to grow while words arrive,
        // and the numbers already given must survive that.
        QTest::newRow("table that grows many times") << 0 << 5000;
        QTest::newRow("table sized for the words") << 5000 << 5000;
        QTest::newRow("table sized too small") << 3 << 100;
    }
    void numbersByFirstPlace()
    {
        QFETCH(int, room);
        QFETCH(int, words);
        QStringList list;
        // Writing the index in base 26 gives a different short text for each word: 27 becomes "11"
        // and 4999 becomes "7A7".
        for (int i = 0; i < words; ++i)
            list.append(QString::number(i, 26).toUpper());
        WordLines::WordNumbers numbers(room);
        // Each word twice, the second pass in reverse: the first place stays its number.
        for (int i = 0; i < words; ++i)
            QCOMPARE(numbers.of(list.at(i)), qsizetype(i));
        for (int i = words - 1; i >= 0; --i)
            QCOMPARE(numbers.of(QString(list.at(i))), qsizetype(i));
        // A text that no index produces is new, so it takes the next free number. That it equals
        // the count of words proves that the second pass used up no numbers.
        QCOMPARE(numbers.of(QStringLiteral("-")), qsizetype(words));
    }

    // Each word counted once among the kept lines, whatever its number: those of the first
    // words and those far past them, headers never.
    void wordsShownCountsEachNumberOnce_data()
    {
        QTest::addColumn<QList<qsizetype>>("numbers"); // one a line, -1 for a header
        QTest::addColumn<qsizetype>("kept");
        QTest::addColumn<int>("words");
        QTest::newRow("headers only") << QList<qsizetype>{-1, -1} << qsizetype(2) << 0;
        QTest::newRow("a word in two sections") << QList<qsizetype>{-1, 0, 1, -1, 0} << qsizetype(5) << 2;
        // Only the first three lines are kept, a header and the words 0 and 1, so word 2 on the
        // fifth line is not counted.
        QTest::newRow("the last lines not kept") << QList<qsizetype>{-1, 0, 1, -1, 2} << qsizetype(3) << 2;
        // Nine lines hold five different numbers, 63, 64, 255, 256 and 257; four of them come
        // twice.
        QTest::newRow("numbers around 63, 64, 255 and 256")
            << QList<qsizetype>{63, 64, 255, 256, 64, 256, 63, 255, 257} << qsizetype(9) << 5;
        QTest::newRow("far numbers twice") << QList<qsizetype>{5000, 4000, 5000, 1, 4000} << qsizetype(5) << 3;
    }
    void wordsShownCountsEachNumberOnce()
    {
        QFETCH(QList<qsizetype>, numbers);
        QFETCH(qsizetype, kept);
        QFETCH(int, words);
        WordLines::Listing listing;
        // The lines all have the same text, so the count can come from the numbers alone.
        for (const qsizetype number : numbers)
            listing.add(u"-", number);
        QCOMPARE(listing.wordsShown(kept), words);
    }

    void paneTakesLinesUntilFull_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<qsizetype>("taken");
        QTest::addColumn<QStringList>("shown");
        const QStringList abc = {"A", "B", "C"};
        QTest::newRow("empty pane, room for all") << QStringList() << 5 << qsizetype(3) << abc;
        QTest::newRow("empty pane, exactly full") << QStringList() << 3 << qsizetype(3) << abc;
        QTest::newRow("empty pane, room for two") << QStringList() << 2 << qsizetype(2) << QStringList{"A", "B"};
        QTest::newRow("pane with a line") << QStringList{"Z"} << 5 << qsizetype(3) << QStringList{"Z", "A", "B", "C"};
        // One place is left of two, so of the three lines offered only A is taken; the call
        // answers how many went in, not whether all did.
        QTest::newRow("pane with a line, room for one") << QStringList{"Z"} << 2 << qsizetype(1) << QStringList{"Z", "A"};
        QTest::newRow("full pane") << QStringList{"Z", "Y"} << 2 << qsizetype(0) << QStringList{"Z", "Y"};
    }
    void paneTakesLinesUntilFull()
    {
        QFETCH(QStringList, before);
        QFETCH(int, capacity);
        QFETCH(qsizetype, taken);
        QFETCH(QStringList, shown);
        MemoryResultPane pane;
        pane.setCapacity(capacity);
        // The lines put in beforehand must all fit, or the free room would not be the one the row
        // describes.
        for (const QString &line : before)
            QVERIFY(pane.addLine(line));
        QCOMPARE(pane.addLines(TextLines({"A", "B", "C"})), taken);
        QCOMPARE(pane.visibleLines(), shown);
        // The list stays full after lines taken at once.
        QCOMPARE(pane.addLine(QStringLiteral("D")), shown.size() < capacity);
    }
};

QTEST_GUILESS_MAIN(TestWordNumbers)
#include "test_word_numbers.moc"
