/*
 * Runs a duplicate game turn by turn around a DuplicateGame, which holds the board, the draw and
 * the record. newGame() builds it and enters startTurn(); a turn ends in playTurn(), called by
 * Enter, the button or the clock; nextTurn() then starts another, until the game is finished and
 * gameOver() archives it. m_turnRunning is true between startTurn() and playTurn(), and the
 * handlers for typing, clicks and time do nothing outside that span. The sheet, the chart and the
 * summary are filled from the game's record.
 */
#include "study-window/DuplicatePage.h"

#include "board/LexiconPath.h"
#include "duplicate/DuplicateGame.h"
#include "duplicate/GameArchive.h"
#include "study-window/BoardView.h"
#include "study-window/DuplicateReview.h"
#include "study-window/DuplicateTexts.h"
#include "study-window/RackView.h"
#include "study-window/ScoreSheetDocument.h"
#include "study/Clock.h"
#include "study/ProgressError.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

constexpr int NextBestShown = 5;
// The tick sets how often the time is looked at, not how it is measured: the stopwatch does that,
// so a late tick loses no time.
constexpr int TimerTickMs = 200;

// Takes the board as it was before the move, so callers must keep a copy from before play().
QString moveText(const Move &move, const Board &before)
{
    return QString::fromStdString(move.coordinate() + ' ' + move.word(&before));
}

} // namespace

