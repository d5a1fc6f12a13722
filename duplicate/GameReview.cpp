#include "duplicate/GameReview.h"

#include "board/Lexicon.h"
#include "board/MoveCheck.h"

GameReview::GameReview(const Lexicon &lexicon, GameRecord record) : m_record(std::move(record))
{
    // One replay for the whole game; a top that no longer fits (a lexicon changed since the game
    // was played) leaves the board as it was, so that the later turns can still be looked at.
    Board board;
    m_steps.reserve(m_record.turns.size());
    for (const TurnRecord &t : m_record.turns) {
        Step step{board, {}};
        const MoveCheck::Result checked = MoveCheck::check(t.topCoordinate + ' ' + t.topWord, board, nullptr, lexicon);
        if (checked.legal) {
            step.top = checked.move.placements();
            board.play(checked.move);
        }
        m_steps.push_back(std::move(step));
    }
}
