/*
 * Steps the generator and maps its output to a range; results depend on the order of calls, since
 * each one changes the state.
 */
#include "duplicate/SeededRandom.h"

namespace {

std::uint64_t rotateLeft(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

std::uint64_t splitMix64(std::uint64_t &x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

SeededRandom::SeededRandom(std::uint64_t seed)
{
    // splitMix64() advances its argument, so the four words differ and the state is never all
    // zero, which next() could not leave.
    for (std::uint64_t &word : m_state)
        word = splitMix64(seed);
}

std::uint64_t SeededRandom::next()
{
    const std::uint64_t result = rotateLeft(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotateLeft(m_state[3], 45);
    return result;
}

std::uint32_t SeededRandom::below(std::uint32_t bound)
{
    // For a bound of 10 this is 4294967286 % 10 = 6; rejecting 0 to 5 leaves 4294967290 values, a
    // multiple of 10.
    const std::uint32_t threshold = std::uint32_t(-bound) % bound;
    for (;;) {
        const auto value = std::uint32_t(next() >> 32);
        if (value >= threshold)
            return value % bound;
    }
}
