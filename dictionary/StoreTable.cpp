#include "dictionary/StoreTable.h"

#include "dictionary/QueryLanguage.h"

#include <algorithm>
#include <cstring>

namespace {

// The row's letters in capitals; false for a row that is not `length` letters A-Z.
bool capitals(std::string_view row, int length, char *out)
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
    return true;
}

} // namespace

bool StoreTable::isRegular(std::size_t i) const
{
    char letters[16];
    return capitals(row(i), m_length, letters);
}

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
    std::vector<std::pair<std::uint64_t, std::uint32_t>> entries;
    entries.reserve(size());
    char letters[16];
    for (std::size_t i = 0; i < size(); ++i) {
        if (capitals(row(i), m_length, letters))
            entries.emplace_back(CompiledQuery::letterKey(letters, m_length), std::uint32_t(i));
        else
            m_irregular.push_back(std::uint32_t(i));
    }
    // By key, then by row: the rows of one key in store order.
    std::sort(entries.begin(), entries.end());
    m_keys.reserve(entries.size());
    m_keyed.reserve(entries.size());
    for (const auto &[key, row] : entries) {
        m_keys.push_back(key);
        m_keyed.push_back(row);
    }
    m_irregular.shrink_to_fit();
}

std::vector<std::uint32_t> StoreTable::rowsUnder(const std::vector<std::uint64_t> &keys) const
{
    std::call_once(m_indexed, [this] { buildIndex(); });
    std::vector<std::uint32_t> found = m_irregular;
    // Keys in order are each looked for after the one before.
    auto from = m_keys.begin();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (k > 0 && keys[k] < keys[k - 1])
            from = m_keys.begin();
        const auto first = std::lower_bound(from, m_keys.end(), keys[k]);
        auto last = first;
        while (last != m_keys.end() && *last == keys[k])
            ++last;
        found.insert(found.end(), m_keyed.begin() + (first - m_keys.begin()), m_keyed.begin() + (last - m_keys.begin()));
        from = last;
    }
    if (keys.size() > 1 || !m_irregular.empty())
        std::sort(found.begin(), found.end());
    return found;
}

namespace {
bool isCapitals(std::string_view row, int length)
{
    if (int(row.size()) != length)
        return false;
    for (const char c : row) {
        if (c < 'A' || c > 'Z')
            return false;
    }
    return true;
}
} // namespace

void StoreTable::buildExactIndex() const
{
    // One pass: the rows that are not capitals, and whether the others stand in byte order.
    bool inOrder = true;
    std::string_view previous;
    for (std::size_t i = 0; i < size(); ++i) {
        const std::string_view r = row(i);
        if (!isCapitals(r, m_length)) {
            m_notCapitals.push_back(std::uint32_t(i));
            continue;
        }
        if (inOrder && !previous.empty() && std::memcmp(r.data(), previous.data(), r.size()) < 0)
            inOrder = false;
        previous = r;
    }
    m_notCapitals.shrink_to_fit();
    m_capitalsInOrder = inOrder;
    if (inOrder)
        return;
    for (std::size_t i = 0; i < size(); ++i) {
        if (isCapitals(row(i), m_length))
            m_capitalRows.push_back(std::uint32_t(i));
    }
    std::stable_sort(m_capitalRows.begin(), m_capitalRows.end(), [this](std::uint32_t a, std::uint32_t b) { return row(a) < row(b); });
}

std::vector<std::uint32_t> StoreTable::rowsEqualTo(std::string_view capitals) const
{
    std::call_once(m_exactIndexed, [this] { buildExactIndex(); });
    std::vector<std::uint32_t> found = m_notCapitals;
    const auto before = [this](std::uint32_t r, std::string_view word) { return row(r) < word; };
    const auto after = [this](std::string_view word, std::uint32_t r) { return word < row(r); };
    if (m_capitalsInOrder && m_notCapitals.empty()) {
        // Every row is capitals, in order.
        std::size_t low = 0, high = size();
        while (low < high) {
            const std::size_t mid = low + (high - low) / 2;
            if (row(mid) < capitals)
                low = mid + 1;
            else
                high = mid;
        }
        for (; low < size() && row(low) == capitals; ++low)
            found.push_back(std::uint32_t(low));
    } else if (m_capitalsInOrder) {
        // Searched among all the rows, the rows that are not capitals stepped over: a binary
        // search over the rows of capitals alone, which are in order among themselves.
        std::size_t low = 0, high = size();
        while (low < high) {
            std::size_t mid = low + (high - low) / 2;
            std::size_t probe = mid;
            while (probe < high && !isCapitals(row(probe), m_length))
                ++probe;
            if (probe == high) {
                high = mid;
                continue;
            }
            if (row(probe) < capitals)
                low = probe + 1;
            else
                high = mid;
        }
        for (std::size_t i = low; i < size(); ++i) {
            const std::string_view r = row(i);
            if (!isCapitals(r, m_length))
                continue;
            if (r != capitals)
                break;
            found.push_back(std::uint32_t(i));
        }
    } else {
        const auto first = std::lower_bound(m_capitalRows.begin(), m_capitalRows.end(), capitals, before);
        const auto last = std::upper_bound(first, m_capitalRows.end(), capitals, after);
        found.insert(found.end(), first, last);
    }
    if (!m_notCapitals.empty())
        std::sort(found.begin(), found.end());
    return found;
}

std::size_t StoreTable::memoryUsed() const
{
    return m_bytes.capacity() + m_ends.capacity() * sizeof(std::uint32_t) + m_keys.capacity() * sizeof(std::uint64_t)
        + (m_keyed.capacity() + m_irregular.capacity() + m_capitalRows.capacity() + m_notCapitals.capacity()) * sizeof(std::uint32_t);
}
