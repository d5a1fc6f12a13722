/*
 * Turns a move into text and placements, lists the words it forms across its line, and orders
 * moves for ranking. Bit i of `laid` marks letter i as new; its joker flag is then bit i of
 * `jokers`, while a tile already there keeps its flag on the board. A board passed in must
 * therefore be the one before the move is played.
 */
#include "board/Move.h"

#include "board/Board.h"

#include <bit>
#include <cstring>
#include <tuple>

namespace {

char small(char capital)
{
    return char(capital - 'A' + 'a');
}

} // namespace

int Move::tilesLaid() const
{
    return std::popcount(unsigned(laid));
}

std::string squareName(int row, int column)
{
    return char('A' + row) + std::to_string(column + 1);
}

// The row letter comes first for a horizontal move, the column number otherwise: H8 against 8H.
std::string Move::coordinate() const
{
    if (direction == Direction::Horizontal)
        return squareName(row, column);
    return std::to_string(column + 1) + char('A' + row);
}

std::string Move::word(const Board *before) const
{
    std::string out;
    for (int i = 0; i < length; ++i) {
        const char c = letters[std::size_t(i)];
        const bool isNew = (laid >> i) & 1u;
        // Without a board, jokers that were already there come out as capitals.
        const bool joker = isNew ? ((jokers >> i) & 1u) != 0 : before && before->at(rowOf(i), columnOf(i)).joker;
        out.push_back(joker ? small(c) : c);
    }
    return out;
}

std::vector<Placement> Move::placements() const
{
    std::vector<Placement> out;
    for (int i = 0; i < length; ++i) {
        if ((laid >> i) & 1u)
            out.push_back(Placement{rowOf(i), columnOf(i), letters[std::size_t(i)], ((jokers >> i) & 1u) != 0});
    }
    return out;
}

std::vector<std::string> Move::crossWords(const Board &before) const
{
    std::vector<std::string> out;
    const int dr = direction == Direction::Horizontal ? 1 : 0; // across the main word
    const int dc = 1 - dr;
    for (int i = 0; i < length; ++i) {
        if (!((laid >> i) & 1u))
            continue;
        int r = rowOf(i), c = columnOf(i);
        while (r - dr >= 0 && c - dc >= 0 && !before.at(r - dr, c - dc).empty()) {
            r -= dr;
            c -= dc;
        }
        std::string word;
        for (; r < Board::Size && c < Board::Size; r += dr, c += dc) {
            // The new tile is not on `before`, so its letter comes from the move; otherwise its
            // empty square would end the word.
            if (r == rowOf(i) && c == columnOf(i)) {
                const char l = letters[std::size_t(i)];
                word.push_back((jokers >> i) & 1u ? small(l) : l);
                continue;
            }
            const Tile &t = before.at(r, c);
            if (t.empty())
                break;
            word.push_back(t.joker ? small(t.letter) : t.letter);
        }
        // A lone letter has no neighbour across, so it forms no word.
        if (word.size() > 1)
            out.push_back(word);
    }
    return out;
}

// Higher scores come first, then words in alphabetical order; direction, row, column and jokers
// settle what is still equal.
bool comesBefore(const Move &a, const Move &b)
{
    if (a.score != b.score)
        return a.score > b.score;
    // The letters past the word are 0, below every capital: comparing the whole arrays is
    // comparing the words, a shorter prefix first. Read as two big-endian numbers.
    auto high = [](const Move &m) {
        std::uint64_t v;
        std::memcpy(&v, m.letters.data(), 8);
        return __builtin_bswap64(v);
    };
    auto low = [](const Move &m) {
        // The seven letters fill the first bytes and the last one stays 0, the lowest after the
        // swap.
        std::uint64_t v = 0;
        std::memcpy(&v, m.letters.data() + 8, 7);
        return __builtin_bswap64(v);
    };
    const std::uint64_t a0 = high(a), b0 = high(b);
    if (a0 != b0)
        return a0 < b0;
    const std::uint64_t a1 = low(a), b1 = low(b);
    if (a1 != b1)
        return a1 < b1;
    return std::tuple(int(a.direction), a.row, a.column, a.jokers) < std::tuple(int(b.direction), b.row, b.column, b.jokers);
}