DuplicatePage::DuplicatePage(StoreConfig store, ProgressDatabase &db, const Clock &clock, QWidget *parent)
    : QWidget(parent), m_store(std::move(store)), m_db(db), m_clock(clock), m_stopwatch(clock)
{
    setObjectName(QStringLiteral("duplicatePage"));

    m_seed = new QSpinBox(this);
    m_seed->setObjectName(QStringLiteral("seedBox"));
    m_seed->setRange(0, 999999);
    // Starts with the last six digits of the current time in milliseconds, which always fit the
    // range 0 to 999999.
    m_seed->setValue(int(QDateTime::currentMSecsSinceEpoch() % 1000000));
    m_seed->setToolTip(QStringLiteral("La même graine donne la même partie."));
    m_joker = new QCheckBox(QStringLiteral("Partie &joker"), this);
    m_joker->setObjectName(QStringLiteral("jokerBox"));
    m_sevenOfEight = new QCheckBox(QStringLiteral("&7 sur 8"), this);
    m_sevenOfEight->setObjectName(QStringLiteral("sevenOfEightBox"));
    m_seconds = new QSpinBox(this);
    m_seconds->setObjectName(QStringLiteral("duplicateSecondsBox"));
    m_seconds->setRange(0, 900);
    m_seconds->setSingleStep(30);
    m_seconds->setValue(GameOptions::DefaultSecondsPerTurn);
    m_seconds->setSuffix(QStringLiteral(" s"));
    // Shown in place of the minimum, 0, which startTurn() and checkTime() take as no time limit.
    m_seconds->setSpecialValueText(QStringLiteral("sans limite"));
    m_newGame = new QPushButton(QStringLiteral("&Nouvelle partie"), this);
    m_newGame->setObjectName(QStringLiteral("newGameButton"));
    m_reviewGames = new QPushButton(QStringLiteral("Parties en&registrées…"), this);
    m_reviewGames->setObjectName(QStringLiteral("reviewGamesButton"));

    auto *options = new QHBoxLayout;
    auto *seedLabel = new QLabel(QStringLiteral("&Graine :"), this);
    seedLabel->setBuddy(m_seed);
    auto *secondsLabel = new QLabel(QStringLiteral("T&emps par coup :"), this);
    secondsLabel->setBuddy(m_seconds);
    options->addWidget(seedLabel);
    options->addWidget(m_seed);
    options->addWidget(m_joker);
    options->addWidget(m_sevenOfEight);
    options->addWidget(secondsLabel);
    options->addWidget(m_seconds);
    options->addWidget(m_newGame);
    options->addWidget(m_reviewGames);
    options->addStretch();

    m_board = new BoardView(this);
    m_rack = new RackView(this);
    m_turnLabel = new QLabel(this);
    m_turnLabel->setObjectName(QStringLiteral("turnLabel"));
    m_timerBar = new QProgressBar(this);
    m_timerBar->setObjectName(QStringLiteral("duplicateTimerBar"));
    m_timerBar->setTextVisible(true);
    m_move = new QLineEdit(this);
    m_move->setObjectName(QStringLiteral("moveField"));
    m_move->setPlaceholderText(QStringLiteral("H4 MOT ou 4H MOT ; un joker en minuscule"));
    m_move->setEnabled(false);
    auto *moveLabel = new QLabel(QStringLiteral("&Coup :"), this);
    moveLabel->setBuddy(m_move);
    m_moveCheck = new QLabel(this);
    m_moveCheck->setObjectName(QStringLiteral("moveCheck"));
    m_moveCheck->setWordWrap(true);
    m_play = new QPushButton(QStringLiteral("&Jouer"), this);
    m_play->setObjectName(QStringLiteral("playButton"));
    m_play->setEnabled(false);
    m_next = new QPushButton(QStringLiteral("Coup &suivant"), this);
    m_next->setObjectName(QStringLiteral("nextTurnButton"));
    m_next->setEnabled(false);
    m_next->setAutoDefault(true); // Entrée on it draws the next rack

    auto *moveRow = new QHBoxLayout;
    moveRow->addWidget(moveLabel);
    moveRow->addWidget(m_move, 1);
    moveRow->addWidget(m_play);
    moveRow->addWidget(m_next);
    auto *rackRow = new QHBoxLayout;
    rackRow->addWidget(m_rack);
    rackRow->addWidget(m_turnLabel, 1);

    auto *left = new QVBoxLayout;
    left->addWidget(m_board, 1);
    left->addLayout(rackRow);
    left->addWidget(m_timerBar);
    left->addLayout(moveRow);
    left->addWidget(m_moveCheck);

    m_answer = new QLabel(this);
    m_answer->setObjectName(QStringLiteral("answerLabel"));
    m_answer->setWordWrap(true);
    // Being rich text, this label needs move texts and error messages escaped before they are put
    // in it.
    m_answer->setTextFormat(Qt::RichText);
    m_answer->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_answer->setMinimumHeight(110);
    m_sheet = new QTableWidget(this);
    m_sheet->setObjectName(QStringLiteral("scoreSheet"));
    DuplicateTexts::setUpSheet(*m_sheet);
    // Keeps the keyboard focus out of the sheet, so that Tab goes between the fields and buttons.
    m_sheet->setFocusPolicy(Qt::NoFocus);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("gameSummary"));
    m_summary->setWordWrap(true);
    m_chart = new QChartView(this);
    m_chart->setObjectName(QStringLiteral("percentChart"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumHeight(150);
    m_print = new QPushButton(QStringLiteral("&Imprimer la feuille…"), this);
    m_print->setObjectName(QStringLiteral("printSheetButton"));
    m_pdf = new QPushButton(QStringLiteral("Feuille en P&DF…"), this);
    m_pdf->setObjectName(QStringLiteral("pdfSheetButton"));
    m_print->setEnabled(false);
    m_pdf->setEnabled(false);
    auto *sheetButtons = new QHBoxLayout;
    sheetButtons->addWidget(m_print);
    sheetButtons->addWidget(m_pdf);

    auto *right = new QVBoxLayout;
    right->addWidget(m_answer);
    right->addWidget(m_sheet, 2);
    right->addWidget(m_summary);
    right->addWidget(m_chart, 1);
    right->addLayout(sheetButtons);

    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(columns, 1);

    m_timer = new QTimer(this);
    m_timer->setInterval(TimerTickMs);
    connect(m_timer, &QTimer::timeout, this, &DuplicatePage::checkTime);
    connect(m_newGame, &QPushButton::clicked, this, &DuplicatePage::newGame);
    connect(m_reviewGames, &QPushButton::clicked, this, &DuplicatePage::openReview);
    // textEdited reports typing but not setText() or clear(), so code that fills the field itself
    // must call moveEdited().
    connect(m_move, &QLineEdit::textEdited, this, &DuplicatePage::moveEdited);
    connect(m_move, &QLineEdit::returnPressed, this, &DuplicatePage::playTurn);
    connect(m_play, &QPushButton::clicked, this, &DuplicatePage::playTurn);
    connect(m_next, &QPushButton::clicked, this, &DuplicatePage::nextTurn);
    connect(m_board, &BoardView::squareClicked, this, &DuplicatePage::squareClicked);
    connect(m_print, &QPushButton::clicked, this, &DuplicatePage::printSheet);
    connect(m_pdf, &QPushButton::clicked, this, &DuplicatePage::chooseSheetPdf);

    m_answer->setText(QStringLiteral("Choisissez une graine et lancez une <b>nouvelle partie</b> : à chaque coup, "
                                     "trouvez le meilleur coup avant la fin du temps."));
    // No game exists yet, so this draws empty axes.
    refreshChart();
}

// Defined here, where DuplicateGame is a complete type, as deleting the game held by m_game
// requires.
DuplicatePage::~DuplicatePage() = default;

// Opens the lexicon when it is first needed. The flag is set after a successful opening only, so a
// failure is shown and the next call tries again; callers must check m_lexiconOpen afterwards.
void DuplicatePage::openLexicon()
{
    if (m_lexiconOpen)
        return;
    try {
        m_lexicon = Lexicon::open(LexiconPath::besideStore(m_store).toStdString());
        m_lexiconOpen = true;
    } catch (const LexiconError &e) {
        m_answer->setText(QString::fromStdString(e.what()).toHtmlEscaped());
    }
}

// Returns null when the lexicon can't be opened. The window deletes itself on closing, so a caller
// must not keep the pointer beyond that.
DuplicateReview *DuplicatePage::openReview()
{
    openLexicon();
    if (!m_lexiconOpen)
        return nullptr;
    auto *review = new DuplicateReview(m_db, m_lexicon, this);
    review->setAttribute(Qt::WA_DeleteOnClose);
    review->resize(1000, 680);
    review->open();
    return review;
}

// Replaces the current game, if there is one, and clears what was shown of it. Archiving belongs
// to gameOver(), so a game left before its end is not saved.
void DuplicatePage::newGame()
{
    openLexicon();
    if (!m_lexiconOpen)
        return;
    GameOptions options;
    options.seed = std::uint64_t(m_seed->value());
    options.jokerGame = m_joker->isChecked();
    options.sevenOfEight = m_sevenOfEight->isChecked();
    options.secondsPerTurn = m_seconds->value();
    // From here on the options live in the game's record; changing the boxes during a game has no
    // effect on it.
    m_game = std::make_unique<DuplicateGame>(m_lexicon, options);
    m_sheet->setRowCount(0);
    m_summary->clear();
    m_answer->clear();
    m_print->setEnabled(false);
    m_pdf->setEnabled(false);
    // Called after m_game is replaced, so that the curve of the previous game disappears.
    refreshChart();
    m_board->setBoard(m_game->board(), {});
    startTurn();
}

// Shows the draw, empties the move field and starts the clock. The game is asked first whether it
// is finished, because there may be no turn to play, even right after newGame().
void DuplicatePage::startTurn()
{
    if (m_game->finished()) {
        gameOver();
        return;
    }
    const DrawRules::Draw &draw = m_game->draw();
    // The tiles kept and those newly drawn are sorted separately and stay two groups on the rack.
    m_rack->setRack(QString::fromStdString(DrawRules::sorted(draw.kept)), QString::fromStdString(DrawRules::sorted(draw.drawn)));
    QString turn = QStringLiteral("Coup %1 — tirage %2").arg(m_game->turn()).arg(QString::fromStdString(draw.text()));
    if (!draw.thrownBack.empty())
        turn += QStringLiteral(" (après %1 tirage(s) rejeté(s))").arg(draw.thrownBack.size());
    m_turnLabel->setText(turn);
    // Without this, a first click on the square used in the last turn would count as a second
    // click and turn the move vertical.
    m_mouseStart.reset();
    m_board->setStart(std::nullopt, Direction::Horizontal);
    m_move->clear();
    m_move->setEnabled(true);
    m_play->setEnabled(true);
    m_next->setEnabled(false);
    m_moveCheck->clear();
    // The time of the turn counts from here, once the rack is shown and the field is open.
    m_stopwatch.restart();
    m_turnRunning = true;
    const int limit = m_game->record().options.secondsPerTurn;
    m_timerBar->setVisible(limit > 0);
    // The bar counts in milliseconds: a limit of 120 s gives a range of 0 to 120000. Without a
    // limit the range would be 0 to 0, which Qt shows as a busy bar, but the bar is hidden then.
    m_timerBar->setRange(0, limit * 1000);
    m_timerBar->setValue(limit * 1000);
    m_timerBar->setFormat(QStringLiteral("%1 s").arg(limit));
    if (limit > 0)
        m_timer->start();
    m_move->setFocus();
}

qint64 DuplicatePage::elapsedMs() const
{
    return m_stopwatch.elapsedMs();
}

// The timer goes on ticking during a pause; checkTime() takes its time from the stopwatch, so
// nothing else has to be stopped.
void DuplicatePage::setPaused(QuizRun::PauseReason reason, bool pause)
{
    m_stopwatch.setPaused(reason, pause);
}

// Called at each tick: updates the countdown and plays the turn when no time is left.
void DuplicatePage::checkTime()
{
    if (!m_turnRunning || !m_game)
        return;
    const int limitMs = m_game->record().options.secondsPerTurn * 1000;
    // No limit was set, so the turn stays open until the player ends it.
    if (limitMs <= 0)
        return;
    // A tick usually comes a little after the limit; the remainder is held at 0, so the test for
    // the end is met and the bar stays in its range.
    const qint64 left = std::max<qint64>(0, limitMs - elapsedMs());
    m_timerBar->setValue(int(left));
    // Rounded up to whole seconds: 59001 ms shows 60 s and 1 ms still shows 1 s, so 0 s appears
    // when the time is really over.
    m_timerBar->setFormat(QStringLiteral("%1 s").arg((left + 999) / 1000));
    // Whatever stands in the field is played, an unfinished word or nothing included.
    if (left == 0)
        playTurn();
}

// Checks the text while it is typed. A legal move shows its points and its tiles on the board;
// otherwise the reason is shown and the tiles are taken off, so the board never keeps those of an
// earlier text.
void DuplicatePage::moveEdited()
{
    if (!m_turnRunning)
        return;
    const std::string text = m_move->text().toStdString();
    if (m_move->text().trimmed().isEmpty()) {
        m_moveCheck->clear();
        m_board->setPending({});
        return;
    }
    const PlayerMove checked = m_game->evaluate(text);
    if (checked.legal) {
        m_moveCheck->setText(DuplicateTexts::points(checked.score));
        m_board->setPending(checked.move.placements());
    } else {
        m_moveCheck->setText(QString::fromStdString(checked.reason));
        m_board->setPending({});
    }
}

void DuplicatePage::squareClicked(int row, int column)
{
    if (!m_turnRunning)
        return;
    // An empty m_mouseStart equals no square, so the first click of a turn gives a horizontal
    // move; repeated clicks on one square switch between the two directions.
    if (m_mouseStart == std::make_pair(row, column))
        m_mouseDirection = m_mouseDirection == Direction::Horizontal ? Direction::Vertical : Direction::Horizontal;
    else
        m_mouseDirection = Direction::Horizontal;
    m_mouseStart = std::make_pair(row, column);
    m_board->setStart(m_mouseStart, m_mouseDirection);
    // The order of letter and number tells the direction: row 7, column 3 gives H4 for a
    // horizontal move and 4H for a vertical one.
    const QString coordinate = m_mouseDirection == Direction::Horizontal
                                   ? QString(QChar('A' + row)) + QString::number(column + 1)
                                   : QString::number(column + 1) + QChar('A' + row);
    // Keeps what follows the first space, so the word stays when the start moves: from "H4 MOT", a
    // click elsewhere keeps "MOT".
    const QString word = m_move->text().section(QLatin1Char(' '), 1).trimmed();
    m_move->setText(coordinate + QLatin1Char(' ') + word);
    m_move->setFocus();
    m_move->end(false);
    // setText() does not emit textEdited, so the check is called by hand.
    moveEdited();
}

// Ends the turn: plays the text, then shows the top, the next best moves and the new sheet row.
// The text goes to the game without a check here, because the game judges it and records the
// result.
void DuplicatePage::playTurn()
{
    if (!m_turnRunning)
        return;
    // Cleared first, so that a tick or a second Enter coming after this finds the turn closed and
    // can't play it twice.
    m_turnRunning = false;
    m_timer->stop();
    // The board, the top and the next best moves are copied before play() moves the game on; the
    // answer below describes the position the player had.
    const Board before = m_game->board();
    const Move top = m_game->top();
    const std::vector<Move> nextBest = m_game->nextBest(NextBestShown);
    m_game->play(m_move->text().toStdString(), elapsedMs());
    // The tiles highlighted are those of the top, not the player's; setBoard() also removes the
    // pending ones.
    m_board->setBoard(m_game->board(), top.placements());
    m_board->setStart(std::nullopt, Direction::Horizontal);
    m_move->setEnabled(false);
    m_play->setEnabled(false);
    // Must follow play(), whose new turn is the last one in the record. It also comes before
    // gameOver(), which adds its lines to the summary written here.
    addSheetRow();
    refreshChart();
    m_print->setEnabled(true);
    m_pdf->setEnabled(true);

    const TurnRecord &turn = m_game->record().turns.back();
    QString answer = QStringLiteral("<p><b>Top : %1 — %2</b></p>").arg(moveText(top, before).toHtmlEscaped(), DuplicateTexts::points(top.score));
    answer += QStringLiteral("<p>%1</p>").arg(DuplicateTexts::playerLine(turn).toHtmlEscaped());
    if (!nextBest.empty()) {
        answer += QStringLiteral("<p>Les coups suivants :<br>");
        for (const Move &m : nextBest)
            answer += QStringLiteral("%1 &nbsp; %2<br>").arg(m.score).arg(moveText(m, before).toHtmlEscaped());
        answer += QStringLiteral("</p>");
    }
    m_answer->setText(answer);

    // The answer to the last turn is already on display and stays there when the game ends.
    if (m_game->finished()) {
        gameOver();
        return;
    }
    m_next->setEnabled(true);
    m_next->setDefault(true);
    m_next->setFocus();
}

void DuplicatePage::nextTurn()
{
    // The test for a null game stands before finished(), which would otherwise be called on
    // nothing.
    if (m_turnRunning || !m_game || m_game->finished())
        return;
    m_next->setDefault(false);
    startTurn();
}

void DuplicatePage::addSheetRow()
{
    DuplicateTexts::appendSheetRow(*m_sheet, m_game->record().turns.back());
    m_sheet->scrollToBottom();
    const GameRecord &r = m_game->record();
    // Written anew from the whole record at each turn, so nothing piles up.
    m_summary->setText(DuplicateTexts::summary(r));
}

// Closes the page for play and archives the record. It is reached from playTurn() after the last
// move, or from startTurn() when the game has no further turn.
void DuplicatePage::gameOver()
{
    m_turnRunning = false;
    m_timer->stop();
    m_move->setEnabled(false);
    m_play->setEnabled(false);
    m_next->setEnabled(false);
    m_timerBar->setVisible(false);
    m_moveCheck->clear();
    const GameRecord &record = m_game->record();
    m_turnLabel->setText(QString::fromStdString(record.endReason));
    m_rack->setRack({}, {});
    QString saved;
    // A failed save does not stop the ending: its message takes the place of the confirmation, and
    // the sheet can still be printed from the record in memory.
    try {
        const qint64 id = GameArchive::save(m_db, record, m_clock.now());
        saved = QStringLiteral("La partie est enregistrée dans votre progression.");
        emit gameSaved(id);
    } catch (const ProgressError &e) {
        saved = e.message();
    }
    // Added below the summary of the last turn, which stays readable.
    m_summary->setText(m_summary->text() + QStringLiteral("\n") + QString::fromStdString(record.endReason) + QStringLiteral("\n") + saved);
    m_newGame->setFocus();
}

// Builds a new chart from the record each time instead of extending the old one, so it serves an
// empty, a new and a running game alike.
void DuplicatePage::refreshChart()
{
    auto *chart = new QChart;
    chart->setTitle(QStringLiteral("Pourcentage du top par coup"));
    chart->legend()->hide();
    auto *series = new QLineSeries(chart);
    int turns = 0;
    if (m_game) {
        for (const TurnRecord &t : m_game->record().turns)
            series->append(t.number, t.percent());
        turns = int(m_game->record().turns.size());
    }
    chart->addSeries(series);
    auto *x = new QValueAxis;
    // With no turn or one turn, the axis still runs from 1 to 2, as it needs some width.
    x->setRange(1, std::max(turns, 2));
    x->setLabelFormat(QStringLiteral("%.0f"));
    x->setTickType(QValueAxis::TicksDynamic); // whole turns, about six of them
    x->setTickAnchor(1);
    // 6 turns give a step of 11 / 6 = 1; 20 turns give 25 / 6 = 4, with ticks at 1, 5, 9, 13 and
    // 17.
    x->setTickInterval(std::max(1, (turns + 5) / 6));
    auto *y = new QValueAxis;
    y->setRange(0, 100);
    y->setLabelFormat(QStringLiteral("%.0f %%"));
    y->setTickCount(3);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // An axis must belong to the chart before a series can be attached to it, hence the order.
    series->attachAxis(x);
    series->attachAxis(y);
    // setChart() takes ownership of the new chart and gives up the old one, which has to be
    // deleted here, after the exchange.
    QChart *old = m_chart->chart();
    m_chart->setChart(chart);
    delete old;
}

// Returns false when there is no game as well as when the file can't be written.
bool DuplicatePage::saveSheetPdf(const QString &path) const
{
    return m_game && ScoreSheetDocument::savePdf(m_game->record(), path);
}

void DuplicatePage::printSheet()
{
    if (!m_game)
        return;
    // The dialog writes the player's choices into this printer, which then prints the sheet with
    // them.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        ScoreSheetDocument::print(m_game->record(), printer);
}

void DuplicatePage::chooseSheetPdf()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Feuille de match en PDF"),
                                                      QStringLiteral("partie-duplicate.pdf"), QStringLiteral("PDF (*.pdf)"));
    // An empty path means that the dialog was cancelled, which is not reported as a failure.
    if (!path.isEmpty() && !saveSheetPdf(path))
        m_summary->setText(m_summary->text() + QStringLiteral("\nLe fichier %1 n'a pas pu être écrit.").arg(path));
}
