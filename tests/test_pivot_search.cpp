/*
 * Checks the pivot search, which finds words made of the typed letters plus one letter behind or
 * in front. The tests follow a search through its stages: the query text, the two sections of
 * words, the lines built from them, and what the result pane shows with its count. Most searches
 * read a small store built once for the whole class, while the odd rows and the full list use
 * stores of their own. Refused and too short inputs run against a missing store, so any need for
 * the file would show.
 */
#include "search/MemoryResultPane.h"
#include "search/PivotSearch.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/RawStore.h"
#include "tests/support/SearchTestSupport.h"

#include <QtTest>
#include <optional>

namespace {
// Scrambled on purpose: each section must list its words alphabetically.
const QStringList fixtureWords = {"PAN", "ANS", "AAA", "BAN", "ANE", "BRAS", "MARBRE", "BARRES", "ARBRES"};
} // namespace

// The fixture is optional so that it can be built in initTestCase instead of with the test object.
class TestPivotSearch : public QObject
{
    Q_OBJECT
    std::optional<FixtureStore> m_fixture;

private slots:
    void initTestCase()
    {
        // This comes before the store is built, so both the building and the later searches run
        // after it.
        SearchTest::pinFrenchLocale();
        m_fixture.emplace(fixtureWords);
    }

    void queryText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("query");
        // The table number is the input length plus one: five letters give tab6. In Like, an
        // underscore stands for exactly one character, so the first pattern finds a letter in
        // front and the second a letter behind.
        QTest::newRow("arbre") << "arbre" << "Select * FROM tab6 WHERE (mots Like '_ARBRE') or (mots Like 'ARBRE_')";
        QTest::newRow("two letters query tab3") << "an" << "Select * FROM tab3 WHERE (mots Like '_AN') or (mots Like 'AN_')";
        QTest::newRow("eight letters query tab9")
            << "abcdefgh" << "Select * FROM tab9 WHERE (mots Like '_ABCDEFGH') or (mots Like 'ABCDEFGH_')";
        // The star counts as a character, so two characters lead to tab3, and it passes into the
        // pattern unchanged.
        QTest::newRow("star stands for itself") << "a*" << "Select * FROM tab3 WHERE (mots Like '_A*') or (mots Like 'A*_')";
    }
    void queryText()
    {
        QFETCH(QString, input);
        QFETCH(QString, query);
        QCOMPARE(PivotSearch::queryText(input), query);
    }

    void lines_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("count"); // empty: hidden
        // The typed letters start in the fifth column in both sections: four spaces before them
        // when the letter is behind, or two spaces, the letter and a hyphen when it is in front.
        QTest::newRow("arbre behind and in front")
            << "arbre" << "arbre" << QStringList{"    pivots ", "---(derriere)---", "    ARBRE-S", "----(devant)----", "  M-ARBRE"} << "2 mots";
        // AAA is AA plus a letter behind and also a letter in front, so it takes two lines but
        // counts as one word.
        QTest::newRow("AAA in both sections, counted once")
            << "aa" << "aa" << QStringList{"    pivots ", "---(derriere)---", "    AA-A", "----(devant)----", "  A-AA"} << "1 mot";
        QTest::newRow("alphabetical in each section")
            << "an" << "an"
            << QStringList{"    pivots ", "---(derriere)---", "    AN-E", "    AN-S", "----(devant)----", "  B-AN", "  P-AN"} << "4 mots";
        // The leading space is cleaned away. An empty section keeps its header, and the line
        // saying there is no solution appears when both sections are empty.
        QTest::newRow("behind only: the in-front header ends the list")
            << " bra" << "bra" << QStringList{"    pivots ", "---(derriere)---", "    BRA-S", "----(devant)----"} << "1 mot";
        QTest::newRow("no word") << "zz" << "zz" << QStringList{"    pivots ", "---(derriere)---", "----(devant)----", "(aucune solution)"}
                                 << "";
        QTest::newRow("star is not refused") << "a*" << "a*"
                                             << QStringList{"    pivots ", "---(derriere)---", "----(devant)----", "(aucune solution)"} << "";
        // The accent is dropped for the search, so the words of "an" are found, but the cleaned
        // text still carries it.
        QTest::newRow("accents folded, the input kept as typed")
            << "Àn" << "Àn"
            << QStringList{"    pivots ", "---(derriere)---", "    AN-E", "    AN-S", "----(devant)----", "  B-AN", "  P-AN"} << "4 mots";
        // As a wildcard, the underscore makes the query match ANE, ANS and BAN among others. None
        // of them begins or ends with the literal text "A_", so they get no line and must not
        // raise the count.
        QTest::newRow("a typed underscore: words without a line are not counted")
            << "a_" << "a_" << QStringList{"    pivots ", "---(derriere)---", "----(devant)----", "(aucune solution)"} << "";
        // The percent sign lets the query match words such as PAN and ANE, but no word holds a
        // literal "%N" at either end.
        QTest::newRow("a typed percent: only the words shown are counted")
            << "%n" << "%n" << QStringList{"    pivots ", "---(derriere)---", "----(devant)----", "(aucune solution)"} << "";
    }
    void lines()
    {
        QFETCH(QString, input);
        QFETCH(QString, cleaned);
        QFETCH(QStringList, lines);
        QFETCH(QString, count);
        MemoryResultPane pane;
        // The pane starts with an earlier result and count, so anything the new search fails to
        // replace would be seen.
        SearchTest::showEarlierResult(pane, "9 mots");
        const SearchOutcome outcome = PivotSearch(m_fixture->config()).run(input, pane);
        SearchTest::checkListed(outcome, pane, cleaned, lines, count);
        QCOMPARE(pane.fontSize(), 12);
        QVERIFY(pane.workList().isEmpty());
    }

    // Rows the builder never writes, in a table of their own: the lines of words of capitals
    // (out of order, one row twice) and of a table with other rows, found from memory as the
    // engine finds them.
    void linesOfRowsTheBuilderNeverWrites_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("count"); // empty: hidden
        // RATS is stored twice and takes two lines, giving five word lines, but the count is of
        // different words: RATE, RATS, ARAT and TRAT make 4.
        QTest::newRow("capitals out of order, a row twice")
            << QStringList{"TRAT", "RATS", "ARAT", "RATS", "RATE"} << "rat"
            << QStringList{"    pivots ", "---(derriere)---", "    RAT-E", "    RAT-S", "    RAT-S", "----(devant)----", "  A-RAT", "  T-RAT"}
            << "4 mots";
        // Two rows in two sections make four lines, all for the same word, so the count stays at
        // 1.
        QTest::newRow("a row twice in both sections")
            << QStringList{"AAA", "AAA"} << "aa"
            << QStringList{"    pivots ", "---(derriere)---", "    AA-A", "    AA-A", "----(devant)----", "  A-AA", "  A-AA"} << "1 mot";
        // The match on the typed letters is by exact capitals, so "rate" is left out. The added
        // letter is free to carry an accent, and the accented word sorts after ARAT.
        QTest::newRow("a row of small letters is in no section, one with an accent is")
            << QStringList{"RATS", "rate", "ARAT", "\u00c9RAT"} << "rat"
            << QStringList{"    pivots ", "---(derriere)---", "    RAT-S", "----(devant)----", "  A-RAT", "  \u00c9-RAT"} << "3 mots";
        QTest::newRow("rows of small letters alone")
            << QStringList{"rats", "arat"} << "rat" << QStringList{"    pivots ", "---(derriere)---", "----(devant)----", "(aucune solution)"} << "";
    }
    void linesOfRowsTheBuilderNeverWrites()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, input);
        QFETCH(QStringList, lines);
        QFETCH(QString, count);
        QTemporaryDir dir;
        // The rows go into the table for words one letter longer than the input: 4 for "rat", 3
        // for "aa". In any other table the search would not look at them.
        const StoreConfig store = writeRawStore(dir.filePath("lignes.db"), {{int(input.size()) + 1, rows}});
        // The same file is searched in two ways and both must give the same lines and count. Each
        // pass has a fresh pane, so the second cannot succeed on what the first one left.
        for (const StoreConfig &config : {store, answeredByEngine(store)}) {
            MemoryResultPane pane;
            const SearchOutcome outcome = PivotSearch(config).run(input, pane);
            SearchTest::checkListed(outcome, pane, input, lines, count);
        }
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("message");
        const QString length = QStringLiteral("La recherche de pivots n'est disponible que pour les mots de 2 \u00e0 8 lettres");
        QTest::newRow("nine letters") << "abcdefghi" << length;
        // Nine characters with a joker break both rules. The length message is expected, so the
        // length has to be tested before the joker.
        QTest::newRow("length before joker") << "abcdefgh?" << length;
        QTest::newRow("joker, spelt as shown") << "a?" << "La recherche de pivots n'est pas possible avec un jocker";
        // Eight characters are typed but the length message is expected, so the ligature has to
        // count as more than one letter.
        QTest::newRow("eight with a ligature") << "abcdefgœ" << length;
        QTest::newRow("a typed [ left open")
            << "ar[" << "La saisie contient le caractère « [ », qui ouvre une liste de lettres sans la refermer : retirez-le pour lancer la recherche";
    }
    void refusals()
    {
        QFETCH(QString, input);
        QFETCH(QString, message);
        MemoryResultPane pane;
        SearchTest::showEarlierResult(pane, "9 mots");
        // Refused before the file is even opened.
        const SearchOutcome outcome = PivotSearch(SearchTest::missingStore()).run(input, pane);
        SearchTest::checkCleared(outcome, pane, message);
        // Asking for the sections directly with the refused text must also give nothing, again
        // without a store to read.
        QVERIFY(PivotSearch(SearchTest::missingStore()).sections(outcome.text).isEmpty());
    }

    // Sections hold whole words in capitals, without hyphens or headers, and take the text in
    // either case. A word that fits both ways is in both lists.
    void sectionsHoldTheHookedWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("behind");
        QTest::addColumn<QStringList>("inFront");
        QTest::newRow("both sections, alphabetical") << "an" << QStringList{"ANE", "ANS"} << QStringList{"BAN", "PAN"};
        QTest::newRow("one word in both") << "AA" << QStringList{"AAA"} << QStringList{"AAA"};
        // The query alone would match AAA or BAN here, so the sections have to be filtered again
        // on the literal letters.
        QTest::newRow("wildcard words outside both") << "a_" << QStringList{} << QStringList{};
    }
    void sectionsHoldTheHookedWords()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, behind);
        QFETCH(QStringList, inFront);
        const PivotSearch::Sections answer = PivotSearch(m_fixture->config()).sections(text);
        QCOMPARE(answer.behind, behind);
        QCOMPARE(answer.inFront, inFront);
    }

    // The lines come from the answer alone, without a store.
    void listingCountsEachWordOnce()
    {
        // The first list is the words behind, the second the words in front. AAA is in both and
        // AAB in one, so there are two different words over three word lines.
        const WordLines::Listing listing = PivotSearch::listing("aa", {{"AAA", "AAB"}, {"AAA"}});
        QCOMPARE(listing.lines.toStringList(), (QStringList{"    pivots ", "---(derriere)---", "    AA-A", "    AA-B", "----(devant)----", "  A-AA"}));
        QCOMPARE(listing.wordsShown(), 2);
        // The argument limits the count to the first lines: two headers and "AA-A" make three, so
        // one word has been shown.
        QCOMPARE(listing.wordsShown(3), 1);
    }

    // Capacity is counted in lines, headers included. With 3, two headers leave room for one word.
    // With 5, the third header and AAA in front fit too, but AAA is already counted. With 2 no
    // word fits, so the count is hidden.
    void fullListCountsTheWordsShown_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("count"); // empty: hidden
        QTest::newRow("one word kept") << 3 << QStringList{"    pivots ", "---(derriere)---", "    AA-A"} << "1 mot (liste incompl\u00e8te)";
        QTest::newRow("a word in both sections counts once")
            << 5 << QStringList{"    pivots ", "---(derriere)---", "    AA-A", "----(devant)----", "  A-AA"} << "1 mot (liste incompl\u00e8te)";
        QTest::newRow("headers only: no count") << 2 << QStringList{"    pivots ", "---(derriere)---"} << "";
    }
    void fullListCountsTheWordsShown()
    {
        QFETCH(int, capacity);
        QFETCH(QStringList, lines);
        QFETCH(QString, count);
        MemoryResultPane pane;
        // The limit has to be set before the search runs, since the lines are added during the
        // run.
        pane.setCapacity(capacity);
        // AAA behind and in front, then BAA in front: six lines.
        FixtureStore store({"AAA", "BAA"});
        const SearchOutcome outcome = PivotSearch(store.config()).run("aa", pane);
        QCOMPARE(outcome.message, ResultPane::fullListMessage());
        QCOMPARE(pane.visibleLines(), lines);
        // Visibility is checked even when no count is expected; the text is compared just when
        // there is one to read.
        QCOMPARE(pane.countVisible(), !count.isEmpty());
        if (!count.isEmpty())
            QCOMPARE(pane.countText(), count);
        QVERIFY(!pane.busyVisible());
        QVERIFY(pane.workList().isEmpty());
    }

    // Cleaning comes before the length is judged: " a " is left with one letter, and spaces and
    // apostrophes with none. Both are below the two letters a search needs.
    void shortInputChangesNothing_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("one letter") << " a " << "a";
        QTest::newRow("spaces and apostrophes") << "' '" << "";
    }
    void shortInputChangesNothing()
    {
        QFETCH(QString, input);
        QFETCH(QString, cleaned);
        MemoryResultPane pane;
        SearchTest::showEarlierResult(pane, "3 mots");
        // Against a missing store, an attempt to search would fail and disturb the pane, so an
        // unchanged pane shows that the input stopped the run early.
        const SearchOutcome outcome = PivotSearch(SearchTest::missingStore()).run(input, pane);
        SearchTest::checkUnchanged(outcome, pane);
        // The cleaned text is handed back even when no search takes place.
        QCOMPARE(outcome.cleaned, cleaned);
    }
};

QTEST_GUILESS_MAIN(TestPivotSearch)
#include "test_pivot_search.moc"
