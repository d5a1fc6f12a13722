/*
 * Checks two rules as tables of cases: how a line picked from a result list is turned back into
 * search input, and when a typed text is added to the input history. Both are plain calls from
 * value to value, so no window, store or application object is needed.
 */
#include "results/PickBack.h"

#include <QtTest>

class TestPickBack : public QObject
{
    Q_OBJECT

private slots:
    void lineGivesInput_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("input");
        QTest::newRow("anagram word") << "CHIEN" << "chien";
        QTest::newRow("anagram header, = last") << "CHIEN =" << "chien";
        QTest::newRow("header with joker") << "AB? =" << "ab?";
        QTest::newRow("N+1 line") << "+S = ARBRES" << "arbres";
        QTest::newRow("N+1 line with joker") << "+RS = BRAS" << "bras";
        QTest::newRow("pivot line, hyphen and leading spaces") << "   -ARBRE" << "arbre";
        QTest::newRow("extension line with hyphens") << "  AR-BRE-S " << "arbres";
        // Space and apostrophe go first, leaving the 13 letters "pasdanagramme", and the cut then
        // keeps nine: "pasdanagr".
        QTest::newRow("no anagram, cut to 9") << "pas d'anagramme" << "pasdanagr";
        QTest::newRow("header of extensions, cut to 9") << "rallonges de" << "rallonges";
        QTest::newRow("empty line") << "" << "";
        QTest::newRow("digits, spaces and signs only") << " 12 + - = * " << "";
        // Accented letters are removed, not folded to their base letter: the result is "t", not
        // "ete".
        QTest::newRow("accented letters dropped") << "ÉTÉ" << "t";
        // One character after the sign is too few for it to act as a separator, so the letters on
        // both sides are joined.
        QTest::newRow("= with one character after is kept") << "AB =C" << "abc";
        QTest::newRow("last = with two after wins") << "A = B = CD" << "cd";
        QTest::newRow("long line examined to its end") << "+ABCDEFGHIJ = ABCDEFGHIJKLMN" << "abcdefghi";
    }
    void lineGivesInput()
    {
        QFETCH(QString, line);
        QFETCH(QString, input);
        QCOMPARE(PickBack::inputFromLine(line), input);
    }

    void historyRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("historyEmpty");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("empty text never") << "" << true << "" << false;
        QTest::newRow("first entry of an empty history") << "maison" << true << "" << true;
        QTest::newRow("same as the first entry") << "maison" << false << "maison" << false;
        QTest::newRow("differs from the first entry") << "maison" << false << "pierre" << true;
        // The comparison is exact, so a change of case or accent alone makes a new entry.
        QTest::newRow("case counts") << "Maison" << false << "maison" << true;
        QTest::newRow("accents count") << "été" << false << "ete" << true;
    }
    void historyRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, historyEmpty);
        QFETCH(QString, first);
        QFETCH(bool, recorded);
        // An absent value means the history has no entry at all, which differs from a first entry
        // that is an empty string. The first column is ignored when historyEmpty is true.
        const std::optional<QString> head = historyEmpty ? std::nullopt : std::optional<QString>(first);
        QCOMPARE(InputHistory::shouldRecord(text, head), recorded);
    }
};

QTEST_APPLESS_MAIN(TestPickBack)
#include "test_pick_back.moc"
