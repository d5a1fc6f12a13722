/*
 * Tests a word game's study engine with Qt Test: checking typed answers, scoring a session,
 * scheduling cards, reading word lists, weighing tile draws and building questions. The
 * answer-checking, session and scheduling tests work on hand-made questions and cards, so they
 * need no dictionary store. The hook, question-making and quiz-building tests share one store made
 * from a small word list before the first test. Expected values are worked out from that list and
 * from the tile counts, so changing a word can move results in several tests. Clocks are set by
 * hand and random generators have fixed seeds, which keeps runs repeatable.
 */
#include "dictionary/Letters.h"
#include "study/AnswerCheck.h"
#include "study/Clock.h"
#include "study/CardBox.h"
#include "study/QuestionMaker.h"
#include "study/QuizBuilder.h"
#include "study/QuizSession.h"
#include "study/OwnList.h"
#include "study/TileBag.h"
#include "study/WordHooks.h"
#include "tests/support/FixtureStore.h"

#include <QRandomGenerator>
#include <QtTest>

// Makes the enum usable as a table column: addColumn and QFETCH carry values through QVariant,
// which works on registered types.
Q_DECLARE_METATYPE(QuizKind)
Q_DECLARE_METATYPE(QuizOrder)

namespace {
// The whole dictionary of the fixture, in unaccented capitals. Some words are there to be refused:
// RETOUR, ATOUR and ALENTOUR put two, one and four letters before TOUR, so they must stay out of
// an answer that wants exactly three. Adding a word can break distant expectations; another
// anagram of CEHIN, for instance, would lengthen the answers read from the store.
const QStringList fixtureWords = {"CHIEN", "CHINE", "NICHE", "CHIENS", "NICHES", "ARBRE", "ARBRES", "MARBRE", "BARRE",
                                  "BARRES", "SABRE", "SABRER", "RASER", "SERRA", "TRAINE", "TRAINES", "ENTRAIS", "RATINES",
                                  "TARIES", "TARIE", "SERAIT", "RATISSE", "AIRE", "RAIE", "RAIES", "ETAIN", "TENIA", "COEUR",
                                  "CAIRE", "RAIRE", "AIRES", "RATISSERA", "TOUR", "CONTOUR", "VAUTOUR", "RETOUR",
                                  "ATOUR", "ALENTOUR"};

// Each entry of hooked is the word at the same position in words, written with its front letters,
// a dash, the word, a dash and its behind letters. A side without letters loses its dash too, as
// in BARRE-S.
Question hookedAnagrams(const QString &prompt, const QStringList &words, const QStringList &hooked)
{
    Question q;
    q.kind = QuizKind::HookedAnagrams;
    q.prompt = prompt;
    q.words = words;
    q.hooked = hooked;
    return q;
}

// The three letter fields default to empty, so a row names only what its kind uses. The best
// length is not a parameter: rows for the longest word set it on the returned question, which is
// why those questions are not const.
Question question(QuizKind kind, const QString &prompt, const QStringList &words, const QString &added = {},
                  const QString &front = {}, const QString &behind = {})
{
    Question q;
    q.kind = kind;
    q.prompt = prompt;
    q.words = words;
    q.addedLetters = added;
    q.frontLetters = front;
    q.behindLetters = behind;
    return q;
}
} // namespace

