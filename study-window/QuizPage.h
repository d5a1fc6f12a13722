#pragma once

#include "dictionary/StoreConfig.h"
#include "study/QuizSession.h"

#include <QDateTime>
#include <QWidget>

class Clock;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRandomGenerator;
class QShortcut;
class QTextBrowser;
class QTimer;
class StudyProgress;

// One quiz being played, keyboard first: the draw in large letters, the answer typed below it,
// Enter to check and Enter again for the next question; the words found and missed after each
// answer; a timer bar for timed questions. Le mot le plus long starts with the draw: V for a
// vowel, C for a consonant, nine times.
class QuizPage : public QWidget
{
    Q_OBJECT
public:
    QuizPage(StoreConfig store, StudyProgress &progress, const Clock &clock, QRandomGenerator &random, QWidget *parent = nullptr);

    // Starts a quiz; timeLimitMs > 0 times each question.
    void start(QuizSession session, int timeLimitMs = 0);
    // Starts a quiz of le mot le plus long of `count` draws.
    void startLongestWord(int count, int timeLimitMs);
    const QuizSession &session() const { return m_session; }
    // Puts every question of the quiz in the card box (le mot le plus long: those drawn so far).
    void addAllToBox();

    static constexpr int DrawSize = 9; // letters of a draw of le mot le plus long

signals:
    void finished(); // after the last question

private:
    void showQuestion();
    void check();
    void next();
    void addToBox();
    void mark(bool right);
    void drawTile(bool vowel);
    void tick();
    void showResult(const CheckResult &result, bool timeUp);
    void updateScore();
    void updateControls(); // which controls work, from the state of the quiz
    QString promptText(const Question &q) const;

    StoreConfig m_store;
    StudyProgress &m_progress;
    const Clock &m_clock;
    QRandomGenerator &m_random;
    QuizSession m_session;
    bool m_drawing = false;  // le mot le plus long: tiles still to draw
    QString m_draw;
    int m_timeLimitMs = 0;
    QDateTime m_startedAt;

    QLabel *m_counter = nullptr;
    QLabel *m_drawLabel = nullptr;
    QLabel *m_rankLabel = nullptr;
    QLabel *m_hint = nullptr;
    QProgressBar *m_timerBar = nullptr;
    QLineEdit *m_answer = nullptr;
    QTextBrowser *m_result = nullptr;
    QLabel *m_score = nullptr;
    QPushButton *m_check = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_addToBox = nullptr;
    QPushButton *m_markRight = nullptr;
    QPushButton *m_markWrong = nullptr;
    QPushButton *m_vowel = nullptr;
    QPushButton *m_consonant = nullptr;
    QShortcut *m_vowelKey = nullptr;
    QShortcut *m_consonantKey = nullptr;
    QTimer *m_timer = nullptr;
};
