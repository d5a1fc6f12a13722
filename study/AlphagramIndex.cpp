/*
 * Loads the words of one length, pairs each with its sorted letters and sorts the pairs, so that
 * lookups are binary searches in memory. The store is closed again before the index is built.
 */
#include "study/AlphagramIndex.h"

#include "dictionary/Letters.h"
#include "dictionary/WordStore.h"

#include <algorithm>

AlphagramIndex::AlphagramIndex(const StoreConfig &store, int length) : m_length(length)
{
    WordStore reader(store);
    reader.open();
    m_words = reader.tableWords(length);
    reader.close();
    m_entries.reserve(std::size_t(m_words.size()));
    for (qsizetype i = 0; i < m_words.size(); ++i)
        m_entries.push_back({Letters::trie(m_words.at(i)), i});
    // The sort must be stable: words with equal letters then keep their store order, which
    // wordsOf() passes on.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) { return a.alphagramme < b.alphagramme; });
}

QStringList AlphagramIndex::alphagrammes() const
{
    QStringList out;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        // Equal keys are neighbours, so comparing with the previous entry is enough to list each
        // once.
        if (i == 0 || m_entries[i].alphagramme != m_entries[i - 1].alphagramme)
            out.append(m_entries[i].alphagramme);
    }
    return out;
}

QStringList AlphagramIndex::wordsOf(const QString &alphagramme) const
{
    // Finds the first entry not below the key; if the key is absent, the loop ends at once.
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), alphagramme,
                               [](const Entry &e, const QString &key) { return e.alphagramme < key; });
    QStringList out;
    for (; it != m_entries.end() && it->alphagramme == alphagramme; ++it)
        out.append(m_words.at(it->word));
    return out;
}

bool AlphagramIndex::contains(const QString &word) const
{
    return wordsOf(Letters::trie(word)).contains(word);
}
