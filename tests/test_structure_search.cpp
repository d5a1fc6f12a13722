/*
 * Turns panels of letter boxes and length limits into searches with StructureSearch and checks
 * what comes out: the query texts, the list of words, or the lines, count and message left in a
 * result pane. Small helpers build the panel from plain strings. It then goes through read and
 * queryTexts with no store, or through run and words against one fixture store, filled before the
 * first test. Where a search has to stop before reading, a missing store takes its place. The pane
 * lives in memory and is new in each test, so only the fixture is shared.
 */
#include "dictionary/StoreError.h"
#include "search/MemoryResultPane.h"
#include "search/StructureSearch.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/SearchTestSupport.h"

#include <QtTest>
#include <optional>

namespace {

// Scrambled within each length: the lines must come in store order, grouped by length.
const QStringList fixtureWords = {
    "CE", "AB", "BA",
    "AXB", "CLE", "SAS", "ALB", "CAR", "SEL",
    "BABA", "ROSE",
    "CHINE", "CESSE", "CRABE", "CHIEN", "CETTE", "ABACA",
};

// One box per character, a space leaving its box empty.
template<size_t N>
std::array<QString, N> boxes(const QString &text)
{
    std::array<QString, N> out;
    // The position in the text is the box number, so "A B" fills boxes 0 and 2 and leaves box 1
    // empty. A text shorter than N leaves the last boxes empty; characters past the Nth are
    // dropped without notice.
    for (qsizetype i = 0; i < text.size() && i < qsizetype(N); ++i) {
        if (text.at(i) != QLatin1Char(' '))
            out[i] = text.at(i);
    }
    return out;
}

// The default limits 2 and 9 are the widest a search accepts, so a row that gives none leaves the
// lengths to the pattern alone. No star callback is set here; tests that count its calls put in
// their own.
StructureInputs panel(const QString &positions, const QString &required = {}, const QString &forbidden = {},
                      const QString &mini = QStringLiteral("2"), const QString &maxi = QStringLiteral("9"))
{
    StructureInputs inputs;
    inputs.positions = boxes<9>(positions);
    inputs.required = boxes<9>(required);
    inputs.forbidden = boxes<6>(forbidden);
    inputs.mini = mini;
    inputs.maxi = maxi;
    return inputs;
}


} // namespace

// Lets a whole panel be a column of test data and be fetched back by QFETCH. It has to stand at
// global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(StructureInputs)

class TestStructureSearch : public QObject
{
    Q_OBJECT
    std::optional<FixtureStore> m_fixture;

private slots:
    // Qt Test calls this once before the other tests. Those that search the fixture dereference
    // m_fixture without a check, so it must be filled here; the locale is pinned first, so the
    // store is built under it too.
    void initTestCase()
    {
        SearchTest::pinFrenchLocale();
        m_fixture.emplace(fixtureWords);
    }

