#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A condition that is an "and" of letter clauses, for words of plain capitals A-Z: how often
// each letter may occur, the letters allowed at places counted from the start or from the end,
// blocks of letters anywhere, and the word's length. A word is tested in one pass over its
// bytes; a word holding any other byte (a small or accented letter, œ, a digit) is left to the
// general evaluator, since folding its letters may change what it holds.
class CapitalsPlan
{
public:
    enum class Verdict { No, Yes, NotPlain };

    // The clauses, letters given as 0 for A to 25 for Z.
    void atLeast(int letter, int times);
    void atMost(int letter, int times);
    void lengthAtLeast(int size);
    void lengthAtMost(int size);
    // The character `offset` places from the start (0 is the first) or, `fromEnd`, from the end
    // (1 is the last) is one of `letters` (bit n for letter n). The word is at least that long.
    void place(int offset, bool fromEnd, std::uint32_t letters);
    void block(std::string capitals);
    // After the last clause, before the first test.
    void finish();

    Verdict test(const char *bytes, int size) const;
    // The same verdict, given also the word's letters as lettersOf() makes them: a word of
    // plain capitals is often decided by its letters alone, without reading its bytes.
    Verdict test(const char *bytes, int size, std::uint32_t letters) const;
    // The letters every word of plain capitals meeting the plan holds, and those none holds
    // (bit n for letter n).
    std::uint32_t requiredLetters() const { return m_required; }
    std::uint32_t forbiddenLetters() const { return m_forbidden; }

    // The letters of a word as one mask: bit n for letter n, and NotPlain for a word that
    // holds any byte other than a capital A-Z.
    static constexpr std::uint32_t NotPlain = 1u << 31;
    static std::uint32_t lettersOf(const char *bytes, int size);

private:
    struct Bound
    {
        std::uint8_t letter;
        std::uint8_t low;
        std::uint8_t high;
    };
    struct Place
    {
        int offset;
        bool fromEnd;
        std::uint32_t letters;
    };
    // The most characters a word of this store holds is far below this; a longer word is
    // left to the general evaluator, so that a count fits a byte.
    static constexpr int LongestTested = 255;

    std::array<int, 26> m_low{};
    std::array<int, 26> m_high = filledHigh();
    int m_shortest = 0;
    int m_longest = LongestTested;
    std::vector<Place> m_places;
    std::vector<std::string> m_blocks;

    // Made by finish().
    bool m_never = false;
    std::uint32_t m_required = 0;  // letters that occur
    std::uint32_t m_forbidden = 0; // letters that do not
    bool m_lettersDecide = false;  // no clause but letters present or absent, and the length
    std::vector<Bound> m_counted;  // letters whose count is bounded otherwise

    static std::array<int, 26> filledHigh()
    {
        std::array<int, 26> high;
        high.fill(LongestTested);
        return high;
    }
};
