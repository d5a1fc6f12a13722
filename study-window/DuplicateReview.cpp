/*
 * Lists the games kept in the progress database and lets one be walked through turn by turn.
 * refreshGames fills the list and m_ids side by side; openGame turns a row into an id, loads that
 * record into m_review and fills the score sheet; showTurn then draws one turn of it. m_turn is
 * the turn in view, or -1 when there is none. The step buttons and the score sheet both lead to
 * showTurn, which moves the sheet's row in turn. A game that cannot be read is reported as text in
 * the dialog.
 */
#include "study-window/DuplicateReview.h"

#include "duplicate/DrawRules.h"
#include "duplicate/GameArchive.h"
#include "duplicate/GameRecordJson.h"
#include "duplicate/GameReview.h"
#include "study-window/BoardView.h"
#include "study-window/DuplicateTexts.h"
#include "study-window/RackView.h"
#include "study/ProgressDatabase.h"
#include "study/ProgressError.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The list is filled last, since refreshGames writes to widgets built and laid out above it. The
// database and the lexicon are kept as references, so both must outlive the dialog.
DuplicateReview::DuplicateReview(const ProgressDatabase &db, const Lexicon &lexicon, QWidget *parent)
    : QDialog(parent), m_db(db), m_lexicon(lexicon)
{
    setObjectName(QStringLiteral("duplicateReview"));
    setWindowTitle(QStringLiteral("Parties enregistrées"));

    m_games = new QTableWidget(0, 6, this);
    m_games->setObjectName(QStringLiteral("savedGamesList"));
    m_games->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Graine"), QStringLiteral("Variante"),
                                        QStringLiteral("Total"), QStringLiteral("Tops"), QStringLiteral("%")});
    m_games->verticalHeader()->hide();
    m_games->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_games->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_games->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_games->setSelectionMode(QAbstractItemView::SingleSelection);
    m_games->setTabKeyNavigation(false);
    auto *gamesLabel = new QLabel(QStringLiteral("&Parties :"), this);
    gamesLabel->setBuddy(m_games);
    m_open = new QPushButton(QStringLiteral("&Ouvrir"), this);
    m_open->setObjectName(QStringLiteral("openGameButton"));
    // In a QDialog an auto-default button can be pressed by Entrée while the focus is elsewhere.
    // With this off for the buttons here, the key is left to the tables, where it activates the
    // current row.
    m_open->setAutoDefault(false);

    m_board = new BoardView(this);
    m_board->setObjectName(QStringLiteral("reviewBoard"));
    m_rack = new RackView(this);
    m_rack->setObjectName(QStringLiteral("reviewRack"));
    m_turnLabel = new QLabel(this);
    m_turnLabel->setObjectName(QStringLiteral("reviewTurnLabel"));
    m_detail = new QLabel(this);
    m_detail->setObjectName(QStringLiteral("reviewDetail"));
    m_detail->setWordWrap(true);
    m_detail->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_detail->setMinimumHeight(70);
    m_previous = new QPushButton(QStringLiteral("Coup p&récédent"), this);
    m_previous->setObjectName(QStringLiteral("previousTurnButton"));
    m_following = new QPushButton(QStringLiteral("Coup s&uivant"), this);
    m_following->setObjectName(QStringLiteral("followingTurnButton"));
    for (QPushButton *b : {m_previous, m_following}) {
        b->setAutoDefault(false);
        // No game is open yet; showTurn enables each button when there is a turn on its side.
        b->setEnabled(false);
    }
    m_sheet = new QTableWidget(this);
    m_sheet->setObjectName(QStringLiteral("reviewSheet"));
    DuplicateTexts::setUpSheet(*m_sheet);
    m_sheet->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sheet->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sheet->setTabKeyNavigation(false);
    auto *sheetLabel = new QLabel(QStringLiteral("Feuille de &marque :"), this);
    sheetLabel->setBuddy(m_sheet);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("reviewSummary"));
    m_summary->setWordWrap(true);
    auto *close = new QDialogButtonBox(this);
    close->addButton(QStringLiteral("&Fermer"), QDialogButtonBox::RejectRole)->setAutoDefault(false);

    auto *steps = new QHBoxLayout;
    steps->addWidget(m_previous);
    steps->addWidget(m_following);
    steps->addStretch();
    auto *rackRow = new QHBoxLayout;
    rackRow->addWidget(m_rack);
    rackRow->addWidget(m_turnLabel, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(m_board, 1);
    left->addLayout(rackRow);
    left->addWidget(m_detail);
    left->addLayout(steps);
    auto *right = new QVBoxLayout;
    right->addWidget(gamesLabel);
    right->addWidget(m_games, 1);
    right->addWidget(m_open, 0, Qt::AlignLeft);
    right->addWidget(sheetLabel);
    right->addWidget(m_sheet, 2);
    right->addWidget(m_summary);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(close);

    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_open, &QPushButton::clicked, this, &DuplicateReview::openSelected);
    connect(m_games, &QTableWidget::activated, this, &DuplicateReview::openSelected);
    // showTurn ignores an index outside the game, so a step either way needs no check here.
    connect(m_previous, &QPushButton::clicked, this, [this] { showTurn(m_turn - 1); });
    connect(m_following, &QPushButton::clicked, this, [this] { showTurn(m_turn + 1); });
    // Moving in the sheet shows that row's turn. Row -1 means that no cell is current, as when the
    // sheet is emptied. A row equal to m_turn is showTurn's own setCurrentCell coming back, and
    // answering it would draw the same turn twice.
    connect(m_sheet, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0 && row != m_turn)
            showTurn(row);
    });

    refreshGames();
}

