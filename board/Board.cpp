#include "board/Board.h"

#include "board/Move.h"
#include "dictionary/FrenchTiles.h"

#include <algorithm>
#include <array>

namespace {

// One quarter of the board's premiums (rows and columns 0-7); the board is symmetric about its
// middle row and column.
constexpr std::array<const char *, 8> Quarter = {
    "T..d...T", // A: word x3 at A1 A8, letter x2 at A4
    ".D...t..", // B
    "..D...d.", // C
    "d..D...d", // D
    "....D...", // E
    ".t...t..", // F
    "..d...d.", // G
    "T..d...D", // H: the centre H8 doubles the word
};

} // namespace

Premium Board::premium(int row, int column)
{
    if (row < 0 || row >= Size || column < 0 || column >= Size)
        return Premium::None;
    const int r = std::min(row, Size - 1 - row);
    const int c = std::min(column, Size - 1 - column);
    switch (Quarter[std::size_t(r)][c]) {
    case 'T':
        return Premium::TripleWord;
    case 'D':
        return Premium::DoubleWord;
    case 't':
        return Premium::TripleLetter;
    case 'd':
        return Premium::DoubleLetter;
    default:
        return Premium::None;
    }
}

int Board::points(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? FrenchTiles::LetterPoints[std::size_t(letter - 'A')] : 0;
}

void Board::set(int row, int column, Tile tile)
{
    Tile &square = m_squares[std::size_t(row * Size + column)];
    m_tiles += (tile.empty() ? 0 : 1) - (square.empty() ? 0 : 1);
    square = tile;
}

void Board::play(const Move &move)
{
    for (const Placement &p : move.placements())
        set(p.row, p.column, Tile{p.letter, p.joker});
}
