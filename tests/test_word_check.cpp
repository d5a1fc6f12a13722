/*
 * Checks the query that the word check writes and the lines, message and state it leaves in a
 * result pane kept in memory. Most tests run on a small store built once from the words below; the
 * tests of refused or too short input are given a missing store instead, so that an attempt to
 * open it would show. Panes are filled with an earlier result before the run, because what must be
 * cleared, replaced or left alone can only be seen on a pane that is not empty.
 */
#include "search/MemoryResultPane.h"
#include "search/WordCheck.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/SearchTestSupport.h"

#include <QtTest>
#include <optional>

namespace {
// The invalid inputs are chosen against these words: read as patterns, "am*" would find AMI and
// "a%" would find AI.
const QStringList fixtureWords = {"AI", "MAISON", "AMI", "ANTICONST", "ETE", "COEUR"};
} // namespace

class TestWordCheck : public QObject
{
    Q_OBJECT
    std::optional<FixtureStore> m_fixture;

private slots:
    void initTestCase() { m_fixture.emplace(fixtureWords); }

    void queryText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("query");
        // The number of the table is the number of letters, and the word goes in as typed: the
        // comparison in the store ignores case, so nothing is put in capitals here.
        QTest::newRow("as typed, small letters") << "maison" << "Select * FROM tab6 WHERE mots = 'maison'";
        QTest::newRow("two letters") << "Ai" << "Select * FROM tab2 WHERE mots = 'Ai'";
        QTest::newRow("nine letters") << "anticonst" << "Select * FROM tab9 WHERE mots = 'anticonst'";
    }
    void queryText()
    {
        QFETCH(QString, input);
        QFETCH(QString, query);
        QCOMPARE(WordCheck::queryText(input), query);
    }

    void answer_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<QString>("line");
        const QString valid = QStringLiteral("   mot valable");
        const QString invalid = QStringLiteral("mot non valide");
        QTest::newRow("small letters valid") << "maison" << "maison" << valid;
        QTest::newRow("capitals valid") << "MAISON" << "MAISON" << valid;
        QTest::newRow("two letters") << " ai " << "ai" << valid;
        QTest::newRow("nine letters") << "anticonst" << "anticonst" << valid;
        // The apostrophe becomes a space, which leaves "l ami", five characters that equal no
        // word, although AMI alone is in the store.
        QTest::newRow("l'ami is not valid") << "l'ami" << "l ami" << invalid;
        QTest::newRow("not in the dictionary") << "maisons" << "maisons" << invalid;
        QTest::newRow("star compared as a character") << "am*" << "am*" << invalid;
        QTest::newRow("percent compared as a character") << "a%" << "a%" << invalid;
        QTest::newRow("accents folded, the input kept as typed") << "\u00e9t\u00e9" << "\u00e9t\u00e9" << valid;
        QTest::newRow("capital accents folded") << "\u00c9T\u00ca" << "\u00c9T\u00ca" << valid;
        // Four characters are typed, but the ligature counts as O and E, so the word is looked up
        // as COEUR among those of five letters.
        QTest::newRow("a ligature gives two letters") << "C\u0152ur" << "C\u0152ur" << valid;
        QTest::newRow("sharp s is no double s") << "a\u00df" << "a\u00df" << invalid;
        // The limit applies to the folded word: nine characters typed become the ten letters
        // ANTICONSOE.
        QTest::newRow("nine characters with a ligature: no word that long") << "anticons\u0153" << "anticons\u0153" << invalid;
    }
    void answer()
    {
        QFETCH(QString, input);
        QFETCH(QString, cleaned);
        QFETCH(QString, line);
        MemoryResultPane pane;
        // Each of these settings differs from what the run must leave: another line, a count on
        // show and size 10 instead of 12. The work list is filled to show that it survives.
        pane.addLine("earlier");
        pane.addToWorkList("CHIEN");
        pane.showCount("3 anagrammes");
        pane.setFontSize(10);
        const SearchOutcome outcome = WordCheck(m_fixture->config()).run(input, pane);
        QVERIFY(outcome.ran);
        QCOMPARE(outcome.cleaned, cleaned);
        QVERIFY(outcome.message.isEmpty());
        QCOMPARE(pane.visibleLines(), QStringList{line});
        QCOMPARE(pane.fontSize(), 12);
        // The count of the search before would describe another list: hidden. The busy label
        // and the work list stay as they were.
        QVERIFY(!pane.countVisible());
        QCOMPARE(pane.workList(), QStringList{"CHIEN"});
        QVERIFY(!pane.busyVisible());
    }

    void jokerIsRefused()
    {
        MemoryResultPane pane;
        pane.addLine("earlier");
        pane.showCount("3 anagrammes");
        // A missing store proves the file is not even opened.
        const SearchOutcome outcome = WordCheck(SearchTest::missingStore()).run("mai?on", pane);
        // A refusal still counts as a run: the message explains it and the pane is emptied, unlike
        // input that is too short, which leaves the pane alone.
        QVERIFY(outcome.ran);
        QCOMPARE(outcome.message, QString("La v\u00e9rification de mot est impossible avec un joker"));
        // An empty list under the count of the search before would be read as that many words.
        QVERIFY(pane.visibleLines().isEmpty());
        QVERIFY(!pane.countVisible());
    }

    void shortInputChangesNothing_data()
    {
        QTest::addColumn<QString>("input");
        // Once cleaned, the first input keeps a single letter and the second none, while the
        // shortest words have two.
        QTest::newRow("one letter") << "a ";
        QTest::newRow("spaces and apostrophes") << " '' ";
    }
    void shortInputChangesNothing()
    {
        QFETCH(QString, input);
        MemoryResultPane pane;
        SearchTest::showEarlierResult(pane, "3 anagrammes");
        const SearchOutcome outcome = WordCheck(SearchTest::missingStore()).run(input, pane);
        SearchTest::checkUnchanged(outcome, pane);
    }
};

// The pane lives in memory, so no window system is needed to run these tests.
QTEST_GUILESS_MAIN(TestWordCheck)
#include "test_word_check.moc"
