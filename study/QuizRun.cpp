/*
 * Runs a quiz from its first question to its summary: it times each question, has the session
 * judge the answer and passes the result on to the study progress. start() loads the questions;
 * submit() and expire() both end in check(), and next() moves on only once the current question is
 * answered. A longest-word question may begin with an empty prompt, which drawTile() replaces when
 * the draw is complete. The missed questions and words are worked out from the session's results
 * when asked for.
 */
#include "study/QuizRun.h"

#include "search/WordCheck.h"
#include "study/AnswerText.h"
#include "study/Clock.h"
#include "study/QuestionMaker.h"
#include "study/StudyProgress.h"
#include "study/TileBag.h"

#include <algorithm>

QuizRun::QuizRun(StoreConfig store, StudyProgress &progress, const Clock &clock, QRandomGenerator &random)
    : m_store(std::move(store)), m_progress(progress), m_clock(clock), m_random(random), m_stopwatch(clock)
{
}

QuizRun::LengthRange QuizRun::lengths(QuizKind kind)
{
    // The upper bounds leave room for the added letters: 8 + 1 for a hook and 6 + 3 for a benjamin
    // both come to 9, the longest length offered for anagrams.
    switch (kind) {
    case QuizKind::Anagrams: return {2, 9, 7};
    case QuizKind::NPlusOne: return {6, 7, 7};  // the draws of six and seven letters
    case QuizKind::Pivots: return {2, 8, 4};    // a hooked word still fits a table
    case QuizKind::LongestWord: return {DrawSize, DrawSize, DrawSize};
    case QuizKind::Benjamins: return {2, 6, 4};      // three letters more still fit a table
    case QuizKind::HookedAnagrams: return {2, 8, 7}; // a hooked anagram still fits a table
    }
    return {};
}

int QuizRun::usualSeconds(QuizKind kind)
{
    return kind == QuizKind::LongestWord ? 30 : 0;
}

void QuizRun::start(QList<Question> questions, int timeLimitMs, std::optional<QuizOptions> options)
{
    // Options are kept only in probability order, because check() uses them to report the rank
    // reached; a random quiz has no place to resume from.
    m_options = options && options->order == QuizOrder::Probability ? options : std::nullopt;
    m_session = QuizSession(std::move(questions));
    // hooks() caches by question index, and the same index in a new quiz is another question, so
    // the cache is dropped here.
    m_hooksOf = -1;
    m_timeLimitMs = std::max(0, timeLimitMs);
    m_stopwatch.setPaused(PlayerPause, false); // a new quiz starts running; the window and page stay as they are
    beginQuestion();
}

// The questions have a kind but no prompt or words yet, which is what drawing() looks for.
void QuizRun::startLongestWord(int count, int timeLimitMs)
{
    QList<Question> draws;
    for (int i = 0; i < count; ++i) {
        Question q;
        q.kind = QuizKind::LongestWord;
        draws.append(q);
    }
    start(draws, timeLimitMs, std::nullopt);
}

QList<Question> QuizRun::review() const
{
    QList<Question> questions;
    const QuestionMaker maker(m_store);
    // Answers are looked up afresh in the dictionary in use. A card whose key cannot be read, or
    // whose prompt has no answer there, is passed over but stays in the box.
    for (const Card &card : m_progress.due()) {
        QuizKind kind;
        QString prompt;
        if (!Question::parseKey(card.key, kind, prompt))
            continue;
        const Question q = maker.make(kind, prompt);
        if (q.hasAnswer())
            questions.append(q);
    }
    return questions;
}

void QuizRun::beginQuestion()
{
    m_draw.clear();
    m_skipAsked = false;
    m_timeUp = false;
    m_stopwatch.restart();
}

bool QuizRun::drawing() const
{
    return hasQuestion() && m_session.current().kind == QuizKind::LongestWord && m_session.current().prompt.isEmpty();
}

// Returns false when no draw is under way or no tile could be drawn. The last tile completes the
// draw: the question then gets its prompt and words, and drawing() becomes false.
bool QuizRun::drawTile(bool vowel)
{
    if (!drawing() || m_draw.size() >= DrawSize)
        return false;
    const QChar tile = TileBag::drawTile(vowel, m_draw, m_random);
    if (tile.isNull())
        return false;
    m_draw += tile;
    if (m_draw.size() == DrawSize) {
        try {
            m_session.replaceCurrent(QuestionMaker(m_store).longestWord(m_draw));
        } catch (...) {
            m_draw.clear(); // the player draws again once the store answers
            throw;
        }
        // The clock starts once the draw is on the table.
        m_stopwatch.restart();
    }
    return true;
}

void QuizRun::check(const QString &typed)
{
    // The session judges first, since the progress needs `full`. The key and rank read afterwards
    // still belong to this question because only next() moves on.
    const CheckResult &result = m_session.answer(typed, [this](const QString &word) { return WordCheck(m_store).isWord(word); });
    m_progress.record(m_session.current().key(), result.full);
    if (m_options && m_session.current().rank > 0)
        m_progress.finished(*m_options, m_session.current().rank);
}

