#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The rows of one table of a store, read whole once and never changed after: each row's
// UTF-8 bytes in store order. Its index by sorted letters is built on first use (from any
// thread): a row of `length` capitals or small letters A-Z is filed under its letters in
// capitals, sorted ("CHIEN" under "CEHIN", packed by CompiledQuery::letterKey); any other row
// is "irregular" and kept apart, so that a look-up by letters tests it too.
class StoreTable
{
public:
    explicit StoreTable(int length) : m_length(length) {}

    int length() const { return m_length; }
    std::size_t size() const { return m_ends.size(); }
    std::string_view row(std::size_t i) const
    {
        const std::uint32_t begin = i == 0 ? 0 : m_ends[i - 1];
        return std::string_view(m_bytes.data() + begin, m_ends[i] - begin);
    }

    // Whether the row is regular: `length` letters A-Z, capitals or small.
    bool isRegular(std::size_t i) const;
    // Whether every row is.
    bool everyRowRegular() const;
    // Whether the row is capitals A-Z only, of any length.
    bool isPlain(std::size_t i) const
    {
        for (const char c : row(i)) {
            if (c < 'A' || c > 'Z')
                return false;
        }
        return true;
    }

    // While reading the table, before it is shared.
    void append(const char *utf8, int size);
    void shrinkToFit();

    // Whether every row is `length` capitals A-Z, and whether those rows stand in byte order
    // (as the builder writes them).
    bool everyRowCapitals() const;
    bool capitalsInByteOrder() const;
    // The regular rows filed under one key, in store order (irregular rows aside): for a
    // search that builds its keys in the order it lists their words. `from` is where the
    // look-up of a smaller key left off (0 at first), and is moved past these rows: keys
    // looked up in rising order are each searched for from there (any other from the start).
    std::span<const std::uint32_t> rowsFiledUnder(std::uint64_t key, std::size_t &from) const;

    // The rows filed under any of the `keys` and every irregular row, in store order.
    std::vector<std::uint32_t> rowsUnder(const std::vector<std::uint64_t> &keys) const;
    // The rows whose bytes hold `block` and every row with a byte other than a capital A-Z, in
    // store order: a look through the table's bytes at once rather than row by row.
    std::vector<std::uint32_t> rowsHolding(std::string_view block) const;
    // The rows whose bytes are `capitals` (`length` capitals A-Z) and every row that is not
    // `length` capitals, in store order: an exact look-up needs no index by letters. A table
    // whose rows of capitals stand in byte order (as the builder writes them) is searched as
    // it is; another gets an index of those rows in byte order on first use.
    std::vector<std::uint32_t> rowsEqualTo(std::string_view capitals) const;
    // The same rows without a list when they stand one after the other, as they do when every
    // row is `length` capitals in byte order: rows `first` to `last` - 1, and true. False when
    // rowsEqualTo() is to be asked.
    bool rangeEqualTo(std::string_view capitals, std::size_t &first, std::size_t &last) const;
    // Whether the row is `length` capitals A-Z: such a row found by rowsEqualTo() or
    // rowsAround() is what it was looked up for.
    bool isCapitalsRow(std::size_t i) const { return isCapitals(row(i), m_length); }
    // Whether the bytes are `length` capitals A-Z.
    static bool isCapitals(std::string_view bytes, int length)
    {
        if (int(bytes.size()) != length)
            return false;
        unsigned char outside = 0; // non-zero once a byte is not a capital A-Z
        for (const char c : bytes)
            outside |= static_cast<unsigned char>(static_cast<unsigned char>(c - 'A') > 'Z' - 'A');
        return outside == 0;
    }

    // The rows of `length` capitals that are `capitals` (`length` - 1 capitals A-Z) with one
    // capital more before or after them, and every row that is not `length` capitals, in store
    // order: two searches among the rows of capitals in the order of their bytes and of their
    // reversed bytes, sorted so on first use.
    std::vector<std::uint32_t> rowsAround(std::string_view capitals) const;
    // The rows holding every letter of `required` and none of `forbidden` (bit n for letter n)
    // when they are plain capitals A-Z, and every row that is not, in store order: a look
    // through the letters of each row, kept beside the rows on first use.
    std::vector<std::uint32_t> rowsWithLetters(std::uint32_t required, std::uint32_t forbidden) const;
    // The letters of row i as CapitalsPlan::lettersOf() makes them, once rowsWithLetters()
    // has been called.
    std::uint32_t letters(std::size_t i) const { return m_letters[i]; }

    // The bytes the table and its index take.
    std::size_t memoryUsed() const;

private:
    void buildIndex() const;
    // Sorts the rows by kind for the look for a block and the exact look-up, on first use.
    void sortRows() const;

    int m_length;
    std::string m_bytes;
    std::vector<std::uint32_t> m_ends; // row i ends at m_ends[i]

    mutable std::once_flag m_indexed;
    mutable std::vector<std::uint64_t> m_keys;  // the keys of the regular rows, in order
    mutable std::vector<std::uint32_t> m_keyed; // the row of each key, rows of equal keys in store order
    mutable std::vector<std::uint32_t> m_irregular;
    // Where the keys of each pair of greatest letters (the key's top ten bits) start in
    // m_keys, and where the last pair ends: a look-up searches only its pair's keys.
    mutable std::vector<std::uint32_t> m_pairStarts;
    mutable std::vector<bool> m_irregularRow; // a flag for each row
    mutable std::atomic<bool> m_indexBuilt{false};

    void sortRowsBothWays() const;
    mutable std::once_flag m_sortedBothWays;
    mutable std::vector<std::uint32_t> m_forward;  // the rows of capitals in store order, when other rows stand between them
    mutable std::vector<std::uint32_t> m_backward; // and in the order of their reversed bytes
    // Where the rows of each first two capitals start in byte order, and those of each last
    // two in the reversed order (26 * last + last but one), so that a search looks at one of them.
    mutable std::vector<std::uint32_t> m_forwardStarts;
    mutable std::vector<std::uint32_t> m_backwardStarts;

    mutable std::once_flag m_lettersKept;
    mutable std::vector<std::uint32_t> m_letters; // the letters of each row

    mutable std::once_flag m_rowsSorted;
    mutable std::vector<std::uint32_t> m_notPlain; // the rows with a byte other than a capital A-Z
    mutable bool m_capitalsInOrder = false;        // the rows of capitals stand in byte order
    mutable bool m_rowsOfLength = false;           // every row is `length` bytes long
    mutable std::vector<std::uint32_t> m_capitalRows; // else those rows in byte order, equal rows in store order
    mutable std::vector<std::uint32_t> m_notCapitals; // the rows that are not `length` capitals
};
