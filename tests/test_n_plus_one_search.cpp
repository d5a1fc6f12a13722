/*
 * Checks the N+1 search, which looks for words one letter longer than the input, from the SQL text
 * it builds to the lines, counter and font size it leaves in a pane. The static helpers are called
 * with plain values, while full runs read small stores built once in initTestCase and write to a
 * new MemoryResultPane for each row. Several runs first put an earlier result in that pane, so
 * that a leftover line or counter shows up. Runs that must stop before reading are given a store
 * that cannot be opened.
 */
#include "search/MemoryResultPane.h"
#include "search/NPlusOneSearch.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/SearchTestSupport.h"

#include <QtTest>
#include <optional>

namespace {
// Scrambled on purpose: the lines must come out grouped by added letters, alphabetically.
const QStringList fixtureWords = {"LA", "AI", "ZE", "AA", "BRAS", "ABRI", "BABA", "ROSE", "BARRES", "MARBRE", "CABRER", "ARBRES"};
} // namespace

class TestNPlusOneSearch : public QObject
{
    Q_OBJECT
    std::optional<FixtureStore> m_fixture;
    std::optional<FixtureStore> m_sparse; // no four-letter word at all

private slots:
    void initTestCase()
    {
        // The locale is set before the stores are built and any text is compared. The members are
        // optional so that the stores can wait for this call instead of being built with the test
        // object.
        SearchTest::pinFrenchLocale();
        m_fixture.emplace(fixtureWords);
        m_sparse.emplace(QStringList{"ZE", "ARBRE"});
    }

