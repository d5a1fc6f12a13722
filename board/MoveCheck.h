#pragma once

#include "board/Move.h"

#include <string>
#include <string_view>
#include <vector>

class Board;
class Lexicon;
struct Rack;

// A player's move as text, checked on a position: "H4 MOT" (horizontal, row then column) or
// "4H MOT" (vertical); small letters are jokers; the word is the whole main word, letters
// already on the board included.
namespace MoveCheck {

struct Result
{
    bool legal = false;
    Move move;          // scored, when legal
    std::string reason; // French, when not
    // The words of the move that the lexicon does not know (main word first). When the move is
    // refused for them alone, `move` is still filled and scored.
    std::vector<std::string> unknownWords;
};

// With `rack` null the tiles are not taken from a draw (a move list replayed from the empty board).
Result check(std::string_view text, const Board &board, const Rack *rack, const Lexicon &lexicon);
// The score of a move whose squares and letters are known, as the generator counts it.
int score(const Board &board, const Move &move);

} // namespace MoveCheck