DuplicateReview::~DuplicateReview() = default;

void DuplicateReview::refreshGames()
{
    // Rows and ids are cleared together and filled together: row n of the table is the game
    // m_ids[n], and openGame relies on that.
    m_games->setRowCount(0);
    m_ids.clear();
    QList<ProgressDatabase::SavedGame> games;
    try {
        games = m_db.games();
    } catch (const ProgressError &e) {
        m_detail->setText(e.message());
        return;
    }
    const QLocale french(QLocale::French, QLocale::France);
    for (const ProgressDatabase::SavedGame &g : games) {
        QString variant;
        // The variant comes from the game's own record, so each one is opened here. A record that
        // fails keeps its row with a mark in this column, and the games after it are still listed.
        try {
            variant = DuplicateTexts::variant(GameArchive::open(m_db, g.id).options);
        } catch (const GameRecordJson::Error &) {
            variant = QStringLiteral("illisible");
        } catch (const ProgressError &) {
            variant = QStringLiteral("illisible");
        }
        // A game whose tops add up to nothing gives 0 instead of a division by zero. 312 points
        // against 540 give 57.8, shown as 58 %.
        const double percent = g.topTotal > 0 ? 100.0 * g.playerTotal / g.topTotal : 0.0;
        const QStringList cells = {french.toString(g.playedAt, QStringLiteral("dd/MM/yyyy HH:mm")), g.seed, variant,
                                   QString::number(g.playerTotal), QString::number(g.topTotal), DuplicateTexts::percent(percent)};
        const int row = m_games->rowCount();
        m_games->insertRow(row);
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells.at(c));
            // The cells from column 3 on are numbers and are set to the right, so that their
            // digits line up.
            if (c >= 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_games->setItem(row, c, item);
        }
        m_ids.append(g.id);
    }
    if (m_ids.isEmpty()) {
        m_detail->setText(QStringLiteral("Aucune partie enregistrée : une partie finie est gardée dans votre progression."));
    } else {
        // The first row is made current so that Entrée or the button can open it at once.
        m_games->setCurrentCell(0, 0);
        m_detail->setText(QStringLiteral("Choisissez une partie et ouvrez-la (Entrée) pour la revoir coup par coup."));
    }
    m_open->setEnabled(!m_ids.isEmpty());
    m_games->setFocus();
}

void DuplicateReview::openSelected()
{
    // After a successful opening the focus goes to the sheet, where the arrows step through the
    // turns. On failure it stays where it was.
    if (openGame(m_games->currentRow()))
        m_sheet->setFocus();
}