    void queryTexts_data()
    {
        QTest::addColumn<StructureInputs>("inputs");
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QString>("firstQuery");
        const QStringList allTables{"tab2", "tab3", "tab4", "tab5", "tab6", "tab7", "tab8", "tab9"};
        // With no star the length is fixed: three boxes raise Mini from 2 to 3 and bring Maxi from
        // 9 down to 3, which leaves tab3 alone.
        QTest::newRow("letters and a question joker: one length, one trailing space")
            << panel("A?B") << QStringList{"tab3"} << "Select * FROM tab3 WHERE (mots Like 'A_B') ";
        QTest::newRow("two spaces before the first and")
            << panel("C?*", "E", "ST") << allTables
            << "Select * FROM tab2 WHERE (mots Like 'C_%')  and mots like '%E%' and not(mots like '%S%') and not(mots like '%T%')";
        // B, A, A are sorted to A, A, B, and equal letters share one condition: '%A%A%' asks for
        // two A's anywhere in the word, where '%A%' twice would be met by a single one.
        QTest::newRow("required letters sorted into groups")
            << panel("*", "BAA") << allTables << "Select * FROM tab2 WHERE (mots Like '%')  and mots like '%A%A%' and mots like '%B%'";
        QTest::newRow("question counts, star does not") << panel("A*?") << allTables << "Select * FROM tab2 WHERE (mots Like 'A%_') ";
        QTest::newRow("skipped boxes leave no gap") << panel("A 1\u00dfB") << QStringList{"tab2"} << "Select * FROM tab2 WHERE (mots Like 'AB') ";
        // The ligature fills two positions, so four boxes give E, O, E, c and the star: four
        // letters at least, and the tables start at tab4. Case survives the folding, as the small
        // c shows.
        QTest::newRow("accents folded, a ligature gives two positions")
            << panel("\u00c9\u0152\u00e7*", "\u00ef", "\u00e6") << QStringList{"tab4", "tab5", "tab6", "tab7", "tab8", "tab9"}
            << "Select * FROM tab4 WHERE (mots Like 'EOEc%')  and mots like '%i%' and not(mots like '%a%') and not(mots like '%e%')";
        // Eight letters and a ligature make ten positions. Mini is raised to 10, above the Maxi of
        // 9, so there is no query at all rather than a failure.
        QTest::newRow("nine boxes with a ligature: no length left")
            << panel("\u0153BCDEFGHI") << QStringList{} << "";
        QTest::newRow("forbidden neighbours form one group")
            << panel("*", "", "S S") << allTables << "Select * FROM tab2 WHERE (mots Like '%')  and not(mots like '%S%S%')";
        // Unlike the required letters, these are not sorted: the A between parts the two S's, and
        // S is forbidden twice, each time on its own. Sorting them would give '%S%S%' and let
        // words with one S through.
        QTest::newRow("forbidden separated form two groups")
            << panel("*", "", "SAS") << allTables
            << "Select * FROM tab2 WHERE (mots Like '%')  and not(mots like '%S%') and not(mots like '%A%') and not(mots like '%S%')";
        // 2.5 goes down to 2 and 3.5 up to 4, so three tables are asked; rounding halves upwards
        // would lose tab2.
        QTest::newRow("halves to even") << panel("*", "", "", "2.5", "3.5") << QStringList{"tab2", "tab3", "tab4"}
                                        << "Select * FROM tab2 WHERE (mots Like '%') ";
        QTest::newRow("without joker Maxi shrinks to the count") << panel("ABC", "", "", "2", "2") << QStringList{} << "";
        QTest::newRow("Mini above Maxi") << panel("*", "", "", "5", "3") << QStringList{} << "";
        QTest::newRow("Mini raised to the count") << panel("AB?*", "", "", "2", "4") << QStringList{"tab3", "tab4"}
                                                  << "Select * FROM tab3 WHERE (mots Like 'AB_%') ";
        QTest::newRow("small letters as they stand") << panel("ab") << QStringList{"tab2"} << "Select * FROM tab2 WHERE (mots Like 'ab') ";
    }
    void queryTexts()
    {
        QFETCH(StructureInputs, inputs);
        QFETCH(QStringList, tables);
        QFETCH(QString, firstQuery);
        const QStringList queries = StructureSearch::queryTexts(StructureSearch::read(inputs));
        QStringList named;
        // Cut at the spaces, "Select * FROM tab3 WHERE" has the table's name as field 3, counted
        // from 0. The list of names checks both which lengths are asked and their order.
        for (const QString &query : queries)
            named.append(query.section(QLatin1Char(' '), 3, 3));
        QCOMPARE(named, tables);
        // value(0) gives an empty string when there is no query, which is what the rows without
        // tables expect; at(0) would be out of range there.
        QCOMPARE(queries.value(0), firstQuery);
    }

