#include "dictionary/StoreTable.h"

#include "dictionary/CapitalsPlan.h"
#include "dictionary/QueryLanguage.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <numeric>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

std::uint64_t load8(const char *bytes)
{
    std::uint64_t lanes;
    std::memcpy(&lanes, bytes, sizeof lanes);
    return lanes;
}

// Where `block` first stands in `bytes` from `from` on; npos when nowhere (or when empty).
// Eight places are looked at in one step for the block's first two bytes.
std::size_t findBlock(std::string_view bytes, std::string_view block, std::size_t from)
{
    if (block.empty() || block.size() > bytes.size())
        return std::string_view::npos;
    if (block.size() == 1)
        return bytes.find(block.front(), from);
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    const std::uint64_t first = Ones * static_cast<unsigned char>(block[0]);
    const std::uint64_t second = Ones * static_cast<unsigned char>(block[1]);
    const std::size_t last = bytes.size() - block.size(); // the last place the block may start
    const char *data = bytes.data();
    std::size_t at = from;
#if defined(__SSE2__)
    // Sixteen places at a time where the processor has the instructions for it.
    const __m128i firsts = _mm_set1_epi8(block[0]);
    const __m128i seconds = _mm_set1_epi8(block[1]);
    for (; at + 17 <= bytes.size() && at <= last; at += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at + 1));
        for (unsigned both = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, firsts), _mm_cmpeq_epi8(next, seconds))));
             both != 0; both &= both - 1) {
            // The first two bytes match: the rest, a few bytes, compared one by one.
            const std::size_t i = at + std::size_t(__builtin_ctz(both));
            if (i > last)
                break;
            std::size_t k = 2;
            while (k < block.size() && data[i + k] == block[k])
                ++k;
            if (k == block.size())
                return i;
        }
    }
#endif
    for (; at + 9 <= bytes.size() && at <= last; at += 8) {
        // A byte of `apart` is zero where both bytes match; the test for a zero byte is exact.
        const std::uint64_t apart = (load8(data + at) ^ first) | (load8(data + at + 1) ^ second);
        if (((apart - Ones) & ~apart & (0x80 * Ones)) == 0)
            continue;
        for (std::size_t i = at; i < at + 8 && i <= last; ++i) {
            if (bytes.compare(i, block.size(), block) == 0)
                return i;
        }
    }
    for (; at <= last; ++at) {
        if (bytes.compare(at, block.size(), block) == 0)
            return at;
    }
    return std::string_view::npos;
}

// The first of `count` places, in byte order of their rows (`rowAt`), whose row is not below `key`.
template <typename RowAt>
std::size_t firstNotBelow(std::size_t count, std::string_view key, RowAt rowAt)
{
    std::size_t low = 0, high = count;
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (rowAt(mid) < key)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

} // namespace

namespace {

// Keys pack 5 bits a letter, the greatest letter highest: their top ten bits name the two
// greatest letters.
constexpr std::size_t PairCount = 1024;

std::size_t pairOf(std::uint64_t key, int length)
{
    return std::size_t(std::min<std::uint64_t>(key >> (length > 2 ? 5 * (length - 2) : 0), PairCount));
}

// Where the places of each of `pairs` pairs start among `count` places in the order of their
// pairs, the pair of a place given by `pairOfPlace`; the last entry is `count`.
template <typename PairOfPlace>
std::vector<std::uint32_t> pairStarts(std::size_t pairs, std::size_t count, PairOfPlace pairOfPlace)
{
    std::vector<std::uint32_t> starts(pairs + 1);
    std::size_t k = 0;
    for (std::size_t pair = 0; pair <= pairs; ++pair) {
        while (k < count && pairOfPlace(k) < pair)
            ++k;
        starts[pair] = std::uint32_t(k);
    }
    return starts;
}

} // namespace

bool StoreTable::isRegular(std::size_t i) const
{
    // Told by the index once it is built (it looks at every row once); read off the row before.
    if (m_indexBuilt.load(std::memory_order_acquire))
        return !m_irregularRow[i];
    char letters[16];
    return capitals(row(i), m_length, letters);
}

