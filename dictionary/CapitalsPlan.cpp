#include "dictionary/CapitalsPlan.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// For each byte, the bit of its letter when it is a capital A-Z, and NotCapital otherwise:
// a word's letters are the union of its bytes' bits.
constexpr std::uint32_t NotCapital = CapitalsPlan::NotPlain;

constexpr std::array<std::uint32_t, 256> letterBits()
{
    std::array<std::uint32_t, 256> bits{};
    for (int b = 0; b < 256; ++b)
        bits[std::size_t(b)] = (b >= 'A' && b <= 'Z') ? 1u << (b - 'A') : NotCapital;
    return bits;
}

constexpr std::array<std::uint32_t, 256> LetterBits = letterBits();

} // namespace

void CapitalsPlan::atLeast(int letter, int times)
{
    m_low[std::size_t(letter)] = std::max(m_low[std::size_t(letter)], std::min(times, LongestTested + 1));
}

void CapitalsPlan::atMost(int letter, int times)
{
    m_high[std::size_t(letter)] = std::min(m_high[std::size_t(letter)], times);
}

void CapitalsPlan::lengthAtLeast(int size)
{
    m_shortest = std::max(m_shortest, std::min(size, LongestTested + 1));
}

void CapitalsPlan::lengthAtMost(int size)
{
    m_longest = std::min(m_longest, size);
}

void CapitalsPlan::place(int offset, bool fromEnd, std::uint32_t letters)
{
    m_places.push_back({offset, fromEnd, letters});
    lengthAtLeast(fromEnd ? offset : offset + 1);
}

void CapitalsPlan::block(std::string capitals)
{
    lengthAtLeast(int(std::min<std::size_t>(capitals.size(), LongestTested + 1)));
    m_blocks.push_back(std::move(capitals));
}

void CapitalsPlan::finish()
{
    m_never = m_shortest > m_longest;
    for (int c = 0; c < 26; ++c) {
        const int low = m_low[std::size_t(c)];
        const int high = m_high[std::size_t(c)];
        if (low > high)
            m_never = true;
        if (low >= 1)
            m_required |= 1u << c;
        if (high == 0)
            m_forbidden |= 1u << c;
        if (low >= 2 || (high >= 1 && high < LongestTested))
            m_counted.push_back({std::uint8_t(c), std::uint8_t(std::min(low, LongestTested)), std::uint8_t(high)});
    }
    m_lettersDecide = m_counted.empty() && m_places.empty() && m_blocks.empty();
    // A letter a place allows alone, and the letters of a block, occur in every word that
    // meets the plan: a word without them is turned down by its letters.
    for (const Place &p : m_places) {
        if ((p.letters & (p.letters - 1)) == 0)
            m_required |= p.letters;
    }
    for (const std::string &block : m_blocks) {
        for (const char c : block)
            m_required |= LetterBits[static_cast<unsigned char>(c)];
    }
}

std::uint32_t CapitalsPlan::lettersOf(const char *bytes, int size)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes);
    std::uint32_t letters = 0;
    for (int i = 0; i < size; ++i)
        letters |= LetterBits[b[i]];
    return letters;
}

namespace {

// Whether every byte of `lanes` is a capital A-Z.
bool capitalLanes(std::uint64_t lanes)
{
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    const std::uint64_t low = lanes & (0x7f * Ones); // no carry crosses a byte below
    const std::uint64_t fromA = low + (0x80 - 'A') * Ones; // high bit: at least A
    const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * Ones; // high bit: past Z
    return ((lanes | ~fromA | pastZ) & (0x80 * Ones)) == 0;
}

template<typename Lanes>
Lanes load(const unsigned char *bytes)
{
    Lanes lanes;
    std::memcpy(&lanes, bytes, sizeof lanes);
    return lanes;
}

// Whether the word is capitals A-Z only; reads no byte outside it. From 4 bytes on, two
// windows that may overlap cover the word.
bool plainCapitals(const unsigned char *b, int size)
{
    if (size >= 8) {
        for (int i = 0; i + 8 <= size; i += 8) {
            if (!capitalLanes(load<std::uint64_t>(b + i)))
                return false;
        }
        return capitalLanes(load<std::uint64_t>(b + size - 8));
    }
    if (size >= 4)
        return capitalLanes(std::uint64_t(load<std::uint32_t>(b)) << 32 | load<std::uint32_t>(b + size - 4));
    for (int i = 0; i < size; ++i) {
        if (b[i] < 'A' || b[i] > 'Z')
            return false;
    }
    return true;
}

} // namespace

CapitalsPlan::Verdict CapitalsPlan::test(const char *bytes, int size) const
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes);
    if (size > LongestTested)
        return Verdict::NotPlain;
    // The letters of the word, when a clause asks for them, tell at once whether it is plain.
    std::uint32_t seen = 0;
    if (!m_counted.empty()) {
        std::array<std::uint8_t, 32> counts{}; // a capital's count at its letter, 0 for A
        for (int i = 0; i < size; ++i) {
            seen |= LetterBits[b[i]];
            ++counts[(b[i] - 'A') & 31u];
        }
        if (seen & NotCapital)
            return Verdict::NotPlain;
        for (const Bound &bound : m_counted) {
            if (counts[bound.letter] < bound.low || counts[bound.letter] > bound.high)
                return Verdict::No;
        }
    } else if ((m_required | m_forbidden) != 0) {
        for (int i = 0; i < size; ++i)
            seen |= LetterBits[b[i]];
        if (seen & NotCapital)
            return Verdict::NotPlain;
    } else if (!plainCapitals(b, size)) {
        return Verdict::NotPlain;
    }
    if (m_never || size < m_shortest || size > m_longest || (seen & m_required) != m_required || (seen & m_forbidden) != 0)
        return Verdict::No;
    for (const Place &p : m_places) {
        if ((p.letters & LetterBits[b[p.fromEnd ? size - p.offset : p.offset]]) == 0)
            return Verdict::No;
    }
    const std::string_view word(bytes, std::size_t(size));
    for (const std::string &block : m_blocks) {
        if (word.find(block) == std::string_view::npos)
            return Verdict::No;
    }
    return Verdict::Yes;
}

CapitalsPlan::Verdict CapitalsPlan::test(const char *bytes, int size, std::uint32_t letters) const
{
    if ((letters & NotCapital) || size > LongestTested)
        return Verdict::NotPlain;
    if (m_never || size < m_shortest || size > m_longest || (letters & m_required) != m_required || (letters & m_forbidden) != 0)
        return Verdict::No;
    return m_lettersDecide ? Verdict::Yes : test(bytes, size);
}
