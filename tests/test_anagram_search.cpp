/*
 * Checks the anagram search at three levels: the query text it builds, the result it puts into a
 * pane, and the output of the command-line program. Most pane tests read a small fixture store
 * whose words are all known; one uses the dictionary of the build folder. Tests of input that must
 * be turned away use a store that does not exist, so reaching the file would show as a failure.
 */
#include "dictionary/StoreError.h"
#include "search/AnagramSearch.h"
#include "search/MemoryResultPane.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/SearchTestSupport.h"

#include <QProcess>
#include <QtTest>
#include <optional>

namespace {
// Scrambled on purpose: the lines must come out in alphabetical order.
const QStringList fixtureWords = {"NICHE", "CHIEN", "CHINE", "ARBRE", "BARRE", "LL", "AI", "BRAS", "ABRI", "ABRIS", "SABRA", "ETE", "COEUR"};
} // namespace

// The fixture is optional because it cannot be built without words; initTestCase() fills it once
// and the tests then share it.
class TestAnagramSearch : public QObject
{
    Q_OBJECT
    std::optional<FixtureStore> m_fixture;

private slots:
    void initTestCase()
    {
        SearchTest::pinFrenchLocale();
        m_fixture.emplace(fixtureWords);
    }

    // The number of characters typed picks the table, and each different letter gives one
    // condition. In a five-letter table, five different letters leave room for nothing else, so a
    // match is an anagram.
    void queryText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("query");
        QTest::newRow("chien") << "chien"
                               << "Select mots FROM tab5 WHERE mots like '%C%' and mots like '%E%' and mots like '%H%' and mots like '%I%' and mots like '%N%'";
        // The repeated R becomes one pattern with two Rs. Two separate '%R%' conditions would also
        // accept a word with a single R.
        QTest::newRow("arbre") << "arbre"
                               << "Select mots FROM tab5 WHERE mots like '%A%' and mots like '%B%' and mots like '%E%' and mots like '%R%R%'";
        QTest::newRow("two identical letters") << "ll" << "Select mots FROM tab2 WHERE mots like '%L%L%'";
        // A question mark becomes the one-character wildcard, placed after the letters here.
        QTest::newRow("two question jokers") << "a??" << "Select mots FROM tab3 WHERE mots like '%A%' and mots like '%_%_%'";
        // A star becomes a percent sign, placed before the letters here. Two stars and the three
        // signs around them make five, a pattern that matches any text; the length still comes
        // from tab3.
        QTest::newRow("two star jokers first") << "a**" << "Select mots FROM tab3 WHERE mots like '%%%%%' and mots like '%A%'";
        QTest::newRow("nine letters") << "abcdefghi"
                                      << "Select mots FROM tab9 WHERE mots like '%A%' and mots like '%B%' and mots like '%C%' and mots like '%D%' and "
                                         "mots like '%E%' and mots like '%F%' and mots like '%G%' and mots like '%H%' and mots like '%I%'";
    }
    void queryText()
    {
        QFETCH(QString, input);
        QFETCH(QString, query);
        QCOMPARE(AnagramSearch::queryText(input), query);
    }

    // A found result is a header, an empty line and the words in order. Without a match, the list
    // holds the indented input, a message and an empty line, and the count is hidden.
    void lines_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("count"); // empty: hidden
        QTest::newRow("chien, the word itself among them")
            << "chien" << "chien" << QStringList{"CHIEN =", "", "CHIEN", "CHINE", "NICHE"} << "3 anagrammes";
        // SABRA also has five letters but no I, so ABRIS is the single match and the count takes
        // the singular.
        QTest::newRow("one word") << "sabri" << "sabri" << QStringList{"SABRI =", "", "ABRIS"} << "1 anagramme";
        QTest::newRow("two words") << "barre" << "barre" << QStringList{"BARRE =", "", "ARBRE", "BARRE"} << "2 anagrammes";
        QTest::newRow("trimmed") << "  abri " << "abri" << QStringList{"ABRI =", "", "ABRI"} << "1 anagramme";
        // The empty list stands for the text without anagrams, which lines() fills in. ETE is the
        // only three-letter word of the fixture and has neither A nor B.
        QTest::newRow("question joker header as typed") << "ab?" << "ab?" << QStringList{} << "";
        QTest::newRow("question joker") << "abr?" << "abr?" << QStringList{"ABR? =", "", "ABRI", "BRAS"} << "2 anagrammes";
        QTest::newRow("star joker gives the same words") << "abr*" << "abr*" << QStringList{"ABR* =", "", "ABRI", "BRAS"} << "2 anagrammes";
        QTest::newRow("no anagram") << "xyz" << "xyz" << QStringList{"     XYZ", "pas d'anagramme", ""} << "";
        // The apostrophe turns into a space that still counts as a character, so four-letter words
        // are searched for one containing a space.
        QTest::newRow("apostrophe") << "l'an" << "l an" << QStringList{"     L AN", "pas d'anagramme", ""} << "";
        // Four characters select the four-letter words, and the percent signs accept anything, so
        // A and B alone decide: ABRI and BRAS.
        QTest::newRow("typed percent is a wildcard") << "ab%%" << "ab%%" << QStringList{"AB%% =", "", "ABRI", "BRAS"} << "2 anagrammes";
        QTest::newRow("emoji and accents") << "é😀" << "é😀" << QStringList{"     E😀", "pas d'anagramme", ""} << "";
        QTest::newRow("accents folded, the input kept as typed") << "été" << "été" << QStringList{"ETE =", "", "ETE"} << "1 anagramme";
        QTest::newRow("capital accents folded") << "ÉTÈ" << "ÉTÈ" << QStringList{"ETE =", "", "ETE"} << "1 anagramme";
        // Four typed characters fold to five letters, and the word is found among those of five:
        // the length is taken after folding.
        QTest::newRow("a ligature gives two letters") << "cœur" << "cœur" << QStringList{"COEUR =", "", "COEUR"} << "1 anagramme";
        QTest::newRow("a decomposed letter is read composed") << "été" << "été" << QStringList{"ETE =", "", "ETE"} << "1 anagramme";
        QTest::newRow("sharp s stays one character") << "aß" << "aß" << QStringList{"     Aß", "pas d'anagramme", ""} << "";
        // Nine typed characters fold to the ten of ABCDEFGHOE, and the tables stop at nine
        // letters. The search reports no anagram rather than an error.
        QTest::newRow("nine characters with a ligature: no word that long")
            << "abcdefghœ" << "abcdefghœ" << QStringList{"     ABCDEFGHOE", "pas d'anagramme", ""} << "";
    }
    // Starts from an earlier result, so lines, a count or a font size left over from it would make
    // the comparison fail.
    void lines()
    {
        QFETCH(QString, input);
        QFETCH(QString, cleaned);
        QFETCH(QStringList, lines);
        QFETCH(QString, count);
        if (lines.isEmpty())
            lines = QStringList{"     AB?", "pas d'anagramme", ""};
        MemoryResultPane pane;
        SearchTest::showEarlierResult(pane, "9 anagrammes");
        const SearchOutcome outcome = AnagramSearch(m_fixture->config()).run(input, pane);
        SearchTest::checkListed(outcome, pane, cleaned, lines, count);
        // The earlier result had set 10, so 12 comes from the search itself.
        QCOMPARE(pane.fontSize(), 12);
    }

    // Fewer than two characters remain after cleaning. Apostrophes become spaces and the ends are
    // trimmed, so " ' ' " comes down to nothing.
    void shortInputChangesNothing_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("one letter") << "a" << "a";
        QTest::newRow("one letter with spaces") << "  a " << "a";
        QTest::newRow("apostrophes and spaces") << " ' ' " << "";
        QTest::newRow("empty") << "" << "";
    }
    void shortInputChangesNothing()
    {
        QFETCH(QString, input);
        QFETCH(QString, cleaned);
        MemoryResultPane pane;
        SearchTest::showEarlierResult(pane, "3 anagrammes");
        // The file is not even opened.
        const SearchOutcome outcome = AnagramSearch(SearchTest::missingStore()).run(input, pane);
        SearchTest::checkUnchanged(outcome, pane);
        QCOMPARE(outcome.cleaned, cleaned);
    }

    // Unlike input that is too short, a typed "[" counts as a search that ran: it gives a message
    // and clears the earlier line.
    void typedOpenListIsRefusedBeforeReading()
    {
        MemoryResultPane pane;
        pane.addLine("earlier");
        // A missing store proves the file is not even opened.
        const SearchOutcome outcome = AnagramSearch(SearchTest::missingStore()).run("ab[", pane);
        QVERIFY(outcome.ran);
        // Looks for the quoted character alone, so the rest of the message can be reworded without
        // breaking the test.
        QVERIFY2(outcome.message.contains("« [ »"), qPrintable(outcome.message));
        QVERIFY(pane.visibleLines().isEmpty());
        QVERIFY(!pane.countVisible());
        QVERIFY(!pane.busyVisible());
    }

    void fullListKeepsTheLinesAndCountsTheWordsShown_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("count"); // empty: hidden
        QTest::newRow("one word kept") << 3 << QStringList{"?? =", "", "AI"} << "1 anagramme (liste incompl\u00e8te)";
        QTest::newRow("only the header kept: no count") << 2 << QStringList{"?? =", ""} << "";
    }
    void fullListKeepsTheLinesAndCountsTheWordsShown()
    {
        QFETCH(int, capacity);
        QFETCH(QStringList, lines);
        QFETCH(QString, count);
        MemoryResultPane pane;
        pane.setCapacity(capacity);
        const SearchOutcome outcome = AnagramSearch(m_fixture->config()).run("??", pane);
        QCOMPARE(outcome.message, ResultPane::fullListMessage());
        QCOMPARE(pane.visibleLines(), lines);
        QCOMPARE(pane.countVisible(), !count.isEmpty());
        if (!count.isEmpty())
            QCOMPARE(pane.countText(), count);
        QVERIFY(!pane.busyVisible());
    }

    // The work list holds the bare words, without the header and the empty line of the visible
    // list.
    void workListKeepsTheWords()
    {
        MemoryResultPane pane;
        AnagramSearch(m_fixture->config()).run("niche", pane);
        QCOMPARE(pane.workList(), QStringList({"CHIEN", "CHINE", "NICHE"}));
    }

    // The same answer as from the fixture, but read from the full dictionary, which must exist in
    // the build folder.
    void realDictionaryChien()
    {
        MemoryResultPane pane;
        AnagramSearch(realDictionary()).run("chien", pane);
        QCOMPARE(pane.visibleLines(), QStringList({"CHIEN =", "", "CHIEN", "CHINE", "NICHE"}));
        QCOMPARE(pane.countText(), QString("3 anagrammes"));
    }

    // The exit status is 0 for a search that ended normally, 1 for refused input, 2 for wrong
    // usage and 3 for a store that cannot be opened.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::newRow("lines and count") << QStringList{"anagrammes", "chien"} << 0 << "CHIEN =\n\nCHIEN\nCHINE\nNICHE\n3 anagrammes\n";
        // The leading space typed before the word is gone from "saisie", and "mots" leaves out the
        // header and the empty line that "lignes" keeps.
        QTest::newRow("json") << QStringList{"--json", "anagrammes", " chien"} << 0
                              << "{\"compte\":\"3 anagrammes\",\"lignes\":[\"CHIEN =\",\"\",\"CHIEN\",\"CHINE\",\"NICHE\"],\"message\":null,\"mots\":[\"CHIEN\",\"CHINE\",\"NICHE\"],\"nombre\":3,\"saisie\":\"chien\"}\n";
        // Input that is too short still ends with status 0; the nulls tell it apart from a search
        // without a match.
        QTest::newRow("json, nothing changes") << QStringList{"--json", "anagrammes", "a"} << 0
                                               << "{\"compte\":null,\"lignes\":null,\"message\":null,\"mots\":null,\"nombre\":null,\"saisie\":\"a\"}\n";
        QTest::newRow("usage") << QStringList{"anagrammes"} << 2 << "";
        QTest::newRow("unknown command") << QStringList{"inconnue", "x"} << 2 << "";
        QTest::newRow("store failure") << QStringList{"--dico", "/nonexistent/x.db", "anagrammes", "chien"} << 3 << "";
        QTest::newRow("a typed [ is refused") << QStringList{"anagrammes", "ab["} << 1 << "";
    }
    // Standard output must match to the last line feed, and it is empty in every row whose status
    // is not 0.
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        QProcess process;
        process.start(buildProgram("orlavi-mots"), arguments);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), status);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), output);
        // Wrong usage and store failures must also explain themselves on the error output; its
        // wording is left open.
        if (status >= 2)
            QVERIFY(!process.readAllStandardError().isEmpty());
    }
};

// Creates a QCoreApplication without a graphical interface, which is enough because the results go
// to an in-memory pane.
QTEST_GUILESS_MAIN(TestAnagramSearch)
#include "test_anagram_search.moc"
