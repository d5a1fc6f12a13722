#pragma once

#include <QStringView>
#include <array>
#include <cstdint>

// A search text read as letters A-Z (in either letter case) and jokers, when it holds nothing
// else: the letters the searches count, so that they build their query without writing it.
// Any other character (an accent left, a digit, a sign that a pattern reads) leaves the text
// to the query written out in full.
struct TypedLetters
{
    std::array<std::uint8_t, 26> counts{}; // how often each capital was typed
    int questionMarks = 0;                 // "?"
    int stars = 0;                         // "*"
    int size = 0;                          // letters and jokers

    // False when the text holds another character than a-z, A-Z, "?" and "*", or more than
    // the input's characters.
    static bool read(QStringView text, TypedLetters &out);
    int jokers() const { return questionMarks + stars; }
};
