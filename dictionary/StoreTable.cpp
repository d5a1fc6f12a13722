#include "dictionary/StoreTable.h"

#include <algorithm>
#include <numeric>

namespace {

// The row's letters in capitals, sorted; false for a row that is not `length` letters A-Z.
bool sortedLetters(std::string_view row, int length, char *out)
{
    if (int(row.size()) != length)
        return false;
    for (int i = 0; i < length; ++i) {
        char c = row[size_t(i)];
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
        if (c < 'A' || c > 'Z')
            return false;
        out[i] = c;
    }
    std::sort(out, out + length);
    return true;
}

} // namespace

void StoreTable::append(const char *utf8, int size)
{
    m_bytes.append(utf8, size_t(size));
    m_ends.push_back(std::uint32_t(m_bytes.size()));
}

void StoreTable::shrinkToFit()
{
    m_bytes.shrink_to_fit();
    m_ends.shrink_to_fit();
}

void StoreTable::buildIndex() const
{
    const auto n = size_t(m_length);
    std::string keys;
    keys.reserve(size() * n);
    std::vector<std::uint32_t> rows;
    rows.reserve(size());
    char key[16];
    for (std::size_t i = 0; i < size(); ++i) {
        if (sortedLetters(row(i), m_length, key)) {
            keys.append(key, n);
            rows.push_back(std::uint32_t(i));
        } else {
            m_irregular.push_back(std::uint32_t(i));
        }
    }
    // Sorted by key, rows of one key kept in store order.
    std::vector<std::uint32_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return keys.compare(a * n, n, keys, b * n, n) < 0;
    });
    m_keys.reserve(keys.size());
    m_keyed.reserve(rows.size());
    for (std::uint32_t k : order) {
        m_keys.append(keys, k * n, n);
        m_keyed.push_back(rows[k]);
    }
    m_irregular.shrink_to_fit();
}

std::vector<std::uint32_t> StoreTable::rowsUnder(const std::vector<std::string> &keys) const
{
    std::call_once(m_indexed, [this] { buildIndex(); });
    const auto n = size_t(m_length);
    const std::size_t count = m_keyed.size();
    std::vector<std::uint32_t> found = m_irregular;
    for (const std::string &key : keys) {
        if (key.size() != n)
            continue;
        // The first entry whose key is not less than `key`, then every entry equal to it.
        std::size_t low = 0, high = count;
        while (low < high) {
            const std::size_t mid = (low + high) / 2;
            if (m_keys.compare(mid * n, n, key) < 0)
                low = mid + 1;
            else
                high = mid;
        }
        for (std::size_t i = low; i < count && m_keys.compare(i * n, n, key) == 0; ++i)
            found.push_back(m_keyed[i]);
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::size_t StoreTable::memoryUsed() const
{
    return m_bytes.capacity() + m_ends.capacity() * sizeof(std::uint32_t) + m_keys.capacity()
        + (m_keyed.capacity() + m_irregular.capacity()) * sizeof(std::uint32_t);
}
