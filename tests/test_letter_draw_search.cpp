/*
 * Checks the search for the words of n letters that can be made from a set of typed letters, each
 * used no more often than it was typed. It covers the query text, the lines and count listed, the
 * refusals and the letter count put back after the input is cleaned. Most searches read one
 * fixture store, built once in initTestCase; row order is tested on small stores written for each
 * row, and refusals on a missing store. Tests that run a search mostly start from a pane already
 * given an earlier result, so that what the search clears or leaves can be checked.
 */
#include "dictionary/StoreError.h"
#include "search/LetterDrawSearch.h"
#include "search/MemoryResultPane.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/RawStore.h"
#include "tests/support/SearchTestSupport.h"

#include <QtTest>
#include <optional>

namespace {
// Scrambled on purpose: the words must come out in alphabetical order.
const QStringList fixtureWords = {"TA", "AA", "RE", "ER", "TER", "TAT", "RAT", "RAS", "ARE", "ART", "REA", "TARE", "SERA", "ASSE", "RATE"};
} // namespace

// The store is held in an optional because it is built in initTestCase, after the locale is
// pinned, and not with the test object. The tests only read it, so they do not depend on one
// another.
class TestLetterDrawSearch : public QObject
{
    Q_OBJECT
    std::optional<FixtureStore> m_fixture;

private slots:
    void initTestCase()
    {
        SearchTest::pinFrenchLocale();
        m_fixture.emplace(fixtureWords);
    }