bool StoreTable::everyRowRegular() const
{
    std::call_once(m_indexed, [this] { buildIndex(); });
    return m_irregular.empty();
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
    m_irregularRow.assign(size(), false);
    for (const std::uint32_t row : m_irregular)
        m_irregularRow[row] = true;
    m_pairStarts = pairStarts(PairCount, m_keys.size(), [this](std::size_t k) { return pairOf(m_keys[k], m_length); });
    m_indexBuilt.store(true, std::memory_order_release);
}

namespace {

using KeyIt = std::vector<std::uint64_t>::const_iterator;

// The first key of [from, end) that is not below `key`, looked for from `from` on in steps
// that double: keys asked for in order mostly stand a few places after the one before.
inline KeyIt firstKeyFrom(KeyIt from, KeyIt end, std::uint64_t key)
{
    if (from == end || *from >= key)
        return from;
    auto low = from; // below the key
    std::ptrdiff_t step = 1;
    while (step < end - low && low[step] < key) {
        low += step;
        step *= 2;
    }
    return std::lower_bound(low + 1, step < end - low ? low + step : end, key);
}

// Gives `take` the places [first, last) in `index` of each key that files rows, key after key
// (a key of another length than the table's files none). Keys in order are each looked for
// after the one before, among the keys of their pair of greatest letters; false when some key
// stands below the one before it, so that rows may have been given twice.
template <typename Take>
bool forEachKeyRange(const std::vector<std::uint64_t> &keys, const std::vector<std::uint64_t> &index,
                     const std::vector<std::uint32_t> &pairStarts, int length, Take take)
{
    bool inOrder = true;
    auto from = index.cbegin();
    auto pairEnd = index.cbegin();
    std::size_t pairNow = PairCount; // the pair of the keys [from, pairEnd) belong to
    std::uint64_t previous = 0;
    for (const std::uint64_t key : keys) {
        if (key < previous) {
            from = index.cbegin();
            pairNow = PairCount;
            inOrder = false;
        }
        previous = key;
        const std::size_t pair = pairOf(key, length);
        if (pair >= PairCount)
            continue;
        // In order, the search goes on from the last key found: it stands below the key's pair's
        // end, and is moved up to its start.
        if (pair != pairNow) {
            from = std::max(from, index.cbegin() + pairStarts[pair]);
            pairEnd = index.cbegin() + pairStarts[pair + 1];
            pairNow = pair;
        }
        const auto first = firstKeyFrom(from, pairEnd, key);
        auto last = first;
        while (last != pairEnd && *last == key)
            ++last;
        from = last;
        if (first != last)
            take(std::size_t(first - index.cbegin()), std::size_t(last - index.cbegin()));
    }
    return inOrder;
}

} // namespace

std::span<const std::uint32_t> StoreTable::rowsFiledUnder(std::uint64_t key, std::size_t &from) const
{
    if (!m_indexBuilt.load(std::memory_order_acquire))
        std::call_once(m_indexed, [this] { buildIndex(); });
    const std::size_t pair = pairOf(key, m_length);
    if (pair >= PairCount)
        return {};
    // When every key before `from` is below this one, the search goes on from there; else it
    // searches the pair's keys by halves.
    const auto keys = m_keys.cbegin();
    const auto pairBegin = keys + m_pairStarts[pair], pairEnd = keys + m_pairStarts[pair + 1];
    auto start = keys + std::ptrdiff_t(std::clamp<std::size_t>(from, m_pairStarts[pair], m_pairStarts[pair + 1]));
    if (start != pairBegin && start[-1] >= key)
        start = pairBegin;
    const auto first = start == pairBegin ? std::lower_bound(pairBegin, pairEnd, key) : firstKeyFrom(start, pairEnd, key);
    auto last = first;
    while (last != pairEnd && *last == key)
        ++last;
    from = std::size_t(last - keys);
    return std::span<const std::uint32_t>(m_keyed.data() + (first - keys), std::size_t(last - first));
}

