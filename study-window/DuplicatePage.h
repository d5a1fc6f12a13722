#pragma once

#include "board/Lexicon.h"
#include "board/Move.h"
#include "dictionary/StoreConfig.h"
#include "study/PausableStopwatch.h"
#include "study/QuizRun.h"

#include <QDateTime>
#include <QWidget>
#include <memory>
#include <optional>

class BoardView;
class Clock;
class DuplicateGame;
class DuplicateReview;
class ProgressDatabase;
class QChartView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;
class RackView;

// The duplicate page: a seeded game played turn by turn against the top. Keyboard first: the
// move is typed in the field ("H4 MOT", small letters for jokers) and checked as it is typed;
// Entrée plays it, Entrée again draws the next rack. A move may also be started with the mouse.
class DuplicatePage : public QWidget
{
    Q_OBJECT
public:
    DuplicatePage(StoreConfig store, ProgressDatabase &db, const Clock &clock, QWidget *parent = nullptr);
    ~DuplicatePage() override;

    void newGame();
    const DuplicateGame *game() const { return m_game.get(); }
    // Ends the turn when its time is up; the page's timer calls it several times a second.
    void checkTime();
    // The turn's clock stands while any reason holds (another tab shown, the window left), as
    // the quiz's does, and runs on from where it stood once none is left.
    void setPaused(QuizRun::PauseReason reason, bool paused);
    bool paused() const { return m_stopwatch.paused(); }
    // The finished or running game's score sheet as a PDF; false when it cannot be written.
    bool saveSheetPdf(const QString &path) const;
    // The saved games, to reopen one and look at it turn by turn; null when the lexicon is missing.
    DuplicateReview *openReview();

signals:
    void gameSaved(qint64 id);

private:
    void openLexicon();
    void startTurn();
    void moveEdited();
    void playTurn();
    void nextTurn();
    void squareClicked(int row, int column);
    void showAnswer(const Move &top, const std::vector<Move> &nextBest);
    void addSheetRow();
    void gameOver();
    void refreshChart();
    void printSheet();
    void chooseSheetPdf();
    qint64 elapsedMs() const;

    StoreConfig m_store;
    ProgressDatabase &m_db;
    const Clock &m_clock;
    Lexicon m_lexicon;
    bool m_lexiconOpen = false;
    std::unique_ptr<DuplicateGame> m_game;
    bool m_turnRunning = false;
    PausableStopwatch m_stopwatch;
    std::optional<std::pair<int, int>> m_mouseStart;
    Direction m_mouseDirection = Direction::Horizontal;

    QSpinBox *m_seed = nullptr;
    QCheckBox *m_joker = nullptr;
    QCheckBox *m_sevenOfEight = nullptr;
    QSpinBox *m_seconds = nullptr;
    QPushButton *m_newGame = nullptr;
    QPushButton *m_reviewGames = nullptr;
    BoardView *m_board = nullptr;
    RackView *m_rack = nullptr;
    QLabel *m_turnLabel = nullptr;
    QProgressBar *m_timerBar = nullptr;
    QLineEdit *m_move = nullptr;
    QLabel *m_moveCheck = nullptr;
    QPushButton *m_play = nullptr;
    QPushButton *m_next = nullptr;
    QLabel *m_answer = nullptr;
    QTableWidget *m_sheet = nullptr;
    QLabel *m_summary = nullptr;
    QChartView *m_chart = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_pdf = nullptr;
    QTimer *m_timer = nullptr;
};
