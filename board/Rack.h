#pragma once

#include <array>
#include <string>
#include <string_view>

// A draw of up to 7 tiles: counts of each letter and of jokers.
struct Rack
{
    static constexpr int MaxTiles = 7;
    std::array<int, 26> letters{};
    int jokers = 0;

    int size() const;
    // The rack as text: its letters in alphabetical order, then one ? per joker.
    std::string text() const;

    // A draw as typed: letters A-Z (either case), ? or * for a joker, spaces ignored. Throws
    // PositionError naming the column of a bad character, or telling a draw of more than 7 tiles.
    static Rack parse(std::string_view text);
};
