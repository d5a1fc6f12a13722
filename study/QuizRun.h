#pragma once

#include "dictionary/StoreConfig.h"
#include "study/PausableStopwatch.h"
#include "study/QuizBuilder.h"
#include "study/QuizSession.h"
#include "study/WordHooks.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class Clock;
class QRandomGenerator;
class StudyProgress;
struct Card;

// The rules of one quiz being played, apart from any window: answering and the player's own
// mark (each kept in the progress), the clock of timed questions with its pauses, the nine-tile
// draw of le mot le plus long, adding questions to the card box, and the review of the cards
// due. A window shows its state and forwards the player's keys to it.
class QuizRun
{
public:
    QuizRun(StoreConfig store, StudyProgress &progress, const Clock &clock, QRandomGenerator &random);

    static constexpr int DrawSize = 9; // letters of a draw of le mot le plus long

    // The lengths a quiz kind is played at, and the one offered first.
    struct LengthRange
    {
        int shortest = 0;
        int longest = 0;
        int usual = 0;
    };
    static LengthRange lengths(QuizKind kind);
    // The time offered first for each question of that kind, in seconds; 0 for none.
    static int usualSeconds(QuizKind kind);

    // Starts a quiz; timeLimitMs > 0 times each question. A quiz in probability order made with
    // `options` keeps where the player left off in its range of ranks.
    void start(QList<Question> questions, int timeLimitMs = 0, std::optional<QuizOptions> options = std::nullopt);
    // Le mot le plus long: `count` draws, each made by the player before it is answered.
    void startLongestWord(int count, int timeLimitMs);
    // The questions of the cards due today that the dictionary in use answers, oldest due first.
    // A failure of the store is a StoreError.
    QList<Question> review() const;

    const QuizSession &session() const { return m_session; }
    bool hasQuestion() const { return m_session.size() > 0 && !m_session.finished(); }
    // Started and not over: starting another quiz would drop questions (the last one answered,
    // nothing is left to drop).
    bool running() const { return hasQuestion() && !(m_session.index() == m_session.size() - 1 && m_session.answered()); }
    bool drawing() const; // the current draw still lacks tiles
    bool answering() const { return hasQuestion() && !drawing() && !m_session.answered(); }
    const QString &draw() const { return m_draw; }

    // One tile drawn (a vowel or a consonant); when the draw is full, its question is made.
    // False when nothing was drawn. A failure of the store is a StoreError, and the draw starts over.
    bool drawTile(bool vowel);

    enum class Submitted {
        Checked,   // the answer was checked and kept
        SkipAsked, // nothing typed: the player is asked once whether to pass the question
        Ignored,   // no question waits for an answer
    };
    // The player's Entrée: nothing typed is not an answer until asked once; typed again empty, the
    // question is passed (answered with nothing). A ProgressError leaves the answer checked.
    Submitted submit(const QString &typed);
    bool skipAsked() const { return m_skipAsked; }
    // The timer's check: once time is up, what is typed is the answer. True when it was taken.
    bool expire(const QString &typed);
    bool answeredAfterTime() const { return m_timeUp; }
    // The player's own mark of the last answer: right or wrong whatever was typed.
    bool mark(bool right);
    // To the next question once this one is answered; false when it did not move to another.
    bool next();

    int timeLimitMs() const { return m_timeLimitMs; }
    qint64 remainingMs() const; // of the current question; never below 0
    bool timeUp() const;

    // Reasons to stop the clock of a timed question; it runs again once none is left.
    enum PauseReason { PlayerPause = 1, WindowInactive = 2, OtherPage = 4 };
    void setPaused(PauseReason reason, bool paused);
    bool paused() const { return m_stopwatch.paused(); }
    bool pausedBy(PauseReason reason) const { return m_stopwatch.pausedBy(reason); }

    // The words of the current question's answer with their hooks, once it is answered (asked of
    // the dictionary once per question). A failure of the store is a StoreError.
    const QList<WordHooks> &hooks();
    // "1 mot à trouver", "3 mots à trouver": the words of the current question's answer.
    QString wordsToFind() const;

    // The questions answered, but not in full, in the order asked: the recap of a quiz.
    QList<Question> missed() const;
    // A quiz of just those, on the same clock; false when there is none.
    bool redoMissed();
    void addMissedToBox();
    // The words of the missed questions that the player did not give, in the order asked.
    QStringList missedWords() const;

    bool currentInBox() const;
    void addCurrentToBox();
    void addAllToBox(); // le mot le plus long: the draws made so far

private:
    void beginQuestion();
    void check(const QString &typed);
    qint64 elapsedMs() const;

    StoreConfig m_store;
    StudyProgress &m_progress;
    const Clock &m_clock;
    QRandomGenerator &m_random;
    QuizSession m_session;
    QString m_draw;
    int m_timeLimitMs = 0;
    PausableStopwatch m_stopwatch;
    bool m_skipAsked = false;
    bool m_timeUp = false;
    std::optional<QuizOptions> m_options;
    QList<WordHooks> m_hooks;
    int m_hooksOf = -1; // the question they belong to
};
