/*
 * Runs one query against the store during construction and keeps the rows back to back in one byte
 * buffer, with the end offset of each. Later calls read that copy and never go back to the store.
 * Sorting compares views into the buffer and yields places, so no row bytes move, and strings are
 * made only when asked for.
 */
#include "search/FoundRows.h"

#include "dictionary/QueryLanguage.h"
#include "dictionary/WordStore.h"

#include <algorithm>
#include <numeric>

FoundRows::FoundRows(const StoreConfig &config, std::unique_ptr<CompiledQuery> query)
{
    WordStore store(config);
    store.open();
    // Must be read before the query is moved into the store: `query` is null afterwards.
    const std::size_t length = std::size_t(query->wordLength());
    WordStore::Answer answer = store.query(std::move(query));
    m_ends.reserve(answer.rowsAtMost());
    m_bytes.reserve(answer.rowsAtMost() * length);
    std::string_view row;
    bool capitalsOnly = true;
    while (answer.nextBytes(row)) {
        unsigned char outside = 0; // non-zero once a byte is not a capital A-Z
        // The difference wraps as an unsigned byte: 'Z' gives 25 and passes, while 'a' gives 32
        // and '@' gives 255, both above 25.
        for (const char c : row)
            outside |= static_cast<unsigned char>(static_cast<unsigned char>(c - 'A') > 'Z' - 'A');
        capitalsOnly = capitalsOnly && outside == 0;
        m_bytes.append(row);
        // Rows of 2 and 3 bytes give the ends 2 and 5, so word 1 starts at byte 2.
        m_ends.push_back(std::uint32_t(m_bytes.size()));
    }
    m_capitalsOnly = capitalsOnly;
    answer.close();
    store.close();
}

std::vector<qsizetype> FoundRows::byteOrder() const
{
    std::vector<qsizetype> order(m_ends.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    // The rows of a table the builder wrote stand in byte order already.
    const auto less = [this](qsizetype a, qsizetype b) { return at(a) < at(b); };
    if (!std::is_sorted(order.begin(), order.end(), less))
        std::stable_sort(order.begin(), order.end(), less);
    return order;
}

QString FoundRows::word(qsizetype i) const
{
    const std::string_view row = at(i);
    return QString::fromUtf8(row.data(), qsizetype(row.size()));
}

QStringList FoundRows::words() const
{
    QStringList words;
    words.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        words.append(word(i));
    return words;
}
