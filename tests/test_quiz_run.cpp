/*
 * Plays quizzes through QuizRun and checks both what the run reports and what ends up in the
 * progress file. Questions are either written by hand, built by QuizBuilder, or drawn tile by tile
 * against a small fixture dictionary. Answers go through the run to StudyProgress and from there
 * to ProgressDatabase, and the tests read the database back to see cards, daily counts and resume
 * ranks. Time comes from a clock the tests advance themselves, so remaining milliseconds and due
 * dates are compared exactly. Methods ending in _data supply the rows that the method of the same
 * name fetches, so column names and types must agree between the two.
 */
#include "dictionary/StoreError.h"
#include "study/Clock.h"
#include "study/ProgressDatabase.h"
#include "study/QuizRun.h"
#include "study/QuizSettings.h"
#include "study/StudyProgress.h"
#include "study/TileBag.h"
#include "tests/support/FixtureStore.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

// Lets a QuizKind travel in a QVariant, which is how a test table stores the values of its
// columns.
Q_DECLARE_METATYPE(QuizKind)

namespace {
// Expected results below depend on this list. The five-letter words form three groups of anagrams
// (CHIEN CHINE NICHE, ARBRE, ETAIN TENIA), which is the range of 3 ranks the resume test goes
// round. MARBRE is what gives ARBRE its front letter M in the review test. Another anagram of
// CHIEN would change the words expected there.
const QStringList fixtureWords = {"CHIEN", "CHINE", "NICHE", "CHIENS", "NICHES", "ARBRE", "ARBRES", "MARBRE", "ETAIN", "TENIA",
                                  "TRAINES", "ENTRAIS", "RATINES", "SERAIT", "RATISSE", "RAIE", "AIRE"};

// Written out by hand so that the tests of the run do not depend on QuizBuilder. It has exactly
// three words, which the script test relies on when it takes three words found as a full answer.
Question chien()
{
    Question q;
    q.kind = QuizKind::Anagrams;
    q.prompt = "CEHIN";
    q.words = {"CHIEN", "CHINE", "NICHE"};
    return q;
}

// A quiz played against a progress file of its own and a clock moved by hand.
struct Player
{
    // Members are initialised in the order they are declared, not in the order written here: dir
    // must exist before db takes a path in it, and clock and random before progress and run use
    // them. The comma expression opens the database before StudyProgress receives it. Moving a
    // declaration below would hand out an object not yet built.
    explicit Player(const StoreConfig &store) : db(dir.filePath("p.db")), progress((db.open(), db), clock), run(store, progress, clock, random) {}
    QTemporaryDir dir;
    ProgressDatabase db;
    ManualClock clock{QDateTime(QDate(2026, 3, 1), QTime(10, 0))};
    StudyProgress progress;
    QRandomGenerator random{7};
    QuizRun run;

    // Adds up the answers of every day as the database holds them, so it counts what was written
    // and not what the session remembers. The same question answered twice counts as 2, although
    // both answers share one card key.
    int answersKept() const
    {
        int n = 0;
        for (const ProgressDatabase::Day &d : db.answersPerDay())
            n += d.answered;
        return n;
    }
};
} // namespace

