#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

struct StoreConfig;

// The words of one table of the dictionary grouped by their alphagramme (their letters sorted
// as the searches sort them). Read once, through the searches' own reading of the store.
class AlphagramIndex
{
public:
    // Reads tab<length>; a failure of the store is a StoreError.
    AlphagramIndex(const StoreConfig &store, int length);

    int length() const { return m_length; }
    const QStringList &words() const { return m_words; } // store order
    // Every alphagramme that makes at least one word.
    QStringList alphagrammes() const { return m_groups.keys(); }
    // The words of an alphagramme, in store order; empty when it makes none.
    QStringList wordsOf(const QString &alphagramme) const { return m_groups.value(alphagramme); }
    bool contains(const QString &word) const;

    // The query that reads a whole table.
    static QString wholeTableQuery(int length);

private:
    int m_length;
    QStringList m_words;
    QHash<QString, QStringList> m_groups;
};