    void queryText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("query");
        // Five letters are typed, so six-letter words are wanted: 5 + 1 gives tab6. The letters
        // are put in capitals and sorted, A B E R R, and the two R share one pattern, '%R%R%': a
        // word with a single R would satisfy '%R%' written twice.
        QTest::newRow("arbre") << "arbre"
                               << "Select mots FROM tab6 WHERE mots like '%A%' and mots like '%B%' and mots like '%E%' and mots like '%R%R%'";
        QTest::newRow("joker group last") << "ab?" << "Select mots FROM tab4 WHERE mots like '%A%' and mots like '%B%' and mots like '%_%'";
        QTest::newRow("star is the same joker") << "ab*" << "Select mots FROM tab4 WHERE mots like '%A%' and mots like '%B%' and mots like '%_%'";
        // Jokers count towards the length (3 + 1 gives tab4) and are gathered in a last group
        // wherever they were typed. In LIKE, '_' stands for exactly one character, so '%_%_%' asks
        // for at least two.
        QTest::newRow("two jokers") << "?a*" << "Select mots FROM tab4 WHERE mots like '%A%' and mots like '%_%_%'";
        QTest::newRow("one letter queries tab2") << "a" << "Select mots FROM tab2 WHERE mots like '%A%'";
        // The space counts as a character, so 7 + 1 gives tab8, and it sorts before the letters.
        QTest::newRow("inner space takes part")
            << "l arbre"
            << "Select mots FROM tab8 WHERE mots like '% %' and mots like '%A%' and mots like '%B%' and mots like '%E%' and "
               "mots like '%L%' and mots like '%R%R%'";
    }
    void queryText()
    {
        QFETCH(QString, input);
        QFETCH(QString, query);
        QCOMPARE(NPlusOneSearch::queryText(input), query);
    }

    void addedLetters_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("typed"); // sorted, jokers left out
        QTest::addColumn<QString>("added");
        // ARBRES in order is A B E R R S; taking out A B E R R, one for one, leaves S.
        QTest::newRow("one letter") << "ARBRES" << "ABERR" << "S";
        QTest::newRow("one joker gives two") << "BRAS" << "AB" << "RS";
        // BABA holds two A and two B while one of each was typed, so one of each remains. Taking
        // out every A and B would leave nothing to show.
        QTest::newRow("repeated letter") << "BABA" << "AB" << "AB";
        QTest::newRow("added before every typed letter") << "ABRI" << "R" << "ABI";
    }
    void addedLetters()
    {
        QFETCH(QString, word);
        QFETCH(QString, typed);
        QFETCH(QString, added);
        QCOMPARE(NPlusOneSearch::addedLetters(word, typed), added);
    }

    void lines_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("count"); // empty: hidden
        QTest::addColumn<int>("fontSize");
        // Two words add S, and ARBRES stands before BARRES: within the same added letters the
        // order is alphabetical.
        QTest::newRow("arbre grouped by added letter")
            << "arbre" << "arbre" << QStringList{"+C = CABRER", "+M = MARBRE", "+S = ARBRES", "+S = BARRES"} << "4 mots" << 12;
        QTest::newRow("ab? gives two added letters")
            << "ab?" << "ab?" << QStringList{"+AB = BABA", "+IR = ABRI", "+RS = BRAS"} << "3 mots" << 12;
        QTest::newRow("star gives the same lines")
            << "ab*" << "ab*" << QStringList{"+AB = BABA", "+IR = ABRI", "+RS = BRAS"} << "3 mots" << 12;
        QTest::newRow("two jokers give three") << "a??" << "a??" << QStringList{"+ABB = BABA", "+BIR = ABRI", "+BRS = BRAS"} << "3 mots"
                                               << 12;
        QTest::newRow("one letter searches tab2") << "a" << "a" << QStringList{"+A = AA", "+I = AI", "+L = LA"} << "3 mots" << 12;
        // The store has no five-letter word, so three lines stand in for a result: the input in
        // capitals, the length searched and an empty line. The space and apostrophe at the ends
        // are dropped before the letters are counted, hence 4+1.
        QTest::newRow("no word, cleaned") << " rose'" << "rose" << QStringList{"ROSE", "pas de 4+1", ""} << "" << 12;
        QTest::newRow("singular count") << "ros" << "ros" << QStringList{"+E = ROSE"} << "1 mot" << 12;
        // The lookup folds ô to O and finds ROSE, yet the cleaned text handed back keeps both the
        // accent and the mixed case.
        QTest::newRow("accents folded, the input kept as typed") << "rôS" << "rôS" << QStringList{"+E = ROSE"} << "1 mot" << 12;
        // QString::toUpper() turns ß into SS, which would give a length of two; the line must
        // still say 1+1.
        QTest::newRow("sharp s stays one character") << "ß" << "ß" << QStringList{"ß", "pas de 1+1", ""} << "" << 12;
        // Between letters the apostrophe becomes a space instead of vanishing, and it is counted:
        // 1 + 1 + 5 gives 7+1.
        QTest::newRow("l'arbre keeps its inner space")
            << "l'arbre" << "l arbre" << QStringList{"L ARBRE", "pas de 7+1", ""} << "" << 12;
        QTest::newRow("eight with two jokers: 11 points")
            << "abcdef??" << "abcdef??" << QStringList{"ABCDEF??", "pas de 8+1", ""} << "" << 11;
        QTest::newRow("eight with three jokers: 10 points")
            << "abcde*?*" << "abcde*?*" << QStringList{"ABCDE*?*", "pas de 8+1", ""} << "" << 10;
        QTest::newRow("eight letters: 12 points") << "abcdefgh" << "abcdefgh" << QStringList{"ABCDEFGH", "pas de 8+1", ""} << "" << 12;
    }
    void lines()
    {
        QFETCH(QString, input);
        QFETCH(QString, cleaned);
        QFETCH(QStringList, lines);
        QFETCH(QString, count);
        QFETCH(int, fontSize);
        MemoryResultPane pane;
        SearchTest::showEarlierResult(pane, "9 mots");
        const SearchOutcome outcome = NPlusOneSearch(m_fixture->config()).run(input, pane);
        SearchTest::checkListed(outcome, pane, cleaned, lines, count);
        QCOMPARE(pane.fontSize(), fontSize);
        // The work list keeps the lines when words were found and is empty otherwise.
        QCOMPARE(pane.workList(), count.isEmpty() ? QStringList{} : lines);
    }

    void noWordShowsTheInputWithItsJokers()
    {
        MemoryResultPane pane;
        // Three characters lead to the four-letter words, which this store lacks; the same input
        // finds three words in the other store.
        NPlusOneSearch(m_sparse->config()).run("ab?", pane);
        QCOMPARE(pane.visibleLines(), QStringList({"AB?", "pas de 3+1", ""}));
        QVERIFY(!pane.countVisible());
    }

    void nineCharactersAreRefused_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("nine letters") << "abcdefghi";
        QTest::newRow("nine with jokers") << "abcdefg??";
        // Eight characters are typed, but œ counts as O and E, which makes nine.
        QTest::newRow("eight with a ligature") << "abcdefgœ";
    }
    void nineCharactersAreRefused()
    {
        QFETCH(QString, input);
        MemoryResultPane pane;
        SearchTest::showEarlierResult(pane, "9 mots");
        // Refused before the file is even opened.
        const SearchOutcome outcome = NPlusOneSearch(SearchTest::missingStore()).run(input, pane);
        SearchTest::checkCleared(outcome, pane, "La recherche N+1 n'est disponible que pour les mots de 2 \u00e0 8 lettres");
        QCOMPARE(outcome.cleaned, input); // not shortened
        QCOMPARE(pane.fontSize(), 12);
    }

    void wordsCarryTheirAddedLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("one letter added") << "abr" << QStringList{"I", "S"} << QStringList{"ABRI", "BRAS"};
        // Letters and words are compared as two parallel lists in the order of the added letters,
        // so ABRI comes after BABA here.
        QTest::newRow("a joker adds a letter of its own")
            << "ab?" << QStringList{"AB", "IR", "RS"} << QStringList{"BABA", "ABRI", "BRAS"};
        // words() is given no pane to write a message to; a refusal comes back as an empty list.
        QTest::newRow("refused: nine characters") << "abcdefghi" << QStringList{} << QStringList{};
    }
    void wordsCarryTheirAddedLetters()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, added);
        QFETCH(QStringList, words);
        QStringList gotAdded;
        QStringList gotWords;
        for (const NPlusOneSearch::Found &found : NPlusOneSearch(m_fixture->config()).words(text)) {
            gotAdded.append(found.added);
            gotWords.append(found.word);
        }
        QCOMPARE(gotAdded, added);
        QCOMPARE(gotWords, words);
    }

    void typedOpenListIsRefusedBeforeReading()
    {
        MemoryResultPane pane;
        // This path cannot be opened, so a message about the bracket proves that the input is
        // checked first. In some LIKE dialects '[' opens a list of characters and would change the
        // meaning of the pattern.
        const SearchOutcome outcome = NPlusOneSearch(StoreConfig{"/nonexistent/bd2pass4.db", "X"}).run("ar[", pane);
        QVERIFY2(outcome.message.contains("« [ »"), qPrintable(outcome.message));
        QVERIFY(pane.visibleLines().isEmpty());
        QVERIFY(!pane.busyVisible());
    }

    void fullListKeepsTheLinesAndCountsThem()
    {
        MemoryResultPane pane;
        pane.setCapacity(2);
        // AA, AI and LA match but the pane takes two lines. The first two stay, and the counter
        // gives the number kept, not the number found.
        const SearchOutcome outcome = NPlusOneSearch(m_fixture->config()).run("a", pane);
        QCOMPARE(outcome.message, ResultPane::fullListMessage());
        QCOMPARE(pane.visibleLines(), QStringList({"+A = AA", "+I = AI"}));
        QCOMPARE(pane.countText(), QString("2 mots (liste incompl\u00e8te)"));
        QVERIFY(pane.countVisible());
        QVERIFY(!pane.busyVisible());
    }

    void emptyInputChangesNothing_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("empty") << "";
        QTest::newRow("spaces and apostrophes") << " ' '' ";
    }
    void emptyInputChangesNothing()
    {
        QFETCH(QString, input);
        MemoryResultPane pane;
        // Input that cleans down to nothing is not a search: the earlier lines and counter must
        // survive, and the store that cannot be opened must cause no error.
        SearchTest::showEarlierResult(pane, "3 mots");
        const SearchOutcome outcome = NPlusOneSearch(SearchTest::missingStore()).run(input, pane);
        SearchTest::checkUnchanged(outcome, pane);
        QCOMPARE(outcome.cleaned, QString());
    }

    void fontSizeFollowsTheLineLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("jokers");
        QTest::addColumn<int>("size");
        // In these rows the sum of length and jokers decides: 8 and 9 give 12 points, 10 gives 11,
        // and both 11 and 12 give 10. A joker makes the line longer because its letter is listed
        // before the word as well as inside it.
        QTest::newRow("8, no joker") << 8 << 0 << 12;
        QTest::newRow("8, one joker") << 8 << 1 << 12;
        QTest::newRow("8, two jokers") << 8 << 2 << 11;
        QTest::newRow("8, three jokers") << 8 << 3 << 10;
        QTest::newRow("7, three jokers") << 7 << 3 << 11;
        QTest::newRow("6, six jokers") << 6 << 6 << 10;
    }
    void fontSizeFollowsTheLineLength()
    {
        QFETCH(int, length);
        QFETCH(int, jokers);
        QFETCH(int, size);
        QCOMPARE(NPlusOneSearch::fontSizeFor(length, jokers), size);
    }
};

// A QCoreApplication is enough here, as results go to a MemoryResultPane and not to a window. The
// .moc file is included below because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestNPlusOneSearch)
#include "test_n_plus_one_search.moc"