std::vector<std::uint32_t> StoreTable::rowsUnder(const std::vector<std::uint64_t> &keys) const
{
    std::call_once(m_indexed, [this] { buildIndex(); });
    std::vector<std::uint32_t> found;
    // Many keys in a small table: a flag for each row found, the flags then read in order, so
    // that the rows come in store order, each once, without a sort.
    if (keys.size() > 1 && size() <= 512 * keys.size()) {
        std::vector<std::uint64_t> flags((size() + 63) / 64);
        std::size_t count = m_irregular.size();
        for (const std::uint32_t row : m_irregular)
            flags[row / 64] |= std::uint64_t(1) << (row % 64);
        forEachKeyRange(keys, m_keys, m_pairStarts, m_length, [&](std::size_t first, std::size_t last) {
            count += last - first;
            for (std::size_t k = first; k < last; ++k)
                flags[m_keyed[k] / 64] |= std::uint64_t(1) << (m_keyed[k] % 64);
        });
        found.reserve(count);
        for (std::size_t w = 0; w < flags.size(); ++w) {
            for (std::uint64_t bits = flags[w]; bits != 0; bits &= bits - 1)
                found.push_back(std::uint32_t(w * 64 + std::size_t(std::countr_zero(bits))));
        }
        return found;
    }
    // Else the range of each key first, so that the rows are copied once into a list of their
    // size, and sorted when they come from more than one range.
    struct Range
    {
        std::size_t first, last;
    };
    constexpr std::size_t Kept = 64;
    Range kept[Kept];
    std::vector<Range> more(keys.size() > Kept ? keys.size() : 0);
    Range *const ranges = keys.size() > Kept ? more.data() : kept;
    std::size_t used = 0;
    std::size_t count = m_irregular.size();
    const bool inOrder = forEachKeyRange(keys, m_keys, m_pairStarts, m_length, [&](std::size_t first, std::size_t last) {
        ranges[used++] = {first, last};
        count += last - first;
    });
    found.reserve(count);
    found.insert(found.end(), m_irregular.begin(), m_irregular.end());
    for (std::size_t r = 0; r < used; ++r)
        found.insert(found.end(), m_keyed.begin() + std::ptrdiff_t(ranges[r].first), m_keyed.begin() + std::ptrdiff_t(ranges[r].last));
    if (used > 1 || !m_irregular.empty())
        std::sort(found.begin(), found.end());
    if (!inOrder)
        found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<std::uint32_t> StoreTable::rowsHolding(std::string_view block) const
{
    std::call_once(m_rowsSorted, [this] { sortRows(); });
    std::vector<std::uint32_t> found;
    const std::string_view bytes(m_bytes);
    auto end = m_ends.begin();
    const std::size_t length = std::size_t(m_length);
    for (std::size_t at = findBlock(bytes, block, 0); at != std::string_view::npos; at = findBlock(bytes, block, at)) {
        // The row the hit starts in: a hit across the end of its row is none. Rows all of the
        // table's length are found by a division.
        std::size_t row = 0;
        if (m_rowsOfLength) {
            row = at / length;
        } else {
            end = std::upper_bound(end, m_ends.end(), std::uint32_t(at));
            row = std::size_t(end - m_ends.begin());
        }
        const std::size_t rowEnd = m_ends[row];
        if (at + block.size() <= rowEnd)
            found.push_back(std::uint32_t(row));
        at = at + block.size() <= rowEnd ? rowEnd : at + 1;
    }
    if (!m_notPlain.empty()) {
        std::vector<std::uint32_t> both;
        both.reserve(found.size() + m_notPlain.size());
        std::set_union(found.begin(), found.end(), m_notPlain.begin(), m_notPlain.end(), std::back_inserter(both));
        found.swap(both);
    }
    return found;
}

namespace {

constexpr std::size_t CapitalPairs = 26 * 26;

std::size_t pairIndex(char major, char minor)
{
    return std::size_t(major - 'A') * 26 + std::size_t(minor - 'A');
}

// Whether the first `n` bytes of `row` come before `key` (n bytes).
bool headBelow(const char *row, const char *key, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (row[i] != key[i])
            return static_cast<unsigned char>(row[i]) < static_cast<unsigned char>(key[i]);
    }
    return false;
}

// Whether the last `n` bytes of a row ending at `rowEnd`, read from the end, come before
// those of `key` (n bytes) read so.
bool tailBelow(const char *rowEnd, const char *key, std::size_t n)
{
    for (std::size_t i = 1; i <= n; ++i) {
        if (rowEnd[-std::ptrdiff_t(i)] != key[n - i])
            return static_cast<unsigned char>(rowEnd[-std::ptrdiff_t(i)]) < static_cast<unsigned char>(key[n - i]);
    }
    return false;
}

} // namespace

