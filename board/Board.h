#pragma once

#include <array>
#include <cstdint>

struct Move;

// The premium of a square: under a newly laid tile only.
enum class Premium : std::uint8_t { None, DoubleLetter, TripleLetter, DoubleWord, TripleWord };

// A tile on the board: a capital A-Z, or 0 for an empty square; a joker keeps the letter it stands for.
struct Tile
{
    char letter = 0;
    bool joker = false;
    bool empty() const { return letter == 0; }
    friend bool operator==(const Tile &, const Tile &) = default;
};

// The 15x15 board: rows A-O from the top (0-14), columns 1-15 from the left (0-14).
class Board
{
public:
    static constexpr int Size = 15;
    static constexpr int Centre = 7; // H8

    static Premium premium(int row, int column);
    // The points of a letter (a capital A-Z); a joker scores 0.
    static int points(char letter);

    const Tile &at(int row, int column) const { return m_squares[std::size_t(row * Size + column)]; }
    void set(int row, int column, Tile tile);
    bool isEmpty() const { return m_tiles == 0; }
    int tileCount() const { return m_tiles; }
    // Lays the move's new tiles (the squares it covers must be empty where it lays).
    void play(const Move &move);

    friend bool operator==(const Board &, const Board &) = default;

private:
    std::array<Tile, Size * Size> m_squares{};
    int m_tiles = 0;
};