// Qt Test finds the tests through the private slots and runs them in the order they are declared.
// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row.
class TestStudyEngine : public QObject
{
    Q_OBJECT
    FixtureStore *m_fixture = nullptr;

private slots:
    // Runs once before the first test. The default locale holds for the whole process, so a
    // QLocale made without arguments is French whatever the machine is set to. The store is built
    // once and the later tests only ask it for its config.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        m_fixture = new FixtureStore(fixtureWords);
    }
    // Runs once after the last test; the class owns the store through a raw pointer, so this is
    // where it is released.
    void cleanupTestCase() { delete m_fixture; }

    // The values of a row must be streamed in the order of the addColumn calls and with exactly
    // those types, and QFETCH in the test looks a column up by its name. A new column therefore
    // needs a value in every row and a QFETCH below.
    void answersAreChecked_data()
    {
        QTest::addColumn<Question>("q");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("missed");
        QTest::addColumn<QStringList>("wrong");
        QTest::addColumn<bool>("full");
        const Question chien = question(QuizKind::Anagrams, "CEHIN", {"CHIEN", "CHINE", "NICHE"});
        // Spaces, commas and semicolons all separate words, even side by side. Found words keep
        // the order in which they were typed, here NICHE first, while missed words in the later
        // rows keep the order of the question.
        QTest::newRow("every word, any case and separator") << chien << " niche,Chine ;chien " << QStringList{"NICHE", "CHINE", "CHIEN"}
                                                            << QStringList{} << QStringList{} << true;
        QTest::newRow("accents folded, one missed") << chien << "chïen chîné" << QStringList{"CHIEN", "CHINE"} << QStringList{"NICHE"}
                                                    << QStringList{} << false;
        // Nothing is missed here, yet the answer is not full: one wrong word is enough to spoil
        // it. Typing every combination of the letters therefore does not earn a full answer.
        QTest::newRow("a wrong word spoils a full answer") << chien << "chien chine niche hcien" << QStringList{"CHIEN", "CHINE", "NICHE"}
                                                           << QStringList{} << QStringList{"HCIEN"} << false;
        QTest::newRow("a word typed twice counts once") << chien << "chien CHIEN" << QStringList{"CHIEN"} << QStringList{"CHINE", "NICHE"}
                                                        << QStringList{} << false;
        QTest::newRow("nothing typed") << chien << "" << QStringList{} << QStringList{"CHIEN", "CHINE", "NICHE"} << QStringList{} << false;
        QTest::newRow("oe ligature") << question(QuizKind::Anagrams, "CEORU", {"COEUR"}) << "cœur" << QStringList{"COEUR"}
                                     << QStringList{} << QStringList{} << true;
        const Question n1 = question(QuizKind::NPlusOne, "CEHIN", {"CHIENS", "NICHES"}, "S");
        // In this kind a letter typed alone is an answer in itself, reported as +S next to the
        // words. The three expected items are the letter and its two words, and all three are
        // needed for a full answer.
        QTest::newRow("n+1 letter and words") << n1 << "s chiens niches" << QStringList{"+S", "CHIENS", "NICHES"} << QStringList{}
                                              << QStringList{} << true;
        // CHIENS and NICHES both contain the added S, but finding them does not imply the letter:
        // +S stays missed until it is typed.
        QTest::newRow("n+1 words without the letter") << n1 << "chiens niches" << QStringList{"CHIENS", "NICHES"} << QStringList{"+S"}
                                                      << QStringList{} << false;
        QTest::newRow("n+1 wrong letter") << n1 << "s e" << QStringList{"+S"} << QStringList{"CHIENS", "NICHES"} << QStringList{"+E"} << false;
        const Question pivot = question(QuizKind::Pivots, "ARBRE", {"ARBRES", "MARBRE"}, {}, "M", "S");
        QTest::newRow("pivot hooks") << pivot << "m- -s" << QStringList{"M-", "-S"} << QStringList{} << QStringList{} << true;
        // A whole word is turned into the hook that makes it: MARBRE is M before ARBRE, so it
        // counts as M-, and ARBRES counts as -S. Both ways of answering give the same found list.
        QTest::newRow("pivot hooked words") << pivot << "Marbre ARBRES" << QStringList{"M-", "-S"} << QStringList{} << QStringList{} << true;
        // A bare s does not tell front from behind, so it is not matched with -S even though S is
        // right on that side. It is reported as typed, without a dash, and -S remains missed.
        QTest::newRow("pivot letter without its side") << pivot << "s m-" << QStringList{"M-"} << QStringList{"-S"} << QStringList{"S"} << false;
        Question longest = question(QuizKind::LongestWord, "ACEHINSXZ", {"CHIENS", "NICHES"});
        longest.bestLength = 6;
        // The exception to the usual rule for a full answer: CHIENS is still listed as missed, but
        // one word of the best length suffices.
        QTest::newRow("longest: one best word is enough") << longest << "niches" << QStringList{"NICHES"} << QStringList{"CHIENS"}
                                                          << QStringList{} << true;
        QTest::newRow("longest: a shorter word is not it") << longest << "chien" << QStringList{} << QStringList{"CHIENS", "NICHES"}
                                                           << QStringList{"CHIEN"} << false;
        const Question tour = question(QuizKind::Benjamins, "TOUR", {"CONTOUR", "VAUTOUR"});
        // The three front letters and the whole word are two ways to give the same answer. Both
        // come back in one form, front, dash, word, so con gives CON-TOUR and vautour gives
        // VAU-TOUR.
        QTest::newRow("benjamins as letters and as words") << tour << "con vautour" << QStringList{"CON-TOUR", "VAU-TOUR"}
                                                           << QStringList{} << QStringList{} << true;
        QTest::newRow("benjamins with their dash") << tour << "vau-tour con-" << QStringList{"VAU-TOUR", "CON-TOUR"} << QStringList{}
                                                   << QStringList{} << true;
        // The fixture holds RETOUR, but its front has two letters and this kind wants three. The
        // entry stays RE in the wrong list and is not joined to TOUR.
        QTest::newRow("benjamins: a shorter front is not one") << tour << "re con" << QStringList{"CON-TOUR"} << QStringList{"VAU-TOUR"}
                                                               << QStringList{"RE"} << false;
        const Question barre = hookedAnagrams("ABERR", {"ARBRE", "BARRE"}, {"M-ARBRE-S", "BARRE-S"});
        QTest::newRow("hooked anagrams, hooks in any order of sides") << barre << "barre-s m-arbre-s" << QStringList{"BARRE-S", "M-ARBRE-S"}
                                                                      << QStringList{} << QStringList{} << true;
        // The bare word is refused even though ARBRE is a right anagram: what is asked for is the
        // word together with its hooks, so M-ARBRE-S counts as missed.
        QTest::newRow("hooked anagrams: a word without its hooks") << barre << "arbre barre-s" << QStringList{"BARRE-S"}
                                                                   << QStringList{"M-ARBRE-S"} << QStringList{"ARBRE"} << false;
    }
    void answersAreChecked()
    {
        QFETCH(Question, q);
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        QFETCH(QStringList, missed);
        QFETCH(QStringList, wrong);
        QFETCH(bool, full);
        const CheckResult r = checkAnswer(q, typed);
        QCOMPARE(r.found, found);
        QCOMPARE(r.missed, missed);
        QCOMPARE(r.wrong, wrong);
        QCOMPARE(r.full, full);
    }

    // Each wrong answer lands in the group that says why; a repeat is shown, not counted wrong.
    void wrongAnswersAreGroupedByWhy_data()
    {
        QTest::addColumn<Question>("q");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("notWords");
        QTest::addColumn<QStringList>("notInDraw");
        QTest::addColumn<QStringList>("tooShort");
        QTest::addColumn<QStringList>("repeated");
        const Question chien = question(QuizKind::Anagrams, "CEHIN", {"CHIEN", "CHINE", "NICHE"});
        QTest::newRow("anagram: right letters, no word") << chien << "hcien" << QStringList{"HCIEN"} << QStringList{} << QStringList{}
                                                         << QStringList{};
        // CHIENS is in the fixture, yet it goes with the letters of another draw: six letters
        // cannot be an anagram of the five in CEHIN. Being a real word does not change the group.
        QTest::newRow("anagram: a letter too many or missing") << chien << "chiens chie" << QStringList{} << QStringList{"CHIENS", "CHIE"}
                                                               << QStringList{} << QStringList{};
        // CHIEN is typed three times but appears once among the repeats, because forms are
        // compared after case and accents are folded. HCIEN is in two lists: wrong for its first
        // typing, repeated for its second.
        QTest::newRow("typed twice, any case and accent") << chien << "chien Chien chïen hcien hcien" << QStringList{"HCIEN"} << QStringList{}
                                                          << QStringList{} << QStringList{"CHIEN", "HCIEN"};
        const Question n1 = question(QuizKind::NPlusOne, "CEHIN", {"CHIENS", "NICHES"}, "S");
        QTest::newRow("n+1: a letter that makes no word") << n1 << "e" << QStringList{"+E"} << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("n+1: the draw and one letter, no word") << n1 << "chienx" << QStringList{"CHIENX"} << QStringList{} << QStringList{}
                                                               << QStringList{};
        // CHIEN is exactly the draw, without the extra letter this kind asks for, so it is grouped
        // as not in the draw. NICHES is right and therefore appears in none of the groups.
        QTest::newRow("n+1: not the draw plus one") << n1 << "chien niches" << QStringList{} << QStringList{"CHIEN"} << QStringList{}
                                                    << QStringList{};
        const Question pivot = question(QuizKind::Pivots, "ARBRE", {"ARBRES", "MARBRE"}, {}, "M", "S");
        QTest::newRow("pivot: a hook that makes no word") << pivot << "x- -z" << QStringList{"X-", "-Z"} << QStringList{} << QStringList{}
                                                          << QStringList{};
        // The hook and the hooked word are one answer, so ARBRES after -s is a repeat, and it is
        // reported by the hook and not by the word typed.
        QTest::newRow("pivot: hooked word named by its hook") << pivot << "-s arbres" << QStringList{} << QStringList{} << QStringList{}
                                                              << QStringList{"-S"};
        // BARRE is a dictionary word and has the same letters as ARBRE, but it is not ARBRE with a
        // letter in front or behind.
        QTest::newRow("pivot: another word") << pivot << "barre" << QStringList{} << QStringList{"BARRE"} << QStringList{} << QStringList{};
        Question longest = question(QuizKind::LongestWord, "ACEHINSXZ", {"CHIENS", "NICHES"});
        longest.bestLength = 6;
        // Both words fit the draw and are in the dictionary, but they have five letters against a
        // best length of six. HCIEN in the next row fits the draw as well; only the dictionary
        // lookup sends it to another group.
        QTest::newRow("longest: a shorter word of the draw") << longest << "chien niche" << QStringList{} << QStringList{}
                                                             << QStringList{"CHIEN", "NICHE"} << QStringList{};
        QTest::newRow("longest: letters of the draw, no word") << longest << "hcien" << QStringList{"HCIEN"} << QStringList{} << QStringList{}
                                                               << QStringList{};
        // Letters are counted, not just looked for: CHICHE needs two C and two H, and ACEHINSXZ
        // has one of each.
        QTest::newRow("longest: a letter the draw has once, used twice") << longest << "chiche" << QStringList{} << QStringList{"CHICHE"}
                                                                         << QStringList{} << QStringList{};
    }
    void wrongAnswersAreGroupedByWhy()
    {
        QFETCH(Question, q);
        QFETCH(QString, typed);
        QFETCH(QStringList, notWords);
        QFETCH(QStringList, notInDraw);
        QFETCH(QStringList, tooShort);
        QFETCH(QStringList, repeated);
        const QStringList dictionary = fixtureWords;
        // The third argument tells the checker whether a word exists. Without it nothing in the
        // question would separate CHIEN, a shorter real word, from HCIEN when the longest word is
        // asked.
        const CheckResult r = checkAnswer(q, typed, [&](const QString &w) { return dictionary.contains(w); });
        QCOMPARE(r.notWords, notWords);
        QCOMPARE(r.notInDraw, notInDraw);
        QCOMPARE(r.tooShort, tooShort);
        QCOMPARE(r.repeated, repeated);
        // A wrong answer left out of the groups, or put in two of them, would upset this sum.
        // Repeats are not part of it: the row with CHIEN and HCIEN typed several times has two
        // repeats but only one wrong answer.
        QCOMPARE(r.wrong.size(), notWords.size() + notInDraw.size() + tooShort.size());
    }

    // Benjamins and hooked anagrams: a right word with hooks that are not its own is a group of
    // its own, apart from the words the dictionary lacks and the letters of another draw.
    void benjaminsAndHookedAnagramsGroupTheirWrongAnswers_data()
    {
        QTest::addColumn<Question>("q");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("wrongHooks");
        QTest::addColumn<QStringList>("notWords");
        QTest::addColumn<QStringList>("notInDraw");
        const Question aire = hookedAnagrams("AEIR", {"AIRE", "RAIE"}, {"CR-AIRE-S", "RAIE-S"});
        // Hook letters are compared as a set: r, c, c before the dash is the same as CR, and the
        // answer is reported in the question's own form, CR-AIRE-S.
        QTest::newRow("hooks typed in any order, twice") << aire << "rcc-aire-s" << QStringList{"CR-AIRE-S"} << QStringList{} << QStringList{}
                                                         << QStringList{};
        // All hooks of a side are needed. AIRE is right, but R is lacking in front, so the entry
        // goes to the wrong hooks as it was typed.
        QTest::newRow("a hook missing") << aire << "c-aire-s" << QStringList{} << QStringList{"C-AIRE-S"} << QStringList{} << QStringList{};
        QTest::newRow("hooks on the wrong side") << aire << "s-raie" << QStringList{} << QStringList{"S-RAIE"} << QStringList{}
                                                 << QStringList{};
        // IRAE has the letters of the draw but is not one of the question's words. That comes
        // before any look at its hooks: the S behind it does not move it to the wrong hooks.
        QTest::newRow("an anagram that is no word") << aire << "irae-s" << QStringList{} << QStringList{} << QStringList{"IRAE-S"}
                                                    << QStringList{};
        QTest::newRow("a word of other letters") << aire << "aires" << QStringList{} << QStringList{} << QStringList{} << QStringList{"AIRES"};
        const Question tour = question(QuizKind::Benjamins, "TOUR", {"CONTOUR", "VAUTOUR"});
        // Three letters have the right length for a front, so they are shown joined to the word,
        // as XYZ-TOUR, and counted as making no word. RETOUR and CONTOURS below are whole words
        // that do not have the required shape, and are shown unjoined.
        QTest::newRow("benjamin letters that make no word") << tour << "xyz" << QStringList{} << QStringList{} << QStringList{"XYZ-TOUR"}
                                                            << QStringList{};
        QTest::newRow("benjamin: a word not on the word") << tour << "retour contours" << QStringList{} << QStringList{} << QStringList{}
                                                          << QStringList{"RETOUR", "CONTOURS"};
    }
    void benjaminsAndHookedAnagramsGroupTheirWrongAnswers()
    {
        QFETCH(Question, q);
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        QFETCH(QStringList, wrongHooks);
        QFETCH(QStringList, notWords);
        QFETCH(QStringList, notInDraw);
        const CheckResult r = checkAnswer(q, typed);
        QCOMPARE(r.found, found);
        QCOMPARE(r.wrongHooks, wrongHooks);
        QCOMPARE(r.notWords, notWords);
        QCOMPARE(r.notInDraw, notInDraw);
        QCOMPARE(r.wrong.size(), wrongHooks.size() + notWords.size() + notInDraw.size());
        // Holds for the first row too, where nothing typed is wrong: RAIE-S is still missing
        // there.
        QVERIFY(!r.full);
    }

    // A key must carry both the kind and the prompt, since different kinds can share a prompt, as
    // all of them do here. The word list is left empty because reading a key back gives only those
    // two. Looping over the list of kinds covers a kind added to it later.
    void everyKindIsReadBackFromItsKey()
    {
        for (QuizKind kind : QuizKinds::all()) {
            const Question q = question(kind, "ABERR", {});
            QuizKind read = QuizKind::Anagrams;
            QString prompt;
            QVERIFY2(Question::parseKey(q.key(), read, prompt), qPrintable(q.key()));
            QCOMPARE(read, kind);
            QCOMPARE(prompt, QString("ABERR"));
            QVERIFY(!QuizKinds::title(kind).isEmpty());
        }
    }

    void eachWordOfTheAnswerComesWithItsHooks_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("shown");
        QTest::newRow("both sides") << "ARBRE" << "M-ARBRE-S";
        QTest::newRow("behind only") << "CHIEN" << "CHIEN-S";
        QTest::newRow("none") << "MARBRE" << "MARBRE";
        // The letters of one side are gathered and written together: CAIRE and RAIRE give CR in
        // front, AIRES gives S behind.
        QTest::newRow("several letters") << "AIRE" << "CR-AIRE-S";
        QTest::newRow("nine letters take no more") << "RATISSERA" << "RATISSERA";
    }
    void eachWordOfTheAnswerComesWithItsHooks()
    {
        QFETCH(QString, word);
        QFETCH(QString, shown);
        const QList<WordHooks> hooks = hooksOf(m_fixture->config(), {word});
        QCOMPARE(hooks.size(), 1);
        QCOMPARE(hooks.first().shown(), shown);
    }

    // The order of calls matters: answer, then mark if the player disagrees, then next. The first
    // answer finds 1 word of 3 and the second 2 of 2, hence 3 found of 5 expected. The mark raises
    // the count of full answers to 2 but adds no found words.
    void sessionKeepsTheScoreAndThePlayersMark()
    {
        QuizSession session({question(QuizKind::Anagrams, "CEHIN", {"CHIEN", "CHINE", "NICHE"}),
                             question(QuizKind::Anagrams, "ABERR", {"ARBRE", "BARRE"})});
        session.answer("chien");
        QVERIFY(!session.result().full);
        session.mark(true); // the player counts it right
        QVERIFY(session.next());
        session.answer("arbre barre");
        // Moving on from the last question returns false and is what finishes the session.
        QVERIFY(!session.next());
        QVERIFY(session.finished());
        QCOMPARE(session.answeredCount(), 2);
        QCOMPARE(session.fullCount(), 2);
        QCOMPARE(session.wordsFound(), 3);
        QCOMPARE(session.wordsExpected(), 5);
    }

    // A full answer moves a card up one box and a miss sends it to box 0; the wait is the interval
    // of the box it lands in, not the one it left. From box 3 a full answer leads to box 4 and 14
    // days.
    void cardBoxMoves_data()
    {
        QTest::addColumn<QList<int>>("intervals");
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("full");
        QTest::addColumn<int>("newBox");
        QTest::addColumn<int>("dueInDays");
        const QList<int> standard = CardBox::defaultIntervals();
        QTest::newRow("box 0 answered in full") << standard << 0 << true << 1 << 2;
        QTest::newRow("box 0 missed comes back tomorrow") << standard << 0 << false << 0 << 1;
        QTest::newRow("box 3 answered in full") << standard << 3 << true << 4 << 14;
        QTest::newRow("box 5 missed falls to 0") << standard << 5 << false << 0 << 1;
        // With no box above, the card stays in box 6 and waits its 60 days again. The top box is
        // the last position of the interval list, so the length of the list sets the number of
        // boxes.
        QTest::newRow("top box stays on top") << standard << 6 << true << 6 << 60;
        QTest::newRow("intervals changed by the player") << QList<int>{1, 3, 10} << 1 << true << 2 << 10;
    }
    void cardBoxMoves()
    {
        QFETCH(QList<int>, intervals);
        QFETCH(int, box);
        QFETCH(bool, full);
        QFETCH(int, newBox);
        QFETCH(int, dueInDays);
        const CardBox cardBox(intervals);
        ManualClock clock(QDateTime(QDate(2026, 3, 1), QTime(21, 30)));
        Card card = cardBox.added("anagrammes:CEHIN", clock.now());
        QCOMPARE(card.box, 0);
        QCOMPARE(card.due, clock.today()); // a new card is due at once
        // Puts the card straight into the box under test, without answering it up through the
        // lower ones.
        card.box = box;
        // Answering five days after the card fell due shows that the next wait counts from the day
        // of the answer and not from the old due date.
        clock.advanceDays(5);
        const Card after = cardBox.answered(card, full, clock.today());
        QCOMPARE(after.box, newBox);
        QCOMPARE(after.due, clock.today().addDays(dueInDays));
    }

    void aBacklogIsSpreadOverTheNextDays_data()
    {
        QTest::addColumn<int>("due");
        QTest::addColumn<int>("days");
        QTest::addColumn<QList<int>>("perDay"); // cards due on today, tomorrow, ...
        QTest::newRow("even") << 6 << 3 << QList<int>{2, 2, 2};
        // 7 cards over 3 days make 2 a day with 1 left over, and the remainder goes to the
        // earliest day: 3, 2, 2.
        QTest::newRow("the first days take the rest") << 7 << 3 << QList<int>{3, 2, 2};
        QTest::newRow("fewer cards than days") << 2 << 5 << QList<int>{1, 1};
        QTest::newRow("nothing due") << 0 << 4 << QList<int>{};
        QTest::newRow("no days") << 3 << 0 << QList<int>{};
    }
    void aBacklogIsSpreadOverTheNextDays()
    {
        QFETCH(int, due);
        QFETCH(int, days);
        QFETCH(QList<int>, perDay);
        const QDate today(2026, 3, 10);
        QList<Card> backlog;
        // Card i was due 10 - i days ago, so the backlog starts sorted from the oldest, with
        // rising keys to match. The boxes cycle through 0, 1 and 2, so that a spread that altered
        // them would show.
        for (int i = 0; i < due; ++i)
            backlog.append(Card{QString("anagrammes:%1").arg(QChar('A' + i)), i % 3, today.addDays(-10 + i), QDateTime()});
        const QList<Card> spread = CardBox::spread(backlog, today, days);
        QList<int> counted;
        for (const Card &c : spread) {
            const int day = int(today.daysTo(c.due));
            // Fills skipped days with 0, so a gap in the spread would fail the comparison. Days
            // after the last card add nothing: 2 cards over 5 days give 1, 1 and no trailing
            // zeros.
            while (counted.size() <= day)
                counted.append(0);
            ++counted[day];
        }
        QCOMPARE(counted, perDay);
        // The old due dates have been overwritten by now, so the keys are what proves the order:
        // they must rise strictly while the new dates may be equal.
        for (int i = 1; i < spread.size(); ++i) // the oldest due come first
            QVERIFY(spread.at(i - 1).due <= spread.at(i).due && spread.at(i).key > spread.at(i - 1).key);
        for (int i = 0; i < spread.size(); ++i)
            QCOMPARE(spread.at(i).box, backlog.at(i).box); // boxes stay
    }

    void ownListsAreRead_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("badLines");
        QTest::newRow("words and alphagrams, any case and accents") << QByteArray("chien\nEINRST\n  Étain  \n") << QStringList{"CHIEN", "EINRST", "ETAIN"}
                                                                    << QStringList{};
        QTest::newRow("several a line, blank lines and comments") << QByteArray("# mes mots\n\nchien, niche ; tenia\r\n")
                                                                  << QStringList{"CHIEN", "NICHE", "TENIA"} << QStringList{};
        QTest::newRow("each once") << QByteArray("chien\nCHIEN\n") << QStringList{"CHIEN"} << QStringList{};
        // One bad entry rejects its whole line: rue is not kept from the line with 12. Ten letters
        // are too many and one is too few. Lines are numbered from 1 and quoted as typed, so the
        // player can find them.
        QTest::newRow("bad lines named, the rest kept") << QByteArray("chien\n12 rue\nabcdefghij\nx\nau-dela\nniche")
                                                        << QStringList{"CHIEN", "NICHE"}
                                                        << QStringList{"ligne 2 : 12 rue", "ligne 3 : abcdefghij", "ligne 4 : x",
                                                                       "ligne 5 : au-dela"};
        QTest::newRow("orlavi-mots --json anagrammes")
            << QByteArray(R"({"compte":"2 anagrammes","lignes":["AEINT =","","ETAIN","TENIA"],"message":null,"saisie":"aeint"})")
            << QStringList{"ETAIN", "TENIA"} << QStringList{};
        // The word is taken from after the equals sign, and headings give nothing. A dash here
        // marks where a hook joins, so ARBRE-S is read as ARBRES, whereas in a plain list a dash
        // makes the line bad.
        QTest::newRow("orlavi-mots --json n1 and pivots")
            << QByteArray(R"({"lignes":["+S = CHIENS","    pivots ","---(derriere)---","    ARBRE-S","----(devant)----","  M-ARBRE"]})")
            << QStringList{"CHIENS", "ARBRES", "MARBRE"} << QStringList{};
        QTest::newRow("orlavi-mots --json with nothing") << QByteArray(R"({"lignes":null,"message":"Saisie vide"})") << QStringList{}
                                                         << QStringList{};
    }
    void ownListsAreRead()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, badLines);
        const OwnList::Reading r = OwnList::read(contents);
        QCOMPARE(r.entries, entries);
        QCOMPARE(r.badLines, badLines);
    }

    void anOwnListBecomesAnagramQuestions()
    {
        // A word and its alphagram ask one question; an alphagram of no word asks none.
        const QList<Question> quiz = OwnList::questions(m_fixture->config(), {"NICHE", "AEINT", "CEHIN", "XYZW", "MARBRE"});
        // Five entries leave three questions: NICHE and CEHIN share one, and XYZW has no word.
        // They keep the order in which their letters first appear in the list.
        QCOMPARE(quiz.size(), 3);
        QCOMPARE(quiz.at(0).prompt, QString("CEHIN"));
        // The list named only NICHE; the other two words come from the dictionary, since the
        // question asks for all anagrams.
        QCOMPARE(quiz.at(0).words, (QStringList{"CHIEN", "CHINE", "NICHE"}));
        QCOMPARE(quiz.at(1).words, (QStringList{"ETAIN", "TENIA"}));
        QCOMPARE(quiz.at(2).words, (QStringList{"MARBRE"}));
        // Export writes UTF-8, one word a line with a final line end, and keeps the accents that
        // reading folds. The escapes work in this literal because T is not a hexadecimal digit; a
        // letter from A to F there would be taken into the escape before it.
        QCOMPARE(OwnList::exportText({"CHIEN", "ÉTÉ"}), QByteArray("CHIEN\n\xc3\x89T\xc3\x89\n"));
    }

    // An empty list, a zero and a falling sequence are all refused. The constructor does not
    // report it: given 2, 1 it quietly uses the default intervals.
    void badIntervalsFallBackToTheDefaults()
    {
        QVERIFY(!CardBox::validIntervals({}));
        QVERIFY(!CardBox::validIntervals({1, 0, 4}));
        QVERIFY(!CardBox::validIntervals({1, 7, 4}));
        QCOMPARE(CardBox({2, 1}).intervals(), CardBox::defaultIntervals());
    }

    // Cards are ordered by due date, then by the time they were added; the box plays no part. The
    // list holds b before d although d was added first, so keeping the input order would not pass.
    void dueCardsComeOldestFirst()
    {
        const QDate today(2026, 3, 10);
        const QDateTime morning(QDate(2026, 3, 1), QTime(9, 0));
        const QList<Card> cards = {
            {"a", 2, today.addDays(1), morning},              // not yet
            {"b", 0, today, morning.addSecs(60)},             // today, added later
            {"c", 1, today.addDays(-3), morning.addSecs(120)}, // the oldest due
            {"d", 0, today, morning},                         // today, added first
        };
        QStringList keys;
        for (const Card &c : CardBox::due(cards, today))
            keys.append(c.key);
        QCOMPARE(keys, (QStringList{"c", "d", "b"}));
        QCOMPARE(CardBox::due(cards, today.addDays(1)).size(), 4);
    }

    void drawProbabilities_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<quint64>("ways");
        QTest::addColumn<double>("probability");
        // The bag's 100 letter tiles: A 9, B 2, E 15, I 8, K 1, N 6, R 6, S 6, T 6, ...
        QTest::newRow("one E") << "E" << quint64(15) << 15.0 / 100;
        QTest::newRow("two E") << "EE" << quint64(105) << 105.0 / 4950; // C(15,2) / C(100,2)
        // Different letters multiply their counts, 9 A by 2 B, while a repeated letter uses
        // combinations. The divisor counts all hands of that size: 4950 pairs, 161700 triples.
        QTest::newRow("A and B") << "AB" << quint64(18) << 18.0 / 4950;
        QTest::newRow("three E") << "EEE" << quint64(455) << 455.0 / 161700;
        QTest::newRow("AEINRST") << "AEINRST" << quint64(9 * 15 * 8 * 6 * 6 * 6 * 6) << 1399680.0 / 16007560800.0;
        // There is one K in the bag, so two cannot be chosen: the result is zero ways, not an
        // error.
        QTest::newRow("two K cannot be drawn") << "KK" << quint64(0) << 0.0;
    }
    void drawProbabilities()
    {
        QFETCH(QString, letters);
        QFETCH(quint64, ways);
        QFETCH(double, probability);
        QCOMPARE(quint64(TileBag::ways(letters)), ways);
        QCOMPARE(TileBag::probability(letters), probability);
    }

    // The caller keeps the drawn letters and passes them in, and what is left is worked out from
    // them. Once all 45 vowels are out, a further vowel draw gives a null character, while a
    // consonant can still be drawn.
    void tilesAreDrawnFromWhatIsLeftInTheBag()
    {
        QRandomGenerator random(7);
        QString drawn;
        for (int i = 0; i < 45; ++i) { // every vowel tile: A 9, E 15, I 8, O 6, U 6, Y 1
            const QChar c = TileBag::drawTile(true, drawn, random);
            QVERIFY(TileBag::isVowel(c));
            drawn += c;
        }
        QCOMPARE(TileBag::drawTile(true, drawn, random), QChar());
        // Holds for any seed: with the vowels used up, each must have come out exactly as often as
        // the bag holds it.
        for (QChar v : QStringLiteral("AEIOUY"))
            QCOMPARE(int(drawn.count(v)), TileBag::count(v));
        QVERIFY(!TileBag::isVowel(TileBag::drawTile(false, drawn, random)));
    }

    void quizQuestionsAlwaysHaveAnAnswerInTheDictionary_data()
    {
        QTest::addColumn<QuizKind>("kind");
        QTest::addColumn<int>("length");
        QTest::addColumn<QuizOrder>("order");
        QTest::newRow("anagrams of 5, by probability") << QuizKind::Anagrams << 5 << QuizOrder::Probability;
        QTest::newRow("anagrams of 7, at random") << QuizKind::Anagrams << 7 << QuizOrder::Random;
        QTest::newRow("n+1 of 6, by probability") << QuizKind::NPlusOne << 6 << QuizOrder::Probability;
        QTest::newRow("n+1 of 5, at random") << QuizKind::NPlusOne << 5 << QuizOrder::Random;
        QTest::newRow("pivots of 5, by probability") << QuizKind::Pivots << 5 << QuizOrder::Probability;
        QTest::newRow("pivots of 4, at random") << QuizKind::Pivots << 4 << QuizOrder::Random;
        QTest::newRow("benjamins of 4, by probability") << QuizKind::Benjamins << 4 << QuizOrder::Probability;
        QTest::newRow("benjamins of 4, at random") << QuizKind::Benjamins << 4 << QuizOrder::Random;
        QTest::newRow("hooked anagrams of 5, by probability") << QuizKind::HookedAnagrams << 5 << QuizOrder::Probability;
    }
    void quizQuestionsAlwaysHaveAnAnswerInTheDictionary()
    {
        QFETCH(QuizKind, kind);
        QFETCH(int, length);
        QFETCH(QuizOrder, order);
        QRandomGenerator random(42);
        const QuizBuilder builder(m_fixture->config());
        const QList<Question> quiz = builder.build({kind, length, 50, order}, random);
        QVERIFY(!quiz.isEmpty());
        const QuestionMaker maker(m_fixture->config());
        // Starts at the largest value so that the first question passes the comparison. Later ones
        // may tie with the one before but must not have more ways.
        std::uint64_t lastWays = UINT64_MAX;
        QSet<QString> prompts;
        for (const Question &q : quiz) {
            QVERIFY2(q.hasAnswer(), qPrintable(q.prompt));
            QVERIFY(!prompts.contains(q.prompt));
            prompts.insert(q.prompt);
            for (const QString &w : q.words)
                QVERIFY2(fixtureWords.contains(w), qPrintable(w));
            // The same answer as the program's search for that prompt.
            const Question searched = maker.make(kind, q.prompt);
            // The builder and the maker must agree: each question is made again from its prompt
            // alone and has to give the same words, added letters and hooks.
            QCOMPARE(q.words, searched.words);
            QCOMPARE(q.addedLetters, searched.addedLetters);
            QCOMPARE(q.hooked, searched.hooked);
            QVERIFY(q.rank >= 1);
            if (order == QuizOrder::Probability) {
                // The prompt has just been inserted and prompts are distinct, so the size of the
                // set is the position of this question counted from 1.
                QCOMPARE(q.rank, int(prompts.size())); // most probable first, ranked from 1
                QVERIFY(TileBag::ways(q.prompt) <= lastWays);
                lastWays = TileBag::ways(q.prompt);
            }
        }
    }

    // Probability is that of the prompt's letters. The three tied draws have 38880 ways each;
    // ABERR has only 9*2*15*15 = 4050, its two R counting as 15 pairs out of 6. Tied draws still
    // get separate ranks, 1 to 3.
    void probabilityOrderRanksTheDraws()
    {
        QRandomGenerator random(1);
        const QList<Question> quiz = QuizBuilder(m_fixture->config()).build({QuizKind::Anagrams, 5, 3, QuizOrder::Probability}, random);
        QCOMPARE(quiz.size(), 3);
        for (int i = 0; i < quiz.size(); ++i)
            QCOMPARE(quiz.at(i).rank, i + 1);
        // AEINT (ETAIN), AEIRS (RAIES) and AEIRT (TARIE) are equally probable (9*15*8*6*6 ways,
        // more than any other five letters of the fixture): the alphabetical order settles the tie.
        QCOMPARE(quiz.at(0).prompt, Letters::trie("ETAIN"));
        QCOMPARE(quiz.at(1).prompt, Letters::trie("RAIES"));
        QCOMPARE(quiz.at(2).prompt, Letters::trie("TARIE"));
    }

    void answersOfEachKindComeFromTheSearches()
    {
        const QuestionMaker maker(m_fixture->config());
        // TRAINE has exactly these six letters and is not in the answer: only words that use one
        // more letter count.
        const Question n1 = maker.nPlusOne("AEINRT");
        QCOMPARE(n1.addedLetters, QString("S"));
        QCOMPARE(n1.words, (QStringList{"ENTRAIS", "RATINES", "TRAINES"}));
        const Question pivot = maker.pivots("ARBRE");
        QCOMPARE(pivot.frontLetters, QString("M"));
        QCOMPARE(pivot.behindLetters, QString("S"));
        const Question longest = maker.longestWord("ACEHINSXZ");
        QCOMPARE(longest.bestLength, 6);
        QCOMPARE(longest.words, (QStringList{"CHIENS", "NICHES"}));
        // Three letters in front only: not RETOUR, ATOUR nor ALENTOUR.
        QCOMPARE(maker.benjamins("TOUR").words, (QStringList{"CONTOUR", "VAUTOUR"}));
        QVERIFY(!maker.benjamins("CHIEN").hasAnswer());
        const Question barre = maker.hookedAnagrams("ABERR");
        QCOMPARE(barre.words, (QStringList{"ARBRE", "BARRE"}));
        QCOMPARE(barre.hooked, (QStringList{"M-ARBRE-S", "BARRE-S"}));
        // When no word can be made the maker still returns a question, with a best length of 0 and
        // no answer, so callers have to ask hasAnswer.
        const Question none = maker.longestWord("KKWWXXYYZ");
        QCOMPARE(none.bestLength, 0);
        QVERIFY(!none.hasAnswer());
    }
};

// Runs the tests with a QCoreApplication and no display. The moc include after it is needed
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestStudyEngine)
#include "test_study_engine.moc"