    void lines_data()
    {
        QTest::addColumn<StructureInputs>("inputs");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("count"); // empty: hidden
        QTest::addColumn<bool>("starWritten");
        QTest::newRow("A?B in store order") << panel("A?B") << QStringList{"AXB", "ALB"} << "2 mots" << false;
        // CESSE falls to the forbidden S, CETTE to the T, and CAR lacks the E.
        QTest::newRow("C?* with E required, S and T forbidden, grouped by length")
            << panel("C?*", "E", "ST") << QStringList{"CE", "CLE", "CHINE", "CRABE", "CHIEN"} << "5 mots" << false;
        // The expected write is the star put into the first position box, since required letters
        // alone are searched as the pattern "*".
        QTest::newRow("required letters only write the star")
            << panel("", "BAA") << QStringList{"BABA", "ABACA"} << "2 mots" << true;
        QTest::newRow("required letters with skipped position boxes")
            << panel(" 1", "BAA") << QStringList{"BABA", "ABACA"} << "2 mots" << true;
        QTest::newRow("A B C with Maxi 2") << panel("ABC", "", "", "2", "2") << QStringList{"Aucune solution"} << "" << false;
        QTest::newRow("an empty box leaves no gap") << panel("A B") << QStringList{"AB"} << "1 mot" << false;
        QTest::newRow("a digit and a sharp s are skipped") << panel("A1\u00dfB") << QStringList{"AB"} << "1 mot" << false;
        QTest::newRow("an accented letter is its base letter") << panel("cl\u00c9") << QStringList{"CLE"} << "1 mot" << false;
        QTest::newRow("question counts, star does not") << panel("A*?") << QStringList{"AB", "AXB", "ALB", "ABACA"} << "4 mots" << false;
        QTest::newRow("two stars match like one") << panel("**", "", "", "2", "2") << QStringList{"CE", "AB", "BA"} << "3 mots" << false;
        QTest::newRow("no forbidden letter") << panel("*", "", "", "3", "3") << QStringList{"AXB", "CLE", "SAS", "ALB", "CAR", "SEL"}
                                            << "6 mots" << false;
        // Two neighbouring S's forbid '%S%S%': SAS goes, but SEL with its single S stays.
        QTest::newRow("forbidden in neighbouring boxes reject two or more")
            << panel("*", "", "SS", "3", "3") << QStringList{"AXB", "CLE", "ALB", "CAR", "SEL"} << "5 mots" << false;
        QTest::newRow("an empty forbidden box between does not separate")
            << panel("*", "", "S S", "3", "3") << QStringList{"AXB", "CLE", "ALB", "CAR", "SEL"} << "5 mots" << false;
        QTest::newRow("forbidden separated by a letter reject every one")
            << panel("*", "", "SAS", "3", "3") << QStringList{"CLE"} << "1 mot" << false;
        QTest::newRow("required A and A ask for two") << panel("*", "AA", "", "3", "4") << QStringList{"BABA"} << "1 mot" << false;
        QTest::newRow("Mini 5 and Maxi 3") << panel("*", "E", "", "5", "3") << QStringList{"Aucune solution"} << "" << false;
        QTest::newRow("Mini and Maxi rounded halves to even")
            << panel("?*", "", "", "2.5", "3.5") << QStringList{"CE", "AB", "BA", "AXB", "CLE", "SAS", "ALB", "CAR", "SEL", "BABA", "ROSE"}
            << "11 mots" << false;
        QTest::newRow("no word") << panel("Z*") << QStringList{"Aucune solution"} << "" << false;
    }
    void lines()
    {
        QFETCH(StructureInputs, inputs);
        QFETCH(QStringList, lines);
        QFETCH(QString, count);
        QFETCH(bool, starWritten);
        int writes = 0;
        // The callback only counts, so the test can tell one write from none or several. It holds
        // a reference to the local counter, which outlives the run.
        inputs.writeStarIntoFirstPosition = [&writes] { ++writes; };
        MemoryResultPane pane;
        // An earlier result is put in the pane first, so that lines or a count left over from it
        // would show up in the comparison.
        SearchTest::showEarlierResult(pane, "9 mots");
        const SearchOutcome outcome = StructureSearch(m_fixture->config()).run(inputs, pane);
        // The panel search reads no input field: nothing to write back.
        SearchTest::checkListed(outcome, pane, QString(), lines, count);
        QCOMPARE(writes, starWritten ? 1 : 0);
        QVERIFY(pane.workList().isEmpty());
        QVERIFY(pane.busyDrawnAtOnce());
        QCOMPARE(pane.fontSize(), 12);
    }

    void nothingToLookForClearsThePane_data()
    {
        QTest::addColumn<StructureInputs>("inputs");
        QTest::newRow("empty panel") << panel("");
        QTest::newRow("forbidden letters only") << panel("", "", "ST");
        QTest::newRow("skipped characters only") << panel("1-", "\u00df");
        // Limits of 1 and 40 would bring the refusal message if they were looked at first; a
        // cleared pane shows that the test for an empty search comes before them.
        QTest::newRow("nothing to look for comes before the lengths") << panel("", "", "ST", "1", "40");
    }
    void nothingToLookForClearsThePane()
    {
        QFETCH(StructureInputs, inputs);
        int writes = 0;
        inputs.writeStarIntoFirstPosition = [&writes] { ++writes; };
        MemoryResultPane pane;
        SearchTest::showEarlierResult(pane, "3 mots");
        // The file is not even opened.
        const SearchOutcome outcome = StructureSearch(SearchTest::missingStore()).run(inputs, pane);
        SearchTest::checkCleared(outcome, pane, QString());
        QCOMPARE(writes, 0);
    }

