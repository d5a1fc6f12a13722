#pragma once

#include "board/Move.h"

#include <vector>

class Board;
class Lexicon;
struct Rack;

// Every legal move of a rack on a board, by the GADDAG method (Gordon 1994): from each anchor
// square (an empty square beside a tile, or the centre on an empty board), each line is walked
// left then right through the lexicon, under the cross-checks of the squares. Each move once; a
// single tile that makes words both ways is written in the direction of its longer word
// (horizontal when they are as long). Sorted by comesBefore().
class MoveGenerator
{
public:
    explicit MoveGenerator(const Lexicon &lexicon) : m_lexicon(lexicon) {}

    // Fills `moves` (cleared first; its capacity is kept from one call to the next).
    void generate(const Board &board, const Rack &rack, std::vector<Move> &moves) const;
    // The same moves with only the first `best` of them in order, the others after them in no
    // given order: for a caller that shows the best few of a long list.
    void generate(const Board &board, const Rack &rack, std::vector<Move> &moves, std::size_t best) const;
    std::vector<Move> generate(const Board &board, const Rack &rack) const;

private:
    const Lexicon &m_lexicon;
};
