#pragma once

#include <array>
#include <cstddef>

// The lengths of the dictionary's words: each table tabn holds the words of n letters, from
// the shortest to the longest word.
namespace WordLengths {

inline constexpr int Shortest = 2;
inline constexpr int Longest = 9;
inline constexpr int Count = Longest - Shortest + 1;

constexpr bool isStored(int length)
{
    return length >= Shortest && length <= Longest;
}

// Every stored length, shortest first: `for (int length : WordLengths::all())`.
inline constexpr std::array<int, Count> everyLength = [] {
    std::array<int, Count> lengths{};
    for (int i = 0; i < Count; ++i)
        lengths[std::size_t(i)] = Shortest + i;
    return lengths;
}();
constexpr const std::array<int, Count> &all()
{
    return everyLength;
}

} // namespace WordLengths

// One value for each stored word length, indexed by the length itself.
template<typename T>
class PerLength
{
public:
    PerLength() : m_values() {} // every value as T() gives it: 0 for a number
    T &operator[](int length) { return m_values.at(place(length)); }
    const T &operator[](int length) const { return m_values.at(place(length)); }

    auto begin() { return m_values.begin(); }
    auto end() { return m_values.end(); }
    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }

    bool operator==(const PerLength &) const = default;

private:
    static constexpr std::size_t place(int length) { return std::size_t(length - WordLengths::Shortest); }
    std::array<T, WordLengths::Count> m_values;
};