    // The fixture has far more than four words for "*", so the pane fills up on the way. The lines
    // already listed stay, the count is that of the lines kept and is marked incomplete, and the
    // message names 32736 whatever the capacity set here.
    void fullListKeepsTheLinesAndCountsThem()
    {
        MemoryResultPane pane;
        pane.setCapacity(4);
        const SearchOutcome outcome = StructureSearch(m_fixture->config()).run(panel("*"), pane);
        QVERIFY(outcome.ran);
        QCOMPARE(outcome.message, QString("Impossible d'afficher plus de 32736 mots\nVeuillez affiner vos crit\u00e8res SVP"));
        QCOMPARE(pane.visibleLines(), QStringList({"CE", "AB", "BA", "AXB"}));
        QVERIFY(pane.countVisible());
        QCOMPARE(pane.countText(), QString("4 mots (liste incompl\u00e8te)"));
        QVERIFY(!pane.busyVisible());
    }

    // A limit of 0 means no word, not all of them; leaving the limit out goes past three words,
    // into the next length.
    void wordsInStoreOrderUpToTheNumberAsked()
    {
        const StructureSearch search(m_fixture->config());
        QCOMPARE(search.words(panel("*"), 3), QStringList({"CE", "AB", "BA"}));
        QCOMPARE(search.words(panel("*"), 0), QStringList());
        QCOMPARE(search.words(panel("*")).mid(0, 4), QStringList({"CE", "AB", "BA", "AXB"}));
        // Required letters alone are read as a pattern of "*".
        QCOMPARE(search.words(panel("", "X")), search.words(panel("*", "X")));
    }

    void fullListOfOneLineSaysMot()
    {
        MemoryResultPane pane;
        pane.setCapacity(1);
        const SearchOutcome outcome = StructureSearch(m_fixture->config()).run(panel("A*"), pane);
        QVERIFY(!outcome.message.isEmpty());
        QCOMPARE(pane.countText(), QString("1 mot (liste incompl\u00e8te)"));
    }

    // Both limits must lie within 2 to 9 once read. A Mini above Maxi with both in range is not
    // refused: it simply finds nothing, as the rows of the lines test show.
    void lengthOutsideTwoToNineIsRefusedBeforeReading_data()
    {
        QTest::addColumn<StructureInputs>("inputs");
        QTest::newRow("Mini 1") << panel("A*", "", "", "1", "9");
        QTest::newRow("Maxi 10") << panel("A*", "", "", "2", "10");
        QTest::newRow("empty Mini reads 0") << panel("*", "E", "", "", "9");
        QTest::newRow("2 to 12") << panel("*", "", "", "2", "12");
        QTest::newRow("Maxi too large for 16 bits") << panel("A*", "", "", "2", "1e9");
        // 40000 is above 32767, the largest signed 16-bit number; it has to be refused as too
        // large and not wrap round to some other value.
        QTest::newRow("Maxi beyond 16 bits") << panel("*", "", "", "2", "40000");
        QTest::newRow("a huge Mini, even without a joker") << panel("ABC", "", "", "99999999", "9");
        // 1e-400 is below the smallest double, so it counts as 0 and is refused like any limit
        // under 2.
        QTest::newRow("a Maxi too small to represent reads 0") << panel("A*", "", "", "2", "1e-400");
        QTest::newRow("a negative Maxi") << panel("A*", "", "", "2", "-3");
    }
    void lengthOutsideTwoToNineIsRefusedBeforeReading()
    {
        QFETCH(StructureInputs, inputs);
        MemoryResultPane pane;
        pane.addLine("earlier");
        pane.showCount("3 mots");
        // A missing store proves the file is not even opened.
        const SearchOutcome outcome = StructureSearch(SearchTest::missingStore()).run(inputs, pane);
        QVERIFY(outcome.ran);
        QCOMPARE(outcome.message, QString("Les longueurs Mini et Maxi doivent \u00eatre comprises entre 2 et 9 : "
                                          "le dictionnaire ne contient que des mots de 2 \u00e0 9 lettres"));
        QVERIFY(pane.visibleLines().isEmpty());
        QVERIFY(!pane.countVisible());
        QVERIFY(!pane.busyVisible());
    }

    // run refuses a Maxi above 9, so the limit is changed after read and handed straight to
    // queryTexts. Lengths 2 to 12 are eleven, one more than the ten allowed, and the failure comes
    // as a StoreError, not as a shorter list.
    void moreThanTenLengthsIsAStoreFailure()
    {
        StructureSearch::Reading reading = StructureSearch::read(panel("*"));
        reading.maxi = 12;
        try {
            StructureSearch::queryTexts(reading);
            QFAIL("no failure");
        } catch (const StoreError &error) {
            QVERIFY2(error.message().contains("plus de dix"), qPrintable(error.message()));
        }
    }
};

// No window is opened, since the pane is held in memory, so an application without a GUI is
// enough. The moc output is included after it because the Q_OBJECT class is declared in a source
// file.
QTEST_GUILESS_MAIN(TestStructureSearch)
#include "test_structure_search.moc"