    void queryText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("query");
        // The pattern has one bracket list for each of the n positions, with the letters sorted
        // and in capitals. A list alone would let a letter repeat, so each different letter adds
        // an exclusion with one occurrence more than was typed: one A typed excludes '%A%A%'.
        QTest::newRow("rate with 3") << "rate" << 3
                                     << "Select mots FROM tab3 WHERE mots like '[AERT][AERT][AERT]' and not(mots like '%A%A%') and "
                                        "not(mots like '%E%E%') and not(mots like '%R%R%') and not(mots like '%T%T%')";
        // A is typed twice, so only a third one is excluded, while B is already excluded at two.
        // The list keeps the repeated letter as [AAB].
        QTest::newRow("a letter typed twice") << "aab" << 2
                                              << "Select mots FROM tab2 WHERE mots like '[AAB][AAB]' and not(mots like '%A%A%A%') and "
                                                 "not(mots like '%B%B%')";
        // The star sorts before the letters by character code and gets its own exclusion, just as
        // a letter does.
        QTest::newRow("star is a character like a letter")
            << "r*e" << 2 << "Select mots FROM tab2 WHERE mots like '[*ER][*ER]' and not(mots like '%*%*%') and not(mots like '%E%E%') and "
                             "not(mots like '%R%R%')";
    }
    void queryText()
    {
        QFETCH(QString, input);
        QFETCH(int, n);
        QFETCH(QString, query);
        QCOMPARE(LetterDrawSearch::queryText(input, n), query);
    }

    void lines_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("letterCount");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("count"); // empty: hidden
        // Of the seven fixture words of three letters, TAT needs a second T and RAS an S, which
        // leaves these five.
        QTest::newRow("rate with 3") << "rate" << "3" << QStringList{"   3 lettres :", "     ARE", "     ART", "     RAT", "     REA", "     TER"}
                                     << "5 mots";
        QTest::newRow("a letter typed twice may occur twice")
            << "ratte" << "3" << QStringList{"   3 lettres :", "     ARE", "     ART", "     RAT", "     REA", "     TAT", "     TER"} << "6 mots";
        // A half goes to the even number: 2.5 becomes 2 and, in the next row, 3.5 becomes 4. AA is
        // not listed because only one A was typed.
        QTest::newRow("2.5 searches two letters") << "rate" << "2.5" << QStringList{"   2 lettres :", "     ER", "     RE", "     TA"}
                                                  << "3 mots";
        QTest::newRow("3.5 searches four letters") << "rates" << "3.5" << QStringList{"   4 lettres :", "     RATE", "     SERA", "     TARE"}
                                                   << "3 mots";
        // The leading space in the count must be accepted, since letterCountAfterCleaning itself
        // gives " 2" for an input trimmed to three characters.
        QTest::newRow("the box as the window fills it for three letters") << "eta" << " 2" << QStringList{"   2 lettres :", "     TA"}
                                                                          << "1 mot";
        // If the star stood for any letter, ART, RAT and TER would be listed too.
        QTest::newRow("star is an ordinary character") << "ra*e" << "3" << QStringList{"   3 lettres :", "     ARE", "     REA"} << "2 mots";
        // With no word there are two lines in place of the heading, and the count is hidden.
        QTest::newRow("no word") << "xyzw" << "3" << QStringList{" aucune solution ", " en 3 lettres"} << "";
        // In a bracket list a ] would close the list early, so it must not reach the pattern as it
        // is.
        QTest::newRow("a typed ] is a character no word holds") << "ra]e" << "3" << QStringList{"   3 lettres :", "     ARE", "     REA"} << "2 mots";
        QTest::newRow("a draw of ] alone makes no word") << "]]]" << "2" << QStringList{" aucune solution ", " en 2 lettres"} << "";
        QTest::newRow("accents folded") << "râtÉ" << "3" << QStringList{"   3 lettres :", "     ARE", "     ART", "     RAT", "     REA", "     TER"}
                                        << "5 mots";
        QTest::newRow("trimmed first") << " rate'" << "3" << QStringList{"   3 lettres :", "     ARE", "     ART", "     RAT", "     REA", "     TER"}
                                       << "5 mots";
    }
    void lines()
    {
        QFETCH(QString, input);
        QFETCH(QString, letterCount);
        QFETCH(QStringList, lines);
        QFETCH(QString, count);
        // Repeats the cleaning expected of the search. Apostrophes become spaces before trimming,
        // so one at either end disappears: " rate'" gives "rate". Accents and case are kept, so
        // "râtÉ" is expected unchanged here although it is searched as RATE.
        const QString cleaned = QString(input).replace('\'', ' ').trimmed();
        MemoryResultPane pane;
        // No row expects "9 mots", so a count left over from this earlier result cannot pass for
        // the new one.
        SearchTest::showEarlierResult(pane, "9 mots");
        const SearchOutcome outcome = LetterDrawSearch(m_fixture->config()).run(input, letterCount, pane);
        SearchTest::checkListed(outcome, pane, cleaned, lines, count);
        QCOMPARE(pane.fontSize(), 12);
        QVERIFY(pane.workList().isEmpty());
    }

    // The lines whatever order the table's rows stand in, and whatever their letter case: a
    // table in byte order (as the builder writes the shipped one) is listed as it is read.
    void linesWhateverTheRowsOrder_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("count");
        // The expected answer for several row orders. The other words in those tables cannot be
        // made from "rate": AAA and TTT repeat a letter, and ERS needs an S.
        const QStringList rate = {"   3 lettres :", "     ARE", "     ART", "     RAT", "     REA", "     TER"};
        QTest::newRow("in byte order") << QStringList{"AAA", "ARE", "ART", "ERS", "RAT", "REA", "TER", "TTT"} << rate << "5 mots";
        QTest::newRow("a row out of order after others")
            << QStringList{"ARE", "ART", "RAT", "REA", "TER", "ERS", "AAA"} << rate << "5 mots";
        // ARE is read last and must still be listed first, so the lines cannot simply be written
        // in reading order here.
        QTest::newRow("the last row out of order") << QStringList{"ART", "RAT", "REA", "TER", "ARE"} << rate << "5 mots";
        // The row keeps its small letters in the list but is placed as if in capitals. By byte
        // value, "art" would come after RAT.
        QTest::newRow("a row of small letters")
            << QStringList{"ARE", "art", "RAT"} << QStringList{"   3 lettres :", "     ARE", "     art", "     RAT"} << "3 mots";
        // RATE stands in the table of three-letter words, but its length does not fit a pattern of
        // three positions.
        QTest::newRow("a row of another length") << QStringList{"ARE", "RATE", "RAT"} << QStringList{"   3 lettres :", "     ARE", "     RAT"}
                                                 << "2 mots";
        // Equal rows are not merged: both are listed and both are counted.
        QTest::newRow("a word twice") << QStringList{"ARE", "ARE", "RAT"}
                                      << QStringList{"   3 lettres :", "     ARE", "     ARE", "     RAT"} << "3 mots";
        QTest::newRow("no word in byte order") << QStringList{"AAA", "ERS"} << QStringList{" aucune solution ", " en 3 lettres"} << "";
    }
    void linesWhateverTheRowsOrder()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, lines);
        QFETCH(QString, count);
        // A new directory for each data row, so the store written below does not meet the file of
        // the row before.
        const QTemporaryDir dir;
        MemoryResultPane pane;
        SearchTest::showEarlierResult(pane, "9 mots");
        const StoreConfig store = writeRawStore(dir.filePath(QStringLiteral("lignes.db")), {{3, rows}});
        const SearchOutcome outcome = LetterDrawSearch(store).run("rate", "3", pane);
        SearchTest::checkListed(outcome, pane, "rate", lines, count);
        // The answer as data: the words of the lines, in their order.
        QStringList words;
        // The first line is skipped as the heading. When there is no solution, the second line "
        // en 3 lettres" remains, and the test for five spaces drops it, which leaves an empty
        // list.
        for (const QString &line : lines.mid(1)) {
            if (line.startsWith(QLatin1String("     ")))
                words << line.mid(5);
        }
        QCOMPARE(LetterDrawSearch(store).words("rate", 3), words);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("letterCount");
        QTest::addColumn<QString>("message");
        const QString count = QStringLiteral("nombre de lettres non valide");
        const QString joker = QStringLiteral("Cette recherche est impossible avec un joker");
        // The count must lie between 2 and the length less one. Two characters give an upper bound
        // of 1, so no count can be accepted.
        QTest::newRow("two characters, 2") << "ab" << "2" << count;
        QTest::newRow("two characters, n") << "ab" << "n" << count;
        QTest::newRow("the default n") << "rate" << "n" << count;
        QTest::newRow("n equal to the length") << "rate" << "4" << count;
        // Rounded first, 1.6 would become 2 and pass. The bounds apply to the number as typed, and
        // 1.6 is below 2.
        QTest::newRow("1.6 before rounding") << "rate" << "1.6" << count;
        // The upper bound is also applied before rounding: 2.4 would round to the allowed 2, but
        // it is greater than 2.
        QTest::newRow("2.4 when the length less one is 2") << "abc" << "2.4" << count;
        QTest::newRow("empty count") << "rate" << "" << count;
        // This input has both faults; the message shows that the count is checked before the
        // joker.
        QTest::newRow("count before joker") << "ra?e" << "n" << count;
        QTest::newRow("joker") << "ra?e" << "3" << joker;
        QTest::newRow("a count too small to represent reads 0") << "chien" << "1e-400" << count;
        QTest::newRow("a count too large to represent") << "chien" << "1e400" << count;
        // An open [ is refused with its own message, whereas a lone ] is searched as a character
        // that matches no word.
        QTest::newRow("a typed [ left open")
            << "ra[e" << "3"
            << "La saisie contient le caractère « [ », qui ouvre une liste de lettres sans la refermer : retirez-le pour lancer la recherche";
    }
    void refusals()
    {
        QFETCH(QString, input);
        QFETCH(QString, letterCount);
        QFETCH(QString, message);
        MemoryResultPane pane;
        SearchTest::showEarlierResult(pane, "9 mots");
        // Refused before the file is even opened.
        const SearchOutcome outcome = LetterDrawSearch(SearchTest::missingStore()).run(input, letterCount, pane);
        SearchTest::checkCleared(outcome, pane, message);
    }

    void shortInputChangesNothing_data()
    {
        QTest::addColumn<QString>("input");
        // Cleaning leaves "a" here and nothing in the next row. With fewer than two characters the
        // search does nothing and the earlier result stays, unlike a refusal, which clears it.
        QTest::newRow("one letter") << " a";
        QTest::newRow("spaces and apostrophes") << "' '";
    }
    void shortInputChangesNothing()
    {
        QFETCH(QString, input);
        MemoryResultPane pane;
        SearchTest::showEarlierResult(pane, "3 mots");
        const SearchOutcome outcome = LetterDrawSearch(SearchTest::missingStore()).run(input, "3", pane);
        SearchTest::checkUnchanged(outcome, pane);
    }

    void letterCountAfterCleaning_data()
    {
        QTest::addColumn<QString>("typedInput");
        QTest::addColumn<QString>("typedCount");
        QTest::addColumn<QString>("letterCount");
        QTest::newRow("kept") << "rate" << "2" << "2";
        // The number is read from the start of the text, 3 here, and the typed text is given back
        // whole.
        QTest::newRow("kept with its tail") << "rate" << "3x" << "3x";
        // Lowered to the length less one, the largest count that the search accepts.
        QTest::newRow("too large is lowered") << "rate" << "7" << "3";
        // Below 2 there is no nearest value to use: the count goes back to "n", which the search
        // refuses until a number is typed.
        QTest::newRow("too small becomes n") << "rate" << "1" << "n";
        QTest::newRow("a letter becomes n") << "rate" << "x" << "n";
        QTest::newRow("three letters: too large") << "abc" << "5" << "2";
        // When cleaning changes the input, the count is refilled whatever was typed: "rate" has
        // four characters, so a valid 2 still becomes 3.
        QTest::newRow("trailing space refills from the trimmed length") << "rate " << "2" << "3";
        // The apostrophe becomes a space inside the text, so "l ami" still has five characters and
        // gives 4. The trigger is the changed text, not a changed length.
        QTest::newRow("apostrophe refills although the length stays") << "l'ami" << "2" << "4";
        // Refilling for three characters gives " 2" with a space, while lowering a count that is
        // too large gives a plain "2", as in the "abc" row above.
        QTest::newRow("trimmed to three characters") << " abc" << "3" << " 2";
        // Two characters would give 1, which is not a valid count, so the box goes back to "n".
        QTest::newRow("trimmed to two characters") << "ab " << "2" << "n";
        QTest::newRow("too small to represent becomes n") << "chien" << "1e-400" << "n";
        QTest::newRow("too large to represent is lowered") << "chien" << "1e400" << "4";
    }
    void letterCountAfterCleaning()
    {
        QFETCH(QString, typedInput);
        QFETCH(QString, typedCount);
        QFETCH(QString, letterCount);
        QCOMPARE(LetterDrawSearch::letterCountAfterCleaning(typedInput, typedCount), letterCount);
    }

    void fullListKeepsTheLinesAndCountsTheWordsShown()
    {
        MemoryResultPane pane;
        // The heading takes one of the three lines, so two of the five words fit. The count gives
        // the words shown, not those that exist.
        pane.setCapacity(3);
        const SearchOutcome outcome = LetterDrawSearch(m_fixture->config()).run("rate", "3", pane);
        QCOMPARE(outcome.message, ResultPane::fullListMessage());
        QCOMPARE(pane.visibleLines(), QStringList({"   3 lettres :", "     ARE", "     ART"}));
        QVERIFY(pane.countVisible());
        QCOMPARE(pane.countText(), QString("2 mots (liste incompl\u00e8te)"));
        // The busy sign and the work list must be cleared on this early end as well as after a
        // complete search.
        QVERIFY(!pane.busyVisible());
        QVERIFY(pane.workList().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLetterDrawSearch)
#include "test_letter_draw_search.moc"
