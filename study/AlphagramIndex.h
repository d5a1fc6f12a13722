#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct StoreConfig;

// The words of one table of the dictionary grouped by their alphagramme (their letters sorted
// as the searches sort them). Read once, as the searches read the store.
class AlphagramIndex
{
public:
    // Reads tab<length>; a failure of the store is a StoreError.
    AlphagramIndex(const StoreConfig &store, int length);

    int length() const { return m_length; }
    const QStringList &words() const { return m_words; } // store order
    // Every alphagramme that makes at least one word, in character order.
    QStringList alphagrammes() const;
    // The words of an alphagramme, in store order; empty when it makes none.
    QStringList wordsOf(const QString &alphagramme) const;
    bool contains(const QString &word) const;

private:
    int m_length;
    QStringList m_words;
    // (alphagramme, word) for every word, ordered by alphagramme then store order: the words of
    // one alphagramme stand together.
    struct Entry
    {
        QString alphagramme;
        qsizetype word;
    };
    std::vector<Entry> m_entries;
};