bool DuplicateReview::openGame(int row)
{
    // The current row is -1 when nothing is selected. Such a row changes nothing, and a game
    // already open stays in view.
    if (row < 0 || row >= m_ids.size())
        return false;
    try {
        // If this throws, the assignment is not made and m_review still holds the game opened
        // before. Both handlers therefore drop it, and the null pointer marks the failure further
        // down.
        m_review = std::make_unique<GameReview>(m_lexicon, GameArchive::open(m_db, m_ids.at(row)));
    } catch (const GameRecordJson::Error &e) {
        m_review.reset();
        m_detail->setText(QString::fromStdString(e.what()));
    } catch (const ProgressError &e) {
        m_review.reset();
        m_detail->setText(e.message());
    }
    // No turn is in view until showTurn sets one, so currentTurn gives -1 after a failure or for a
    // game without turns.
    m_turn = -1;
    m_sheet->setRowCount(0);
    m_summary->clear();
    // m_detail is left alone here because it already holds the reason set by the handler.
    if (!m_review) {
        m_turnLabel->clear();
        m_rack->setRack({}, {});
        m_previous->setEnabled(false);
        m_following->setEnabled(false);
        return false;
    }
    const GameRecord &record = m_review->record();
    for (const TurnRecord &t : record.turns)
        DuplicateTexts::appendSheetRow(*m_sheet, t);
    // The reason for the end goes on a second line, which is left out when the record has none.
    m_summary->setText(DuplicateTexts::summary(record) + (record.endReason.empty() ? QString() : QStringLiteral("\n") + QString::fromStdString(record.endReason)));
    // Without turns there is no step to draw. The board is shown empty and the game still counts
    // as opened.
    if (m_review->turns() == 0) {
        m_board->setBoard(Board(), {});
        m_detail->setText(QStringLiteral("Cette partie n'a aucun coup."));
        return true;
    }
    showTurn(0);
    return true;
}

void DuplicateReview::showTurn(int index)
{
    if (!m_review || index < 0 || index >= int(m_review->turns()))
        return;
    // Set before the sheet's row is moved below: the signal sent by that move compares its row
    // with m_turn and stops there.
    m_turn = index;
    const TurnRecord &t = m_review->turn(std::size_t(index));
    const GameReview::Step &step = m_review->step(std::size_t(index));
    // The board is the one before the turn, and the top is given separately as pending, so it is
    // not part of the position.
    m_board->setBoard(step.before, {});
    m_board->setPending(step.top);
    // Kept and newly drawn letters are sorted apart and passed as two groups, not as one mixed
    // rack.
    m_rack->setRack(QString::fromStdString(DrawRules::sorted(t.kept)), QString::fromStdString(DrawRules::sorted(t.drawn)));
    m_turnLabel->setText(QStringLiteral("Coup %1 sur %2 — tirage %3").arg(t.number).arg(m_review->turns()).arg(QString::fromStdString(t.rackText())));
    QStringList lines;
    lines << DuplicateTexts::playerLine(t);
    lines << QStringLiteral("Top : %1 %2 — %3")
                 .arg(QString::fromStdString(t.topCoordinate), QString::fromStdString(t.topWord), DuplicateTexts::points(t.topScore));
    // Rounded to the nearest second: 12499 ms gives 12 s and 12500 ms gives 13 s. A time of 0
    // leaves the line out.
    if (t.timeUsedMs > 0)
        lines << QStringLiteral("Temps pris : %1 s").arg((t.timeUsedMs + 500) / 1000);
    m_detail->setText(lines.join(QLatin1Char('\n')));
    // In a game of 12 turns, index 0 leaves only the following button on and index 11 only the
    // previous one. A single turn puts both off.
    m_previous->setEnabled(index > 0);
    m_following->setEnabled(index + 1 < int(m_review->turns()));
    // Brings the sheet along when the turn was chosen with a button. When it was chosen in the
    // sheet, the row already matches.
    if (m_sheet->currentRow() != index)
        m_sheet->setCurrentCell(index, 0);
}
