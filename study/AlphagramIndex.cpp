#include "study/AlphagramIndex.h"

#include "dictionary/Letters.h"
#include "search/StoreWords.h"
#include "study/CollectingPane.h"

AlphagramIndex::AlphagramIndex(const StoreConfig &store, int length) : m_length(length)
{
    TableReadingPane pane;
    addWordsToWorkList(store, {wholeTableQuery(length)}, pane);
    m_words = pane.lines();
    m_groups.reserve(m_words.size());
    for (const QString &word : std::as_const(m_words))
        m_groups[Letters::trie(word)].append(word);
}

bool AlphagramIndex::contains(const QString &word) const
{
    return wordsOf(Letters::trie(word)).contains(word);
}

QString AlphagramIndex::wholeTableQuery(int length)
{
    return QStringLiteral("Select mots FROM tab%1 WHERE mots like '%'").arg(length);
}
