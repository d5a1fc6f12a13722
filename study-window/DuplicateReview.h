#pragma once

#include <QDialog>
#include <QList>
#include <memory>

class BoardView;
class GameReview;
class Lexicon;
class ProgressDatabase;
class QLabel;
class QPushButton;
class QTableWidget;
class RackView;

// The saved duplicate games, newest first (date, seed, variant, total against the tops,
// percentage); one of them opened and looked at turn by turn: the board as it stood before the
// turn with the top's squares in a lighter colour, the rack, the player's move and score, the top
// and the percentage. Keyboard first: Entrée on a game opens it, the arrows in its score sheet or
// Précédent / Suivant step through its turns.
class DuplicateReview : public QDialog
{
    Q_OBJECT
public:
    DuplicateReview(const ProgressDatabase &db, const Lexicon &lexicon, QWidget *parent = nullptr);
    ~DuplicateReview() override;

    void refreshGames();
    // Opens the game of that row of the list; false when it cannot be read (the reason is shown).
    bool openGame(int row);
    void showTurn(int index);
    const GameReview *review() const { return m_review.get(); }
    int currentTurn() const { return m_turn; }

private:
    void openSelected();

    const ProgressDatabase &m_db;
    const Lexicon &m_lexicon;
    QList<qint64> m_ids;
    std::unique_ptr<GameReview> m_review;
    int m_turn = -1;

    QTableWidget *m_games = nullptr;
    QPushButton *m_open = nullptr;
    BoardView *m_board = nullptr;
    RackView *m_rack = nullptr;
    QLabel *m_turnLabel = nullptr;
    QLabel *m_detail = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_following = nullptr;
    QTableWidget *m_sheet = nullptr;
    QLabel *m_summary = nullptr;
};