// The fixture dictionary is built once and shared by the tests, which only take its config.
// Progress is not shared: a test that keeps any makes its own temporary file, so the tests can run
// alone or in another order.
class TestQuizRun : public QObject
{
    Q_OBJECT
    FixtureStore *m_fixture = nullptr;

private slots:
    // Runs once before the first test. The default locale is set for the whole process, so that
    // results do not vary with the machine's own settings.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        m_fixture = new FixtureStore(fixtureWords);
    }
    void cleanupTestCase() { delete m_fixture; }

    // Each Entrée of a script: "" and " , " type nothing, ">" goes to the next question.
    // Outcomes: C checked, S the player is asked whether to pass, I ignored, N next.
    void entreeIsAnAnswerOnlyOnceAskedToPass_data()
    {
        QTest::addColumn<QStringList>("entrees");
        QTest::addColumn<QString>("outcomes");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QStringList>("found"); // of the last question answered
        QTest::newRow("an answer at once") << QStringList{"chien chine niche"} << "C" << 1 << QStringList{"CHIEN", "CHINE", "NICHE"};
        QTest::newRow("empty asks, empty again passes") << QStringList{"", ""} << "SC" << 1 << QStringList{};
        QTest::newRow("only separators is nothing typed") << QStringList{" , ;", ""} << "SC" << 1 << QStringList{};
        QTest::newRow("asked, then an answer") << QStringList{"", "niche"} << "SC" << 1 << QStringList{"NICHE"};
        QTest::newRow("a wrong word is an answer") << QStringList{"zz"} << "C" << 1 << QStringList{};
        QTest::newRow("answered: Entrée checks nothing more") << QStringList{"chien", "chine"} << "CI" << 1 << QStringList{"CHIEN"};
        // The last empty Entrée only asks, so the run ends on a question not yet answered: one
        // answer is kept, and the found column is not compared.
        QTest::newRow("the next question asks again") << QStringList{"", "", ">", ""} << "SCNS" << 1 << QStringList{};
        QTest::newRow("no next before an answer") << QStringList{">", "chien"} << "IC" << 1 << QStringList{"CHIEN"};
        // The second ">" leaves the last question and ends the quiz, so next() returns false and
        // gives I. The last "chien" then has no question to answer. The session is finished, which
        // is why the found column stays empty although NICHE was found.
        QTest::newRow("after the last question, nothing") << QStringList{"chien", ">", "niche", ">", "chien"} << "CNCII" << 2 << QStringList{};
    }
    // Plays the script one Entrée at a time and adds a letter for each outcome, so that one string
    // comparison checks the whole sequence and a failure shows where it parted.
    void entreeIsAnAnswerOnlyOnceAskedToPass()
    {
        QFETCH(QStringList, entrees);
        QFETCH(QString, outcomes);
        QFETCH(int, kept);
        QFETCH(QStringList, found);
        Player p(m_fixture->config());
        // The same question twice: an answer or a request to pass that leaked from the first into
        // the second would show in the outcomes.
        p.run.start({chien(), chien()});
        QString got;
        for (const QString &typed : entrees) {
            if (typed == ">") {
                got += p.run.next() ? QLatin1Char('N') : QLatin1Char('I');
                continue;
            }
            const QuizRun::Submitted s = p.run.submit(typed);
            got += s == QuizRun::Submitted::Checked ? 'C' : s == QuizRun::Submitted::SkipAsked ? 'S' : 'I';
        }
        QCOMPARE(got, outcomes);
        QCOMPARE(p.answersKept(), kept);
        const QuizSession &session = p.run.session();
        // A result is compared only while an answered question is current. Rows that end on a
        // fresh question or past the last one have none to compare.
        if (!session.finished() && session.answered()) {
            QCOMPARE(session.result().found, found);
            QCOMPARE(session.result().full, found.size() == 3);
        }
    }

    // Follows one card through an answer and then the player's own verdict on it. The full answer
    // moves the card from box 0 to 1; mark(false) puts it back to 0, due the day after the clock's
    // 1 March, and the answer no longer counts as full for the day or the session. The mark has to
    // come before next(), because once the quiz has moved past its last question mark() returns
    // false.
    void theAnswerAndThePlayersMarkMoveTheCard()
    {
        Player p(m_fixture->config());
        p.run.start({chien()});
        QVERIFY(!p.run.currentInBox());
        p.run.addCurrentToBox();
        QVERIFY(p.run.currentInBox());
        QVERIFY(p.run.running());
        QCOMPARE(p.run.submit("chien chine niche"), QuizRun::Submitted::Checked);
        QVERIFY(!p.run.running()); // the last question answered: nothing left to drop
        QCOMPARE(p.db.card("anagrammes:CEHIN")->box, 1);
        QVERIFY(p.run.mark(false));
        QCOMPARE(p.db.card("anagrammes:CEHIN")->box, 0);
        QCOMPARE(p.db.card("anagrammes:CEHIN")->due, QDate(2026, 3, 2));
        QCOMPARE(p.db.answersPerDay().first().full, 0);
        QCOMPARE(p.run.session().fullCount(), 0);
        QVERIFY(!p.run.next());
        QVERIFY(!p.run.mark(true)); // no question left
    }

    // Steps: "+N" moves the clock N ms; "P", "W", "O" start a pause for the player, the window
    // left, another page; "p", "w", "o" end it; "E" is the timer's check with "niche" typed,
    // "S" an empty Entrée, ">" the next question.
    void theClockOfATimedQuestion_data()
    {
        // Each question has 10000 ms, so the remaining column is 10000 less the time that passed
        // unpaused on the question current at the end.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("afterTime");
        QTest::addColumn<int>("kept"); // answers written to the progress
        QTest::newRow("runs down") << "+4000" << qint64(6000) << false << false << 0;
        QTest::newRow("never below zero") << "+25000" << qint64(0) << false << false << 0;
        // Only 2000 and 1000 count, the 50000 in between being paused: 10000 - 3000 = 7000.
        QTest::newRow("a pause stops it") << "+2000 P +50000 p +1000" << qint64(7000) << false << false << 0;
        // Two reasons overlap. Ending the player's pause leaves the other page's in force, so the
        // 5000 and the 3000 are both free and only the last 1000 counts.
        QTest::newRow("runs again only when every pause ends") << "P O +5000 p +3000 o +1000" << qint64(9000) << false << false << 0;
        // The second "w" finds no such pause to end. Were pauses merely counted, it could upset
        // the balance; here 1000 before and 1000 after leave 8000.
        QTest::newRow("a pause ended twice changes nothing") << "+1000 W +1000 w w +1000" << qint64(8000) << false << false << 0;
        QTest::newRow("the timer takes what is typed once time is up") << "+10000 E" << qint64(0) << true << true << 1;
        // One millisecond is left, so the check is refused and nothing is written: the limit is
        // reached at 0, not just before.
        QTest::newRow("the timer before time takes nothing") << "+9999 E" << qint64(1) << false << false << 0;
        QTest::newRow("no time up while paused") << "+5000 P +9000 E" << qint64(5000) << false << false << 0;
        // With time up there is no asking whether to pass: a single empty Entrée is taken and
        // kept, where the next row, still in time, only asks.
        QTest::newRow("an empty Entrée after time is up is the answer") << "+10000 S" << qint64(0) << true << true << 1;
        QTest::newRow("an empty Entrée in time only asks") << "+3000 S" << qint64(7000) << false << false << 0;
        // The second question starts from a full 10000, of which 1500 are used. Answered and
        // afterTime read false because they describe the new question, while the one answer kept
        // is the first question's.
        QTest::newRow("each question has its own time") << "+10000 E > +1500" << qint64(8500) << false << false << 1;
        // The pause begins after the first answer and outlives next(), so the new question's clock
        // stands still for 5000 and loses only the final 1000.
        QTest::newRow("a pause goes on into the next question") << "+10000 E P > +5000 p +1000" << qint64(9000) << false << false << 1;
    }
    void theClockOfATimedQuestion()
    {
        QFETCH(QString, steps);
        QFETCH(qint64, remaining);
        QFETCH(bool, answered);
        QFETCH(bool, afterTime);
        QFETCH(int, kept);
        Player p(m_fixture->config());
        p.run.start({chien(), chien()}, 10000);
        // The position of a letter in this string picks the reason in the array below, so the two
        // must keep the same order. A capital starts the pause and a small letter ends it.
        const QString pauses = "PWO";
        const QuizRun::PauseReason reasons[] = {QuizRun::PlayerPause, QuizRun::WindowInactive, QuizRun::OtherPage};
        // Steps are parted by single spaces and run in order. A step that matches no branch is
        // passed over silently, so a mistyped letter in a row would go unnoticed here.
        for (const QString &step : steps.split(' ')) {
            if (step.startsWith('+'))
                p.clock.advanceMs(step.mid(1).toLongLong());
            else if (step == "E")
                p.run.expire("niche");
            else if (step == "S")
                p.run.submit("");
            else if (step == ">")
                p.run.next();
            else if (pauses.contains(step.toUpper()))
                p.run.setPaused(reasons[pauses.indexOf(step.toUpper())], step.at(0).isUpper());
        }
        QCOMPARE(p.run.remainingMs(), remaining);
        QCOMPARE(p.run.session().answered(), answered);
        QCOMPARE(p.run.answeredAfterTime(), afterTime);
        QCOMPARE(p.answersKept(), kept);
    }

    void theNineTileDrawComesFirstAndStartsTheClock_data()
    {
        QTest::addColumn<QString>("tiles"); // V vowel, C consonant
        QTest::newRow("mixed") << "CVCVCVCCV";
        QTest::newRow("all vowels") << "VVVVVVVVV";
        QTest::newRow("all consonants") << "CCCCCCCCC";
    }
    void theNineTileDrawComesFirstAndStartsTheClock()
    {
        QFETCH(QString, tiles);
        Player p(m_fixture->config());
        p.run.startLongestWord(2, 30000);
        QVERIFY(p.run.drawing());
        QCOMPARE(p.run.submit("chien"), QuizRun::Submitted::Ignored); // nothing to answer yet
        for (qsizetype i = 0; i < tiles.size(); ++i) {
            // Nine tiles take 45000 ms in all, more than the 30000 allowed for the answer. Had the
            // clock started with the draw, remainingMs() would read 0 below instead of the full
            // 30000.
            p.clock.advanceMs(5000); // the time of the draw is not the answer's
            QVERIFY(p.run.drawTile(tiles.at(i) == 'V'));
        }
        QVERIFY(!p.run.drawing());
        QVERIFY(!p.run.drawTile(true)); // nine tiles and no more
        QCOMPARE(p.run.draw().size(), QuizRun::DrawSize);
        // The draw keeps the tiles in the order they were asked for, each of the kind asked. The
        // rows of one kind alone also need the bag to give nine vowels or nine consonants in a
        // row.
        for (qsizetype i = 0; i < tiles.size(); ++i)
            QCOMPARE(TileBag::isVowel(p.run.draw().at(i)), tiles.at(i) == 'V');
        const Question &q = p.run.session().current();
        QCOMPARE(q.kind, QuizKind::LongestWord);
        QCOMPARE(q.prompt, p.run.draw());
        QCOMPARE(p.run.remainingMs(), qint64(30000));
        // A word that is not in the dictionary still counts as an answer, and the run needs one
        // before next() will move on to the second draw.
        QCOMPARE(p.run.submit("zzz"), QuizRun::Submitted::Checked);
        QVERIFY(p.run.next());
        QVERIFY(p.run.drawing()); // the next draw starts empty
        QVERIFY(p.run.draw().isEmpty());
    }

    // The path points into an empty temporary directory, so there is no dictionary to open. The
    // first eight tiles do not need it; the ninth completes the draw, has the question looked up
    // and lets StoreError through. The run must then be back at an empty draw, not stuck with nine
    // tiles and no question.
    void aDrawTheStoreCannotAnswerIsDrawnAgain()
    {
        QTemporaryDir gone;
        StoreConfig missing = m_fixture->config();
        missing.path = gone.filePath("absent.db");
        Player p(missing);
        p.run.startLongestWord(1, 0);
        for (int i = 0; i < QuizRun::DrawSize - 1; ++i)
            QVERIFY(p.run.drawTile(i % 2 == 0));
        QVERIFY_THROWS_EXCEPTION(StoreError, p.run.drawTile(true));
        QVERIFY(p.run.drawing());
        QVERIFY(p.run.draw().isEmpty());
        QVERIFY(p.run.drawTile(true)); // and the player can draw again
    }

    void theLengthsOfEachKindAreQuizzesTheBuilderCanMake_data()
    {
        QTest::addColumn<QuizKind>("kind");
        QTest::newRow("anagrammes") << QuizKind::Anagrams;
        QTest::newRow("n+1") << QuizKind::NPlusOne;
        QTest::newRow("pivots") << QuizKind::Pivots;
        QTest::newRow("le mot le plus long") << QuizKind::LongestWord;
        QTest::newRow("benjamins") << QuizKind::Benjamins;
        QTest::newRow("anagrammes avec raccords") << QuizKind::HookedAnagrams;
    }
    void theLengthsOfEachKindAreQuizzesTheBuilderCanMake()
    {
        QFETCH(QuizKind, kind);
        const QuizRun::LengthRange r = QuizRun::lengths(kind);
        // The usual length has to lie within the range offered for the kind.
        QVERIFY(r.shortest <= r.usual && r.usual <= r.longest);
        // Every length asked of the dictionary is one of its tables; N+1 and pivots read the
        // table one letter longer too, hooked anagrams for their hooks, benjamins three longer.
        const int extra = kind == QuizKind::Benjamins                                                                     ? 3
                          : kind == QuizKind::NPlusOne || kind == QuizKind::Pivots || kind == QuizKind::HookedAnagrams ? 1
                                                                                                                       : 0;
        // Nine letters is the longest table a quiz may read. Benjamins read three letters further,
        // so their longest length can be 6 at most (6 + 3 = 9), and that of N+1, pivots and hooked
        // anagrams 8.
        QVERIFY(r.shortest >= 2 && r.longest + extra <= 9);
        // Only the longest word has a time limit by default; the other kinds give 0 or less.
        QCOMPARE(QuizRun::usualSeconds(kind) > 0, kind == QuizKind::LongestWord);
    }

    void aQuizTakesItsPlacesFromItsRange_data()
    {
        // Ranks count from 1 and the places expected from 0. A last rank of 0 means the end of the
        // list, and a start rank of 0 the beginning of the range.
        QTest::addColumn<int>("size"); // draws of that kind and length
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("places");
        QTest::newRow("from the top") << 10 << 1 << 0 << 0 << 3 << QList<int>{0, 1, 2};
        // Five are asked for but ranks 4 to 6 hold three, so three places come back and none is
        // repeated to make up the number.
        QTest::newRow("a range") << 10 << 4 << 6 << 0 << 5 << QList<int>{3, 4, 5};
        QTest::newRow("from a start rank") << 10 << 1 << 0 << 8 << 2 << QList<int>{7, 8};
        // Ranks 3 to 6 are places 2 to 5. Rank 5 is place 4, so the quiz takes 4 and 5, then wraps
        // to the start of the range, 2 and 3, not to the start of the list.
        QTest::newRow("round the range past its end") << 10 << 3 << 6 << 5 << 4 << QList<int>{4, 5, 2, 3};
        QTest::newRow("round the list past its end") << 5 << 1 << 0 << 4 << 3 << QList<int>{3, 4, 0};
        // Rank 9 lies outside 3 to 6, so the start is dropped and the quiz begins at the range's
        // first place, 2.
        QTest::newRow("a start outside the range") << 10 << 3 << 6 << 9 << 2 << QList<int>{2, 3};
        // The last rank is cut to the list's 5, which leaves ranks 4 and 5, places 3 and 4.
        QTest::newRow("a range past the list") << 5 << 4 << 50 << 0 << 5 << QList<int>{3, 4};
        QTest::newRow("a range beyond the list") << 5 << 6 << 9 << 0 << 5 << QList<int>{};
    }
    void aQuizTakesItsPlacesFromItsRange()
    {
        QFETCH(int, size);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(QList<int>, places);
        QuizOptions options;
        options.firstRank = first;
        options.lastRank = last;
        options.startRank = start;
        options.count = count;
        QRandomGenerator random(1);
        QCOMPARE(QuizBuilder::places(options, size, random), places);
        // At random, as many, each once, all in the range.
        options.order = QuizOrder::Random;
        // Which places come out depends on the generator, so only their properties are checked: as
        // many as in order, no duplicate (a set of them is no smaller), and all within the range
        // and the list. The row with an empty range must give an empty list here too.
        const QList<int> drawn = QuizBuilder::places(options, size, random);
        QCOMPARE(drawn.size(), places.size());
        QCOMPARE(QSet<int>(drawn.begin(), drawn.end()).size(), drawn.size());
        for (int place : drawn)
            QVERIFY(place >= first - 1 && (last == 0 || place < last) && place < size);
    }

    // Two questions a day go round ranks 1 to 3. The first day answers 1 and 2, so the second
    // starts at 3 and wraps to 1, and the third starts at 2. That day stops after one answer, so
    // the next start is 3. The second answer of a day is never followed by next(), which shows
    // that the place is kept when the question is answered.
    void aQuizResumesAfterTheLastRankFinishedEvenAfterARestart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.db");
        ManualClock clock(QDateTime(QDate(2026, 3, 1), QTime(20, 0)));
        QRandomGenerator random(1);
        QuizOptions options;
        options.length = 5;
        options.count = 2;
        options.firstRank = 1;
        options.lastRank = 3; // the three alphagrams of five letters
        const QuizBuilder builder(m_fixture->config());
        QList<int> ranksAsked;
        for (int day = 0; day < 3; ++day) {
            // Each day a new run of the program: the progress file opened again.
            ProgressDatabase db(path);
            db.open();
            StudyProgress progress(db, clock);
            QuizRun run(m_fixture->config(), progress, clock, random);
            // The start rank is read before the quiz is built, since the builder takes its places
            // from it. The same options go to start() as well, along with a time limit of 0 for
            // none.
            options.startRank = progress.startRank(options);
            run.start(builder.build(options, random), 0, options);
            ranksAsked.append(run.session().current().rank);
            run.submit("x");
            if (day < 2) { // the last day stops after one question
                run.next();
                run.submit("y");
            }
            clock.advanceDays(1);
        }
        QCOMPARE(ranksAsked, (QList<int>{1, 3, 2})); // the second day goes round the range: 3, then 1
        ProgressDatabase db(path);
        db.open();
        StudyProgress progress(db, clock);
        // The start rank is put back to 0 so that the rank read next is the stored one, not a
        // leftover from the loop.
        options.startRank = 0;
        QCOMPARE(progress.startRank(options), 3);
        options.lastRank = 0; // another range keeps its own place
        QCOMPARE(progress.startRank(options), 1);
        options.lastRank = 3;
        options.kind = QuizKind::Pivots; // and another kind
        QCOMPARE(progress.startRank(options), 1);
    }

    void theSettingsOfTheLastQuizAreKept_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("length"); // read back
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lastRank");
        QTest::newRow("as saved") << "" << "" << 6 << 25 << 500;
        // Length 6 is accepted for pivots in the first row, so the 4 read back is a fallback value
        // and not the 9 cut down to the longest length allowed.
        QTest::newRow("a length too long for the kind") << "quiz.length" << "9" << 4 << 25 << 500;
        QTest::newRow("a count that is no number") << "quiz.count" << "beaucoup" << 6 << 10 << 500;
        // Rank 3 comes before the saved first rank of 10. The last rank becomes 0, the end of the
        // list, and the first rank is kept.
        QTest::newRow("an end before the start") << "quiz.lastRank" << "3" << 6 << 25 << 0;
        // Only the kind falls back, to anagrams; the other settings are still read as saved.
        QTest::newRow("an unknown kind") << "quiz.kind" << "inconnu" << 6 << 25 << 500;
    }
    void theSettingsOfTheLastQuizAreKept()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(int, length);
        QFETCH(int, count);
        QFETCH(int, lastRank);
        QTemporaryDir dir;
        ProgressDatabase db(dir.filePath("p.db"));
        db.open();
        QuizSettings saved;
        // Values go by position: kind, length, count, order, first rank, last rank, start rank. A
        // field added or moved in QuizOptions would shift them.
        saved.options = {QuizKind::Pivots, 6, 25, QuizOrder::Random, 10, 500, 0};
        saved.seconds = 45;
        saved.showCount = true;
        saved.save(db);
        // One stored value is overwritten after the save, as if the file had been altered; the row
        // without a name leaves everything as saved. Each load must then replace the bad value
        // alone.
        if (!name.isEmpty())
            db.setSetting(name, value);
        const QuizSettings read = QuizSettings::load(db);
        QCOMPARE(read.options.kind, name == "quiz.kind" ? QuizKind::Anagrams : QuizKind::Pivots);
        QCOMPARE(read.options.length, length);
        QCOMPARE(read.options.count, count);
        QCOMPARE(read.options.order, QuizOrder::Random);
        QCOMPARE(read.options.firstRank, 10);
        QCOMPARE(read.options.lastRank, lastRank);
        QCOMPARE(read.seconds, 45);
        QVERIFY(read.showCount);
    }

    // The first question finds one word of three and is missed; the other two are answered in
    // full. The third has the same key as the first, yet its full answer does not take the first
    // off the missed list.
    void theRecapRedoesTheMissedQuestions()
    {
        Player p(m_fixture->config());
        Question etain;
        etain.kind = QuizKind::Anagrams;
        etain.prompt = "AEINT";
        etain.words = {"ETAIN", "TENIA"};
        p.run.start({chien(), etain, chien()}, 20000);
        for (const char *typed : {"chien", "etain tenia", "chien chine niche"}) {
            p.run.submit(typed);
            p.run.next();
        }
        QVERIFY(!p.run.hasQuestion());
        QCOMPARE(p.run.missed().size(), 1);
        QCOMPARE(p.run.missed().first().key(), QString("anagrammes:CEHIN"));
        p.run.addMissedToBox();
        // One card in all: the question on AEINT was answered but never put in the box, so
        // answering alone makes no card.
        QCOMPARE(p.db.cards().size(), 1);
        QVERIFY(p.run.redoMissed());
        QCOMPARE(p.run.session().size(), 1);
        QCOMPARE(p.run.timeLimitMs(), 20000); // on the same clock
        p.run.submit("niche chine chien");
        QVERIFY(p.run.missed().isEmpty());
        // With nothing missed, redoMissed() returns false and leaves the current session in place,
        // as its size of 1 shows.
        QVERIFY(!p.run.redoMissed()); // nothing left to redo
        QCOMPARE(p.run.session().size(), 1);
    }

    // Five cards are stored and two come back. They are ordered by due date, the pivot three days
    // late before the anagram one day late. The questions are rebuilt from the card's key and the
    // dictionary: the card holds no words, so CHIEN, CHINE and NICHE are looked up, and the front
    // letter M comes from MARBRE.
    void theReviewAsksTheDueCardsTheDictionaryAnswers()
    {
        Player p(m_fixture->config());
        const QDateTime t = p.clock.now();
        p.db.putCard({"anagrammes:CEHIN", 0, t.date().addDays(-1), t});
        p.db.putCard({"pivots:ARBRE", 2, t.date().addDays(-3), t});            // due longest: first
        p.db.putCard({"anagrammes:AEINT", 1, t.date().addDays(1), t});         // not due yet
        p.db.putCard({"anagrammes:XYZ", 0, t.date(), t});                      // no word in this dictionary
        p.db.putCard({"inconnu:ABC", 0, t.date(), t});                         // not a question
        const QList<Question> review = p.run.review();
        QCOMPARE(review.size(), 2);
        QCOMPARE(review.at(0).key(), QString("pivots:ARBRE"));
        QCOMPARE(review.at(0).frontLetters, QString("M"));
        QCOMPARE(review.at(1).words, (QStringList{"CHIEN", "CHINE", "NICHE"}));
    }
};

// Supplies a main() that runs the class's slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestQuizRun)
#include "test_quiz_run.moc"
