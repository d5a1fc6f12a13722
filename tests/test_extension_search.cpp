/*
 * Checks the search that lists the stored words containing the typed letters with something added
 * behind, in front or on both sides. It is tested at three depths: the SQL texts, the sections
 * found, and the lines and count written to a pane held in memory. One small store, built in
 * initTestCase, serves most of the searches that must find words, while inputs to be turned away
 * run on a missing store. Each test with a _data slot runs once per row of it.
 */
#include "search/ExtensionSearch.h"
#include "search/MemoryResultPane.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/RawStore.h"
#include "tests/support/SearchTestSupport.h"

#include <QtTest>
#include <optional>

namespace {
// Scrambled on purpose: each section must list its words alphabetically, lengths mixed.
const QStringList fixtureWords = {"PAN", "CHARLATAN", "ANE", "BANANES", "ZOO", "ANAN", "ABANDONNE", "CANARD"};
const QString separator = QStringLiteral("---------------");
} // namespace

class TestExtensionSearch : public QObject
{
    Q_OBJECT
    std::optional<FixtureStore> m_fixture;

private slots:
    void initTestCase()
    {
        SearchTest::pinFrenchLocale();
        // Built once and shared, which works because the tests only search it.
        m_fixture.emplace(fixtureWords);
    }

    void queryTexts_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("queries");
        QStringList seven;
        // An extension adds at least one letter, so the tables start one above the input's length
        // and stop at tab9: 2 letters give tab3 to tab9, 5 give tab6 to tab9, 8 give tab9 alone.
        for (int m = 3; m <= 9; ++m)
            seven.append(QStringLiteral("Select * FROM tab%1 WHERE (mots Like '%AN%')").arg(m));
        QTest::newRow("two letters: seven tables in order") << "an" << seven;
        QTest::newRow("arbre") << "arbre"
                               << QStringList{"Select * FROM tab6 WHERE (mots Like '%ARBRE%')", "Select * FROM tab7 WHERE (mots Like '%ARBRE%')",
                                              "Select * FROM tab8 WHERE (mots Like '%ARBRE%')", "Select * FROM tab9 WHERE (mots Like '%ARBRE%')"};
        QTest::newRow("eight letters: tab9 only") << "abcdefgh" << QStringList{"Select * FROM tab9 WHERE (mots Like '%ABCDEFGH%')"};
    }
    void queryTexts()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, queries);
        QCOMPARE(ExtensionSearch::queryTexts(input), queries);
    }

    void lines_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("count"); // empty: hidden
        // Words that start with AN come first, then those that end with it, then those with
        // letters on both sides. What stands in front is padded to three characters in the last
        // two sections: P gets two spaces, AN one, CHARLAT none. There are nine word lines, but
        // ANAN and BANANES each have two, hence 7.
        QTest::newRow("an: three sections, inside lines, each word counted once")
            << "an" << "an"
            << QStringList{"rallonges de", "2 \u00e0 9 lettres :",
                           "    AN-AN", "    AN-E", separator,
                           " AN-AN", "CHARLAT-AN", "  P-AN", separator,
                           " AB-AN-DONNE", "  B-AN-ANES", "BAN-AN-ES", "  C-AN-ARD"}
            << "7 rallonges";
        // The apostrophe is dropped from the cleaned text. Both separators stand even though the
        // second and third sections are empty.
        QTest::newRow("one word") << "charlat'" << "charlat"
                                  << QStringList{"rallonges de", "2 \u00e0 9 lettres :", "    CHARLAT-AN", separator, separator}
                                  << "1 rallonge";
        QTest::newRow("no word") << "zz" << "zz"
                                 << QStringList{"rallonges de", "2 \u00e0 9 lettres :", separator, separator, "pas de ral. a/p"} << "";
        // The star is no wildcard: ZOO and ABANDONNE hold an O and still are not listed.
        QTest::newRow("star is not refused") << "o*" << "o*"
                                             << QStringList{"rallonges de", "2 \u00e0 9 lettres :", separator, separator, "pas de ral. a/p"}
                                             << "";
        QTest::newRow("accents folded, the input kept as typed")
            << "\u00e2N" << "\u00e2N"
            << QStringList{"rallonges de", "2 \u00e0 9 lettres :",
                           "    AN-AN", "    AN-E", separator,
                           " AN-AN", "CHARLAT-AN", "  P-AN", separator,
                           " AB-AN-DONNE", "  B-AN-ANES", "BAN-AN-ES", "  C-AN-ARD"}
            << "7 rallonges";
        // In an SQL Like, % matches any run of letters, so A%E fits BANANES and ABANDONNE. Neither
        // holds those three characters in a row, so no section takes them and they must stay out
        // of the count.
        QTest::newRow("a typed percent: words without a line are not counted")
            << "a%e" << "a%e" << QStringList{"rallonges de", "2 \u00e0 9 lettres :", separator, separator, "pas de ral. a/p"} << "";
    }
    void lines()
    {
        QFETCH(QString, input);
        QFETCH(QString, cleaned);
        QFETCH(QStringList, lines);
        QFETCH(QString, count);
        MemoryResultPane pane;
        // The pane starts with an earlier result, so that anything the run fails to replace would
        // still be there to see.
        SearchTest::showEarlierResult(pane, "9 mots");
        const SearchOutcome outcome = ExtensionSearch(m_fixture->config()).run(input, pane);
        SearchTest::checkListed(outcome, pane, cleaned, lines, count);
        QCOMPARE(pane.fontSize(), 12);
        QVERIFY(pane.workList().isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("message");
        const QString length = QStringLiteral("La recherche de rallonges n'est disponible que pour les mots de 2 \u00e0 8 lettres");
        QTest::newRow("nine letters") << "abcdefghi" << length;
        // Nine characters and a joker: the length message wins, so length is tested first.
        QTest::newRow("length before joker") << "?bcdefghi" << length;
        QTest::newRow("joker") << "a?" << "La recherche de rallonges est impossible avec un joker";
        // Eight characters as typed, but the ligature unfolds to OE, which makes nine letters.
        QTest::newRow("eight with a ligature") << "abcdefg\u0153" << length;
        QTest::newRow("a typed [ left open")
            << "a[n" << "La saisie contient le caract\u00e8re \u00ab [ \u00bb, qui ouvre une liste de lettres sans la refermer : retirez-le pour lancer la recherche";
    }
    void refusals()
    {
        QFETCH(QString, input);
        QFETCH(QString, message);
        MemoryResultPane pane;
        SearchTest::showEarlierResult(pane, "9 mots");
        // Refused before the file is even opened.
        const SearchOutcome outcome = ExtensionSearch(SearchTest::missingStore()).run(input, pane);
        SearchTest::checkCleared(outcome, pane, message);
        // Sections asked for directly, without a pane, come back empty for the same input.
        QVERIFY(ExtensionSearch(SearchTest::missingStore()).sections(outcome.text).isEmpty());
    }

    void sectionsPlaceTheTypedWord()
    {
        const ExtensionSearch::Sections answer = ExtensionSearch(m_fixture->config()).sections("an");
        // ANAN is in both lists, since AN opens it and closes it.
        QCOMPARE(answer.behindWords(), (QStringList{"ANAN", "ANE"}));
        QCOMPARE(answer.inFrontWords(), (QStringList{"ANAN", "CHARLATAN", "PAN"}));
        // Each place with letters on both sides, once per place.
        QList<QPair<QString, int>> inside;
        // A place is an index into answer.words and the number of letters in front of the match:
        // BANANES gives 1 for B-AN-ANES and 3 for BAN-AN-ES. ANAN is absent because each of its
        // matches touches an end of the word.
        for (const ExtensionSearch::Inside &place : answer.inside)
            inside.append({answer.words.at(place.word).toString(), place.before});
        QCOMPARE(inside, (QList<QPair<QString, int>>{{"ABANDONNE", 2}, {"BANANES", 1}, {"BANANES", 3}, {"CANARD", 1}}));
    }

    void fullListCountsTheWordsShown_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("count"); // empty: hidden
        // Capacity counts lines, headers included, so 3 leaves room for one word.
        QTest::newRow("one word kept") << 3 << QStringList{"rallonges de", "2 \u00e0 9 lettres :", "    AN-AN"} << "1 rallonge (liste incompl\u00e8te)";
        // Two headers, two words, a separator and ANAN again fill the six lines; ANAN is one word,
        // so the count is 2.
        QTest::newRow("a word in two sections counts once")
            << 6 << QStringList{"rallonges de", "2 \u00e0 9 lettres :", "    AN-AN", "    AN-E", separator, " AN-AN"} << "2 rallonges (liste incompl\u00e8te)";
        QTest::newRow("headers only: no count") << 2 << QStringList{"rallonges de", "2 \u00e0 9 lettres :"} << "";
    }
    void fullListCountsTheWordsShown()
    {
        QFETCH(int, capacity);
        QFETCH(QStringList, lines);
        QFETCH(QString, count);
        MemoryResultPane pane;
        pane.setCapacity(capacity);
        const SearchOutcome outcome = ExtensionSearch(m_fixture->config()).run("an", pane);
        QCOMPARE(outcome.message, ResultPane::fullListMessage());
        QCOMPARE(pane.visibleLines(), lines);
        QCOMPARE(pane.countVisible(), !count.isEmpty());
        if (!count.isEmpty())
            QCOMPARE(pane.countText(), count);
        // A run cut short by a full pane must still clear the busy sign and leave no work list
        // behind.
        QVERIFY(!pane.busyVisible());
        QVERIFY(pane.workList().isEmpty());
    }

    // A store may hold a word twice: its lines all stand, and it counts once.
    void aWordStoredTwiceCountsOnce()
    {
        QTemporaryDir dir;
        // Written as lengths with their words, so that ANAN can stand twice among the four-letter
        // ones. Five lines then name a word, for a count of 2: ANAN and PAN.
        const StoreConfig store = writeRawStore(dir.filePath("deux-fois.db"), {{3, {"PAN"}}, {4, {"ANAN", "ANAN"}}});
        MemoryResultPane pane;
        ExtensionSearch(store).run("an", pane);
        QCOMPARE(pane.visibleLines(), (QStringList{"rallonges de", "2 \u00e0 9 lettres :", "    AN-AN", "    AN-AN", separator, " AN-AN",
                                                   " AN-AN", "  P-AN", separator}));
        QCOMPARE(pane.countText(), "2 rallonges");
    }

    void shortInputChangesNothing_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("one letter") << "a" << "a";
        QTest::newRow("spaces and apostrophes") << " '' " << "";
    }
    void shortInputChangesNothing()
    {
        QFETCH(QString, input);
        QFETCH(QString, cleaned);
        MemoryResultPane pane;
        SearchTest::showEarlierResult(pane, "3 rallonges");
        // Too short is not the same as refused: the pane keeps its earlier result and count. The
        // cleaned text is still returned, and it is empty for the second row, where spaces and
        // apostrophes are removed.
        const SearchOutcome outcome = ExtensionSearch(SearchTest::missingStore()).run(input, pane);
        SearchTest::checkUnchanged(outcome, pane);
        QCOMPARE(outcome.cleaned, cleaned);
    }
};

// The pane lives in memory, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestExtensionSearch)
#include "test_extension_search.moc"
