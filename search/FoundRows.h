#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CompiledQuery;
struct StoreConfig;

// The words of one query that a search built, as the store holds them (UTF-8), copied into one
// buffer in store order: a search whose lines are its words with a few signs writes each line
// straight from these bytes, without making each word a string of its own first.
class FoundRows
{
public:
    // Opens the store, reads the whole answer and closes the store; a failure of the store is
    // a StoreError.
    FoundRows(const StoreConfig &store, std::unique_ptr<CompiledQuery> query);

    qsizetype size() const { return qsizetype(m_ends.size()); }
    bool isEmpty() const { return m_ends.empty(); }
    std::string_view at(qsizetype i) const
    {
        const std::uint32_t begin = i == 0 ? 0 : m_ends[std::size_t(i) - 1];
        return std::string_view(m_bytes.data() + begin, m_ends[std::size_t(i)] - begin);
    }
    // Whether every word is made of capitals A-Z alone.
    bool capitalsOnly() const { return m_capitalsOnly; }
    // The places of the words sorted by their bytes, equal words in store order: the order of
    // the work list for words of capitals when its collation orders them by their codes.
    std::vector<qsizetype> byteOrder() const;

    QString word(qsizetype i) const;
    QStringList words() const;

private:
    std::string m_bytes;
    std::vector<std::uint32_t> m_ends; // word i ends at m_ends[i]
    bool m_capitalsOnly = true;
};
