#pragma once

#include <array>

// The French tile set: the 102 tiles of the bag (100 letters and 2 jokers) and the points of
// each letter. Shared by the study engine (draw probabilities) and the board engine (scores).
namespace FrenchTiles {

// A B C D E F G H I J K L M N O P Q R S T U V W X Y Z
inline constexpr std::array<int, 26> LetterCounts = {9, 2, 2, 3, 15, 2, 2, 2, 8, 1, 1, 5, 3,
                                                     6, 6, 2, 1, 6, 6, 6, 6, 2, 1, 1, 1, 1};
inline constexpr std::array<int, 26> LetterPoints = {1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 10, 1, 2,
                                                     1, 1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10};
inline constexpr int Jokers = 2;
inline constexpr int LetterTiles = 100;
inline constexpr int AllTiles = LetterTiles + Jokers;

} // namespace FrenchTiles
