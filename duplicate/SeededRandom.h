#pragma once

#include <cstdint>

// The random numbers of a duplicate game, the same on every machine for the same seed:
// xoshiro256** 1.0 (Blackman and Vigna, 2018), whose four words of state are filled from the
// seed by four steps of SplitMix64. Whole numbers below a bound come from the high 32 bits of
// one output, with the values below (2^32 mod bound) rejected, so that no bound is favoured.
// The standard library's engines agree across libraries, but its distributions do not.
class SeededRandom
{
public:
    explicit SeededRandom(std::uint64_t seed);

    std::uint64_t next();
    // A whole number in [0, bound); bound must be at least 1.
    std::uint32_t below(std::uint32_t bound);

private:
    std::uint64_t m_state[4];
};
