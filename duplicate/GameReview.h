#pragma once

#include "board/Board.h"
#include "board/Move.h"
#include "duplicate/GameRecord.h"

#include <cstddef>
#include <vector>

class Lexicon;

// A saved game reopened to be looked at turn by turn: for each turn the board as it stood
// before it (the tops of the earlier turns replayed from the empty board) and the squares of its
// top, beside what the score sheet kept (rack, the player's move and score, the top, the percentage).
class GameReview
{
public:
    struct Step
    {
        Board before;
        std::vector<Placement> top; // the top's new tiles on `before`; empty when it cannot be placed
    };

    GameReview(const Lexicon &lexicon, GameRecord record);

    const GameRecord &record() const { return m_record; }
    std::size_t turns() const { return m_record.turns.size(); }
    // 0-based; the caller keeps i < turns().
    const TurnRecord &turn(std::size_t i) const { return m_record.turns[i]; }
    const Step &step(std::size_t i) const { return m_steps[i]; }

private:
    GameRecord m_record;
    std::vector<Step> m_steps;
};