QuizRun::Submitted QuizRun::submit(const QString &typed)
{
    if (!answering())
        return Submitted::Ignored;
    // Time is tested before the empty answer, so a late empty answer is checked at once instead of
    // asking whether to skip.
    if (m_timeLimitMs > 0 && timeUp()) {
        expire(typed);
        return Submitted::Checked;
    }
    // The first empty answer only asks for confirmation; a second one on the same question is
    // checked as it is. beginQuestion() resets the flag.
    if (AnswerText::answers(typed).isEmpty() && !m_skipAsked) {
        m_skipAsked = true;
        return Submitted::SkipAsked;
    }
    check(typed);
    return Submitted::Checked;
}

bool QuizRun::expire(const QString &typed)
{
    if (!answering() || !timeUp())
        return false;
    // Set before check() and kept until beginQuestion(), because timeUp() depends on answering()
    // and so cannot tell later how the question ended.
    m_timeUp = true;
    check(typed);
    return true;
}

bool QuizRun::mark(bool right)
{
    if (!hasQuestion() || !m_session.answered())
        return false;
    m_session.mark(right);
    // The last recorded answer is the current question's, as check() records it and next() has not
    // been called since; the session and the progress must change together.
    m_progress.correctLast(right);
    return true;
}

bool QuizRun::next()
{
    if (!hasQuestion() || !m_session.answered())
        return false;
    m_session.next();
    // Also runs after the last question, where the return value is false.
    beginQuestion();
    return hasQuestion();
}

qint64 QuizRun::elapsedMs() const
{
    return m_stopwatch.elapsedMs();
}

qint64 QuizRun::remainingMs() const
{
    // Without a time limit this is 0 as well, so use timeUp() to learn whether time has run out.
    return std::max<qint64>(0, m_timeLimitMs - elapsedMs());
}

bool QuizRun::timeUp() const
{
    return m_timeLimitMs > 0 && answering() && elapsedMs() >= m_timeLimitMs;
}

void QuizRun::setPaused(PauseReason reason, bool pause)
{
    m_stopwatch.setPaused(reason, pause);
}

const QList<WordHooks> &QuizRun::hooks()
{
    if (!hasQuestion() || !m_session.answered()) {
        static const QList<WordHooks> none;
        return none;
    }
    // The hooks are searched once per question, on the first call after it is answered; later
    // calls return the kept list.
    if (m_hooksOf != m_session.index()) {
        m_hooks = hooksOf(m_store, m_session.current().words);
        m_hooksOf = m_session.index();
    }
    return m_hooks;
}

QString QuizRun::wordsToFind() const
{
    if (!hasQuestion() || drawing())
        return QString();
    const qsizetype n = m_session.current().words.size();
    // French uses the singular for 0 as well as 1.
    return n < 2 ? QStringLiteral("%1 mot à trouver").arg(n) : QStringLiteral("%1 mots à trouver").arg(n);
}

QList<Question> QuizRun::missed() const
{
    QList<Question> out;
    for (int i = 0; i < m_session.size(); ++i) {
        const std::optional<CheckResult> &r = m_session.resultAt(i);
        if (r && !r->full)
            out.append(m_session.questions().at(i));
    }
    return out;
}

bool QuizRun::redoMissed()
{
    QList<Question> again = missed();
    if (again.isEmpty())
        return false;
    // missed() has already copied the questions, so start() can replace the session. No options
    // are passed, so redoing old ranks does not move the place where the probability quiz resumes.
    start(std::move(again), m_timeLimitMs, std::nullopt);
    return true;
}

QStringList QuizRun::missedWords() const
{
    QStringList out;
    for (int i = 0; i < m_session.size(); ++i) {
        const std::optional<CheckResult> &r = m_session.resultAt(i);
        if (!r || r->full)
            continue;
        for (const QString &word : m_session.questions().at(i).words) {
            // Only the words not found are listed, each once even if several questions share it:
            // with words A, B and C and only B found, A and C are added.
            if (!r->found.contains(word) && !out.contains(word))
                out.append(word);
        }
    }
    return out;
}

void QuizRun::addMissedToBox()
{
    for (const Question &q : missed())
        m_progress.add(q.key());
}

bool QuizRun::currentInBox() const
{
    return hasQuestion() && !drawing() && m_progress.inBox(m_session.current().key());
}

void QuizRun::addCurrentToBox()
{
    if (hasQuestion() && !drawing())
        m_progress.add(m_session.current().key());
}

void QuizRun::addAllToBox()
{
    for (const Question &q : m_session.questions()) {
        // A longest-word question not yet drawn has no prompt; its key would be "long:", which
        // parseKey() refuses.
        if (!q.prompt.isEmpty())
            m_progress.add(q.key());
    }
}
