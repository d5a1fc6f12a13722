#pragma once

#include "board/Board.h"

#include <string>
#include <string_view>
#include <vector>

class Lexicon;
struct Rack;

// A position read from text, with the words on it that the lexicon does not know.
struct Position
{
    Board board;
    std::vector<std::string> warnings; // French

    // 15 lines of 15 characters: '.' an empty square, a capital a tile, a small letter a joker.
    // Throws PositionError naming the line and column: wrong size, unknown character, tiles not
    // connected to the centre, more of a letter (or of jokers) than the bag holds.
    static Position fromGrid(std::string_view text, const Lexicon &lexicon);
    // One move a line ("H4 MOT", small letters for jokers), played from the empty board and
    // each checked; empty lines and lines starting with # are skipped.
    static Position fromMoves(std::string_view text, const Lexicon &lexicon);
    // The board as 15 lines of 15 characters, each ended by a newline.
    static std::string grid(const Board &board);
};

// Refuses a board and draw that together hold more of a letter, or more jokers, than the 102
// tiles of the bag: throws PositionError.
void checkTileCounts(const Board &board, const Rack &rack);