void StoreTable::sortRows() const
{
    // One pass: the rows with a byte other than a capital, those that are not `length`
    // capitals, and whether the others stand in byte order.
    bool inOrder = true;
    bool ofLength = m_length > 0;
    std::string_view previous;
    for (std::size_t i = 0; i < size(); ++i) {
        const std::string_view r = row(i);
        ofLength = ofLength && int(r.size()) == m_length;
        if (!isCapitals(r, m_length)) {
            m_notCapitals.push_back(std::uint32_t(i));
            if (!std::all_of(r.begin(), r.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                m_notPlain.push_back(std::uint32_t(i));
            continue;
        }
        if (inOrder && !previous.empty() && std::memcmp(r.data(), previous.data(), r.size()) < 0)
            inOrder = false;
        previous = r;
    }
    m_notCapitals.shrink_to_fit();
    m_notPlain.shrink_to_fit();
    m_capitalsInOrder = inOrder;
    m_rowsOfLength = ofLength;
    if (inOrder && m_notCapitals.empty() && m_length >= 2) {
        // Every row is `length` capitals in order: where each pair of first capitals starts.
        m_forwardStarts = pairStarts(CapitalPairs, size(), [&](std::size_t k) {
            const char *r = m_bytes.data() + k * std::size_t(m_length);
            return pairIndex(r[0], r[1]);
        });
    }
    if (inOrder)
        return;
    for (std::size_t i = 0; i < size(); ++i) {
        if (isCapitals(row(i), m_length))
            m_capitalRows.push_back(std::uint32_t(i));
    }
    std::stable_sort(m_capitalRows.begin(), m_capitalRows.end(), [this](std::uint32_t a, std::uint32_t b) { return row(a) < row(b); });
}

bool StoreTable::everyRowCapitals() const
{
    std::call_once(m_rowsSorted, [this] { sortRows(); });
    return m_notCapitals.empty();
}

bool StoreTable::rangeEqualTo(std::string_view capitals, std::size_t &first, std::size_t &last) const
{
    std::call_once(m_rowsSorted, [this] { sortRows(); });
    if (!m_capitalsInOrder || !m_notCapitals.empty() || m_length < 2)
        return false;
    first = last = 0;
    if (capitals.size() != std::size_t(m_length) || !std::all_of(capitals.begin(), capitals.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        return true; // no row of capitals is another text
    // Every row is `length` bytes: row k starts at k * length. The word is searched among the
    // rows of its first two capitals, which the bytes past them tell apart.
    const std::size_t n = capitals.size();
    const char *bytes = m_bytes.data();
    const char *key = capitals.data();
    const std::size_t pair = pairIndex(key[0], key[1]);
    std::size_t low = m_forwardStarts[pair], high = m_forwardStarts[pair + 1];
    const std::size_t pairEnd = high;
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (headBelow(bytes + mid * n + 2, key + 2, n - 2))
            low = mid + 1;
        else
            high = mid;
    }
    last = low;
    while (last < pairEnd && std::memcmp(bytes + last * n, key, n) == 0)
        ++last;
    first = low;
    return true;
}

bool StoreTable::capitalsInByteOrder() const
{
    std::call_once(m_rowsSorted, [this] { sortRows(); });
    return m_capitalsInOrder;
}

std::vector<std::uint32_t> StoreTable::rowsEqualTo(std::string_view capitals) const
{
    std::call_once(m_rowsSorted, [this] { sortRows(); });
    std::vector<std::uint32_t> found = m_notCapitals;
    const auto before = [this](std::uint32_t r, std::string_view word) { return row(r) < word; };
    const auto after = [this](std::string_view word, std::uint32_t r) { return word < row(r); };
    if (m_capitalsInOrder && m_notCapitals.empty()) {
        // Every row is capitals, in order.
        std::size_t low = firstNotBelow(size(), capitals, [this](std::size_t k) { return row(k); });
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

namespace {
// Whether the bytes of `a` read from the end come before those of `b` read so.
bool reversedLess(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 1; i <= common; ++i) {
        const auto x = static_cast<unsigned char>(a[a.size() - i]);
        const auto y = static_cast<unsigned char>(b[b.size() - i]);
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}
} // namespace

void StoreTable::sortRowsBothWays() const
{
    std::call_once(m_rowsSorted, [this] { sortRows(); });
    // Rows of capitals out of order have their byte order already (m_capitalRows).
    if (m_capitalsInOrder && !m_notCapitals.empty()) {
        for (std::size_t i = 0; i < size(); ++i) {
            if (isCapitals(row(i), m_length))
                m_forward.push_back(std::uint32_t(i));
        }
    }
    const bool everyRow = m_capitalsInOrder && m_notCapitals.empty();
    if (everyRow) {
        m_backward.resize(size());
        std::iota(m_backward.begin(), m_backward.end(), std::uint32_t(0));
    } else {
        m_backward = m_capitalsInOrder ? m_forward : m_capitalRows;
    }
    std::stable_sort(m_backward.begin(), m_backward.end(), [this](std::uint32_t a, std::uint32_t b) { return reversedLess(row(a), row(b)); });
    if (m_length < 2)
        return;
    const std::vector<std::uint32_t> &inOrder = m_capitalsInOrder ? m_forward : m_capitalRows;
    // Where each pair of first capitals starts among the rows of capitals in byte order
    // (sortRows() found it when every row is one).
    if (!everyRow) {
        m_forwardStarts = pairStarts(CapitalPairs, inOrder.size(), [&](std::size_t k) {
            const std::string_view r = row(inOrder[k]);
            return pairIndex(r[0], r[1]);
        });
    }
    m_backwardStarts = pairStarts(CapitalPairs, m_backward.size(), [&](std::size_t k) {
        const std::string_view r = row(m_backward[k]);
        return pairIndex(r[r.size() - 1], r[r.size() - 2]);
    });
}

std::vector<std::uint32_t> StoreTable::rowsAround(std::string_view capitals) const
{
    std::call_once(m_sortedBothWays, [this] { sortRowsBothWays(); });
    const std::size_t n = capitals.size();
    const bool searched = n + 1 == std::size_t(m_length) && n >= 1
        && std::all_of(capitals.begin(), capitals.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    // The rows with the capitals first follow one another in byte order, and those with the
    // capitals last in the order of the reversed bytes: each searched among the rows of its
    // pair of capitals.
    const bool everyRow = m_capitalsInOrder && m_notCapitals.empty();
    const std::vector<std::uint32_t> &inOrder = m_capitalsInOrder ? m_forward : m_capitalRows;
    std::size_t firstAfter = 0, lastAfter = 0, firstBefore = 0, lastBefore = 0;
    if (searched) {
        const char *key = capitals.data();
        // One capital typed: the rows of every pair it begins (ends).
        const std::size_t headPair = n >= 2 ? pairIndex(key[0], key[1]) : pairIndex(key[0], 'A');
        const std::size_t tailPair = n >= 2 ? pairIndex(key[n - 1], key[n - 2]) : pairIndex(key[0], 'A');
        const std::size_t span = n >= 2 ? 1 : 26;
        // The rows of one pair share its two capitals: the rest of them is compared.
        const std::size_t shared = n >= 2 ? 2 : 1;
        const auto forward = [&](std::size_t k) { return row(everyRow ? k : inOrder[k]).data(); };
        std::size_t low = m_forwardStarts[headPair], high = m_forwardStarts[headPair + span];
        while (low < high) {
            const std::size_t mid = low + (high - low) / 2;
            if (headBelow(forward(mid) + shared, key + shared, n - shared))
                low = mid + 1;
            else
                high = mid;
        }
        firstAfter = lastAfter = low;
        const std::size_t pairEnd = m_forwardStarts[headPair + span];
        while (lastAfter < pairEnd && std::memcmp(forward(lastAfter), key, n) == 0)
            ++lastAfter;
        const auto backwardEnd = [&](std::size_t k) {
            const std::string_view r = row(m_backward[k]);
            return r.data() + r.size();
        };
        low = m_backwardStarts[tailPair];
        high = m_backwardStarts[tailPair + span];
        while (low < high) {
            const std::size_t mid = low + (high - low) / 2;
            if (tailBelow(backwardEnd(mid) - shared, key, n - shared))
                low = mid + 1;
            else
                high = mid;
        }
        firstBefore = lastBefore = low;
        const std::size_t tailEnd = m_backwardStarts[tailPair + span];
        while (lastBefore < tailEnd && std::memcmp(backwardEnd(lastBefore) - n, key, n) == 0)
            ++lastBefore;
    }
    std::vector<std::uint32_t> found;
    found.reserve(m_notCapitals.size() + (lastAfter - firstAfter) + (lastBefore - firstBefore));
    if (everyRow) {
        // Rows in byte order that end alike stand in the order of their first capital, that
        // is in store order: the two kinds are merged, a row found both ways taken once.
        std::size_t after = firstAfter, before = firstBefore;
        while (after < lastAfter || before < lastBefore) {
            const bool takeAfter = before == lastBefore || (after < lastAfter && after <= m_backward[before]);
            const std::uint32_t next = takeAfter ? std::uint32_t(after++) : m_backward[before++];
            if (found.empty() || found.back() != next)
                found.push_back(next);
        }
        return found;
    }
    found.insert(found.end(), m_notCapitals.begin(), m_notCapitals.end());
    for (std::size_t k = firstAfter; k < lastAfter; ++k)
        found.push_back(everyRow ? std::uint32_t(k) : inOrder[k]);
    found.insert(found.end(), m_backward.begin() + std::ptrdiff_t(firstBefore), m_backward.begin() + std::ptrdiff_t(lastBefore));
    // A row of one capital repeated is found both ways.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<std::uint32_t> StoreTable::rowsWithLetters(std::uint32_t required, std::uint32_t forbidden) const
{
    std::call_once(m_lettersKept, [this] {
        m_letters.resize(size());
        for (std::size_t i = 0; i < size(); ++i) {
            const std::string_view r = row(i);
            m_letters[i] = CapitalsPlan::lettersOf(r.data(), int(r.size()));
        }
    });
    std::vector<std::uint32_t> found;
    const std::uint32_t notPlain = CapitalsPlan::NotPlain;
    for (std::size_t i = 0; i < m_letters.size(); ++i) {
        const std::uint32_t letters = m_letters[i];
        // A row that is not plain may hold other letters once folded: it is always given.
        if ((letters & notPlain) != 0 || ((letters & required) == required && (letters & forbidden) == 0))
            found.push_back(std::uint32_t(i));
    }
    return found;
}

std::size_t StoreTable::memoryUsed() const
{
    return m_bytes.capacity() + m_ends.capacity() * sizeof(std::uint32_t) + m_keys.capacity() * sizeof(std::uint64_t)
        + (m_keyed.capacity() + m_irregular.capacity() + m_capitalRows.capacity() + m_notCapitals.capacity()
           + m_notPlain.capacity() + m_pairStarts.capacity() + m_forward.capacity() + m_backward.capacity() + m_letters.capacity()
           + m_forwardStarts.capacity() + m_backwardStarts.capacity())
        * sizeof(std::uint32_t)
        + m_irregularRow.capacity() / 8;
}
