// Lines kept in one text: each line as it was given, however it was written, and a copy or a
// part of them alike.
#include "search/TextLines.h"

#include <QtTest>

class TestTextLines : public QObject
{
    Q_OBJECT

private slots:
    void linesAsWritten()
    {
        TextLines lines;
        lines.append(u"CHIEN");
        lines.appendUtf8("ARBRE");
        lines.appendUtf8("\xc3\x89T\xc3\x89"); // ÉTÉ, read as UTF-8
        lines.append(QString());
        lines.appendJoined({u"  ", u"B", u"-", u"AN", u"-", u"ANES"});
        lines.appendUtf8("");
        QCOMPARE(lines.toStringList(), (QStringList{"CHIEN", "ARBRE", QString::fromUtf8("ÉTÉ"), "", "  B-AN-ANES", ""}));
        QCOMPARE(lines.at(1), QStringView(u"ARBRE"));
        // A line made of lines already there, however the text moves to make room.
        for (int i = 0; i < 200; ++i)
            lines.appendJoined({lines.at(0), u"-", lines.at(1)});
        lines.append(lines.at(1));
        QCOMPARE(lines.at(6), QStringView(u"CHIEN-ARBRE"));
        QCOMPARE(lines.at(205), QStringView(u"CHIEN-ARBRE"));
        QCOMPARE(lines.at(206), QStringView(u"ARBRE"));
    }

    // Many lines, so that the text grows many times while a copy keeps what it had.
    void growingAndCopies()
    {
        TextLines lines;
        TextLines early;
        QStringList expected;
        for (int i = 0; i < 5000; ++i) {
            const QString line = QString::number(i, 36).toUpper();
            lines.append(line);
            expected.append(line);
            if (i == 10)
                early = lines;
        }
        QCOMPARE(lines.toStringList(), expected);
        QCOMPARE(early.toStringList(), expected.first(11));
        QCOMPARE(early, TextLines(expected.first(11)));
        QVERIFY(!(early == lines));
    }

    void firstLinesOfAnother_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<QStringList>("after");
        const QStringList abc = {"A", "BB", "CCC"};
        QTest::newRow("into none, all") << QStringList() << qsizetype(3) << abc;
        QTest::newRow("into none, two") << QStringList() << qsizetype(2) << QStringList{"A", "BB"};
        QTest::newRow("after a line") << QStringList{"Z"} << qsizetype(3) << QStringList{"Z", "A", "BB", "CCC"};
        QTest::newRow("none of them") << QStringList{"Z"} << qsizetype(0) << QStringList{"Z"};
        QTest::newRow("more than there are") << QStringList{"Z"} << qsizetype(9) << QStringList{"Z", "A", "BB", "CCC"};
    }
    void firstLinesOfAnother()
    {
        QFETCH(QStringList, before);
        QFETCH(qsizetype, count);
        QFETCH(QStringList, after);
        TextLines lines(before);
        const TextLines other(QStringList{"A", "BB", "CCC"});
        lines.append(other, count);
        QCOMPARE(lines.toStringList(), after);
        // Lines written after them land after them, and the other lines stay as they were.
        lines.append(u"D");
        QCOMPARE(lines.toStringList(), after + QStringList{"D"});
        QCOMPARE(other.toStringList(), (QStringList{"A", "BB", "CCC"}));
    }
};

QTEST_GUILESS_MAIN(TestTextLines)
#include "test_text_lines.moc"
