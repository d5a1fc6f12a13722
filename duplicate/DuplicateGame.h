#pragma once

#include "board/Board.h"
#include "board/Move.h"
#include "board/Rack.h"
#include "duplicate/DrawRules.h"
#include "duplicate/GameRecord.h"
#include "duplicate/SeededRandom.h"

#include <string>
#include <string_view>
#include <vector>

class Lexicon;

// A player's move of one turn, checked and scored on the turn's board and rack.
struct PlayerMove
{
    bool legal = false;
    Move move;          // when legal
    int score = 0;      // 0 when not legal
    std::string reason; // French, when not legal
};

// A duplicate game, turn by turn: each turn the rack is completed from the bag, the player gives
// a move, and the master game plays the top on the board. The master game depends only on the
// options (above all the seed), never on the player's moves.
//
// The top: the highest score; in "7 sur 8", a scrabble through a letter of the board first when
// there is one. Among equal tops, the one that lays the fewest jokers (a joker kept is worth more
// later), then the first in the move list's order (comesBefore: the main word alphabetically,
// horizontal before vertical, then row, column).
class DuplicateGame
{
public:
    DuplicateGame(const Lexicon &lexicon, GameOptions options);

    bool finished() const { return m_record.finished; }
    int turn() const { return int(m_record.turns.size()) + 1; }
    const Board &board() const { return m_board; }
    const DrawRules::Draw &draw() const { return m_draw; }
    const Rack &rack() const { return m_rack; }
    std::size_t tilesInBag() const { return m_bag.size(); }
    // Every move of this turn, best first (in the generator's order), and the one the master plays.
    const std::vector<Move> &moves() const { return m_moves; }
    const Move &top() const { return m_moves[m_top]; }
    // The best moves after the top, in order, at most `count`.
    std::vector<Move> nextBest(std::size_t count) const;

    // The player's move as typed ("H4 MOT", "4H mot", small letters for jokers), scored on this
    // turn's board and rack; an empty text is no move.
    PlayerMove evaluate(std::string_view text) const;
    // Ends the turn: keeps the player's move (0 when illegal, when none, or when it came after
    // the time allowed, or at its very end), plays the top and draws the next rack. Returns the turn's record.
    const TurnRecord &play(std::string_view playerText, std::int64_t timeUsedMs);

    const GameRecord &record() const { return m_record; }

private:
    void startTurn();
    void finish(std::string reason);

    const Lexicon &m_lexicon;
    SeededRandom m_random;
    std::string m_bag;
    Board m_board;
    DrawRules::Draw m_draw;
    Rack m_rack;
    std::vector<Move> m_moves;
    std::size_t m_top = 0;
    GameRecord m_record;
};

// The index in `moves` (sorted by comesBefore, not empty) of the move the master game plays.
std::size_t chooseTop(const std::vector<Move> &moves, bool sevenOfEight);

// The master game of a seed played to its end, without a player.
GameRecord masterGame(const Lexicon &lexicon, const GameOptions &options);

// The board before turn `turnIndex` (0-based) of a record: its tops replayed from the empty board.
Board boardBefore(const GameRecord &record, std::size_t turnIndex, const Lexicon &lexicon);
