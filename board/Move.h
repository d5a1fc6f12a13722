#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Board;

enum class Direction : std::uint8_t { Horizontal, Vertical };

// One tile laid by a move.
struct Placement
{
    int row = 0;
    int column = 0;
    char letter = 0; // the capital it shows (a joker's letter for a joker)
    bool joker = false;
};

// A move: the main word from its first square, which of its squares get a new tile and which of
// those are jokers, and its score. Plain data: the generator fills thousands of them without
// allocating.
struct Move
{
    Direction direction = Direction::Horizontal;
    std::int8_t row = 0;    // first square of the main word
    std::int8_t column = 0;
    std::uint8_t length = 0; // letters of the main word
    std::array<char, 15> letters{}; // capitals
    std::uint16_t laid = 0;   // bit i: square i of the main word gets a new tile
    std::uint16_t jokers = 0; // bit i: the new tile of square i is a joker
    int score = 0;

    int tilesLaid() const;
    bool isScrabble() const { return tilesLaid() == 7; }
    int rowOf(int i) const { return direction == Direction::Horizontal ? row : row + i; }
    int columnOf(int i) const { return direction == Direction::Horizontal ? column + i : column; }

    // The French coordinate: row letter then column for a horizontal word (H4), column then row
    // letter for a vertical one (4H).
    std::string coordinate() const;
    // The main word with the letters already on the board, joker letters small; board jokers
    // are small too when `before` is given.
    std::string word(const Board *before = nullptr) const;
    std::vector<Placement> placements() const;
    // The words formed across the main word, in the order of their squares, joker letters small.
    std::vector<std::string> crossWords(const Board &before) const;

    friend bool operator==(const Move &, const Move &) = default;
};

// The order of a move list: score, highest first; then the main word's capitals in alphabetical
// order; then horizontal before vertical; then row, then column; then the jokers (by the mask of
// their squares). Distinct moves never compare equal, so the order is fully determined.
bool comesBefore(const Move &a, const Move &b);
// The square's coordinate as a name, e.g. "H8".
std::string squareName(int row, int column);
