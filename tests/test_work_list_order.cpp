// The order of the work list: alphabetical by the user's collation, whatever path the sort takes.
#include "search/TextLines.h"
#include "search/WorkListOrder.h"

#include <QCollator>
#include <QLocale>
#include <QRandomGenerator>
#include <QtTest>

class TestWorkListOrder : public QObject
{
    Q_OBJECT
private slots:
    // Texts of capitals, and of capitals with the signs of the N+1 lines, sort by their codes
    // when the collation agrees: the order must be the collation's all the same.
    void plainLinesSortAsTheCollationSays_data()
    {
        QTest::addColumn<QString>("alphabet");
        QTest::addColumn<bool>("nPlusOneLines");
        QTest::newRow("capital words") << QString() << false;
        QTest::newRow("N+1 lines") << QString() << true;
        QTest::newRow("capitals, spaces, plus and equal signs anywhere") << QStringLiteral(" +=ABEZ") << false;
    }
    void plainLinesSortAsTheCollationSays()
    {
        QFETCH(QString, alphabet);
        QFETCH(bool, nPlusOneLines);
        QCollator collator(QLocale::system().language() == QLocale::C ? QLocale(QLocale::French) : QLocale::system());
        collator.setCaseSensitivity(Qt::CaseSensitive);
        QRandomGenerator random(7);
        const auto text = [&](int most) {
            QString w;
            const int n = 1 + int(random.bounded(most));
            for (int k = 0; k < n; ++k)
                w += alphabet.isEmpty() ? QChar(u'A' + char16_t(random.bounded(26))) : alphabet.at(random.bounded(int(alphabet.size())));
            return w;
        };
        QStringList words;
        for (int i = 0; i < 3000; ++i)
            words.append(nPlusOneLines ? QLatin1Char('+') + text(3) + QStringLiteral(" = ") + text(5) : text(5));
        QStringList sorted = words;
        WorkListOrder().sortStable(sorted);
        for (qsizetype i = 0; i + 1 < sorted.size(); ++i)
            QVERIFY2(collator.compare(sorted.at(i), sorted.at(i + 1)) <= 0, qPrintable(sorted.at(i) + " " + sorted.at(i + 1)));
        const std::vector<qsizetype> order = WorkListOrder().stableOrder(words);
        const std::vector<qsizetype> textOrder = WorkListOrder().stableOrder(TextLines(words));
        for (qsizetype i = 0; i < sorted.size(); ++i) {
            QCOMPARE(words.at(order[size_t(i)]), sorted.at(i));
            QCOMPARE(words.at(textOrder[size_t(i)]), sorted.at(i));
        }
    }

    // Answers read from several tables come as runs already in order: merged, or sorted whole
    // past a few dozen runs, the same lines in the same order.
    void runsInOrder_data()
    {
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("longest");
        for (int runs : {1, 2, 7, 32, 33, 200})
            QTest::addRow("%d runs", runs) << runs << 2;
        // Words of one letter to twelve: prefixes of one another, and words too long for a key.
        QTest::newRow("7 runs, words of 1 to 10 letters") << 7 << 10;
        QTest::newRow("7 runs, words of 1 to 12 letters") << 7 << 12;
    }
    void runsInOrder()
    {
        if (QLocale::system().language() == QLocale::Lithuanian)
            QSKIP("capitals in code order only");
        QFETCH(int, runs);
        QFETCH(int, longest);
        QRandomGenerator random{quint32(runs * 100 + longest)};
        QStringList lines;
        for (int r = 0; r < runs; ++r) {
            QStringList run;
            for (int i = 0, n = 1 + int(random.bounded(40)); i < n; ++i) {
                QString word(QChar(u'A' + char16_t(random.bounded(26))));
                for (int k = 1, size = 1 + int(random.bounded(longest)); k < size; ++k)
                    word += QChar(u'A' + char16_t(random.bounded(3)));
                run.append(word);
            }
            std::sort(run.begin(), run.end());
            lines += run;
        }
        QStringList expected = lines;
        std::sort(expected.begin(), expected.end());
        // The places of the lines of one text, sorted the same way.
        const std::vector<qsizetype> order = WorkListOrder().stableOrder(TextLines(lines));
        QStringList byPlaces;
        for (const qsizetype i : order)
            byPlaces.append(lines.at(i));
        QCOMPARE(byPlaces, expected);
        WorkListOrder().sortStable(lines);
        QCOMPARE(lines, expected);
    }

    void linesWithSignsAndSmallLetters_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("words") << QStringList{"CHIEN", "NICHE", "CHINE"} << QStringList{"CHIEN", "CHINE", "NICHE"};
        QTest::newRow("N+1 lines grouped by added letters")
            << QStringList{"+S = ARBRES", "+E = BARREE", "+RS = BRAS", "+A = ABRA"}
            << QStringList{"+A = ABRA", "+E = BARREE", "+RS = BRAS", "+S = ARBRES"};
        QTest::newRow("case only separates equal lines, equal lines kept")
            << QStringList{"ete", "ETE", "Ete", "été", "ETE"} << QStringList{"ete", "Ete", "ETE", "ETE", "été"};
        QTest::newRow("spaces and signs before letters") << QStringList{"A", " B", "-C"} << QStringList{" B", "-C", "A"};
    }
    void linesWithSignsAndSmallLetters()
    {
        if (QLocale::system().language() != QLocale::C && QLocale::system().language() != QLocale::French
            && QLocale::system().language() != QLocale::English)
            QSKIP("the expected lines are those of a French or English collation");
        QFETCH(QStringList, lines);
        QFETCH(QStringList, sorted);
        WorkListOrder().sortStable(lines);
        QCOMPARE(lines, sorted);
    }

    // Lithuanian puts Y between I and J: the plain comparison of capitals must not be used.
    void aLanguageWithItsOwnLetterOrder()
    {
        if (QLocale::system().language() != QLocale::Lithuanian)
            QSKIP("run with LC_ALL=lt_LT.UTF-8");
        QStringList lines{"J", "Y", "I"};
        WorkListOrder().sortStable(lines);
        QCOMPARE(lines, QStringList({"I", "Y", "J"}));
        QVERIFY(WorkListOrder().less("Y", "J"));
        QCOMPARE(WorkListOrder().stableOrder(TextLines(QStringList{"J", "Y", "I"})), (std::vector<qsizetype>{2, 1, 0}));
    }
};

QTEST_APPLESS_MAIN(TestWorkListOrder)
#include "test_work_list_order.moc"
