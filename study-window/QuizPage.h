#pragma once

#include "dictionary/StoreConfig.h"
#include "study/Question.h"
#include "study/QuizRun.h"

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
// answer; a timer bar for timed questions, with a pause key. Le mot le plus long starts with the
// draw: V for a vowel, C for a consonant, nine times. The rules are the QuizRun's; the page
// shows its state and hands it the keys.
class QuizPage : public QWidget
{
    Q_OBJECT
public:
    QuizPage(StoreConfig store, StudyProgress &progress, const Clock &clock, QRandomGenerator &random, QWidget *parent = nullptr);

    // Starts a quiz; timeLimitMs > 0 times each question.
    void start(QList<Question> questions, int timeLimitMs = 0, std::optional<QuizOptions> options = std::nullopt);
    // Starts a quiz of le mot le plus long of `count` draws.
    void startLongestWord(int count, int timeLimitMs);
    const QuizSession &session() const { return m_run.session(); }
    const QuizRun &run() const { return m_run; }
    // Puts every question of the quiz in the card box (le mot le plus long: those drawn so far).
    void addAllToBox();
    // Whether each question shows how many words its answer has ("3 mots à trouver").
    void setShowWordCount(bool show) { m_showWordCount = show; }
    // Stops the clock for a reason outside the page (the window left, another tab shown).
    void setPaused(QuizRun::PauseReason reason, bool paused);

    static constexpr int DrawSize = QuizRun::DrawSize;

signals:
    void finished();    // after the last question
    void answeredOne(); // an answer was taken

private:
    void showQuestion();
    void check();
    void answered(); // shows the verdict of the answer just taken
    void next();
    void addToBox();
    void mark(bool right);
    void drawTile(bool vowel);
    void tick();
    void togglePause();
    // The clock stands: only a timed question stops for a pause.
    bool halted() const { return m_run.paused() && m_run.timeLimitMs() > 0; }
    void showRecap();
    void redoMissed();
    void addMissedToBox();
    void showPause();
    void showResult(const CheckResult &result, bool timeUp);
    void updateScore();
    void updateControls(); // which controls work, from the state of the quiz
    QString promptText(const Question &q) const;

    QuizRun m_run;

    QLabel *m_counter = nullptr;
    QLabel *m_drawLabel = nullptr;
    QLabel *m_rankLabel = nullptr;
    QLabel *m_toFind = nullptr;
    bool m_showWordCount = false;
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
    QPushButton *m_pause = nullptr;
    QPushButton *m_redoMissed = nullptr;
    QPushButton *m_missedToBox = nullptr;
    QPushButton *m_vowel = nullptr;
    QPushButton *m_consonant = nullptr;
    QShortcut *m_vowelKey = nullptr;
    QShortcut *m_consonantKey = nullptr;
    QTimer *m_timer = nullptr;
};
