/*
 * Reads words from the dictionary store for the searches, as a list of strings or as one text of
 * lines. Both forms go through one template loop, where the container type picks the overload that
 * fetches the next word. The sorted forms read everything first and order the list afterwards in
 * memory. The check for open letter lists works on the query texts alone, so it needs no store.
 */
#include "search/StoreWords.h"

#include "dictionary/QueryLanguage.h"
#include "dictionary/WordStore.h"
#include "search/TextLines.h"
#include "search/WorkListOrder.h"

namespace {

// One more word of the answer put into the list, or false at its end.
bool readInto(WordStore::Answer &answer, QStringList &words)
{
    QString word;
    if (!answer.next(word))
        return false;
    words.append(std::move(word));
    return true;
}

bool readInto(WordStore::Answer &answer, TextLines &words)
{
    std::string_view word;
    if (!answer.nextBytes(word))
        return false;
    words.appendUtf8(word);
    return true;
}

template <typename Words>
Words wordsOfQueries(const StoreConfig &config, const QStringList &queries, qsizetype most)
{
    WordStore store(config);
    store.open();
    Words words;
    for (const QString &query : queries) {
        // A negative `most` never equals a size, so it sets no limit. With `most` 3 and queries
        // yielding 2 and 5 words, the second gives one word and a third query is not run.
        if (words.size() == most)
            break;
        WordStore::Answer answer = store.query(query);
        // The size is tested before the fetch, so no word is read only to be dropped.
        while (words.size() != most && readInto(answer, words)) {
        }
        answer.close();
    }
    store.close();
    return words;
}

} // namespace

QStringList storeWords(const StoreConfig &config, const QStringList &queries, qsizetype most)
{
    return wordsOfQueries<QStringList>(config, queries, most);
}

TextLines storeWordLines(const StoreConfig &config, const QStringList &queries, qsizetype most)
{
    return wordsOfQueries<TextLines>(config, queries, most);
}

QStringList storeWords(const StoreConfig &config, std::unique_ptr<CompiledQuery> query)
{
    WordStore store(config);
    store.open();
    WordStore::Answer answer = store.query(std::move(query));
    QStringList words;
    // Reserves room only: the size stays the number of words actually read.
    words.reserve(qsizetype(answer.rowsAtMost()));
    QString word;
    while (answer.next(word))
        words.append(std::move(word));
    answer.close();
    store.close();
    return words;
}

QStringList sortedStoreWords(const StoreConfig &config, const QStringList &queries)
{
    QStringList words = storeWords(config, queries);
    WorkListOrder().sortStable(words);
    return words;
}

QStringList sortedStoreWords(const StoreConfig &config, std::unique_ptr<CompiledQuery> query)
{
    QStringList words = storeWords(config, std::move(query));
    WorkListOrder().sortStable(words);
    return words;
}

namespace {

// Whether a pattern holds a "[" without a character and a "]" after it.
bool leavesListOpen(QStringView pattern)
{
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) != QLatin1Char('['))
            continue;
        // A second "[" inside a list does not open another: "[A[B]" is one list, closed at index
        // 4.
        const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
        if (close < 0 || close == i + 1)
            return true;
        // Scanning resumes behind the "]": in "[AB]C[" the first list closes at 3, then the "[" at
        // 5 finds no end.
        i = close;
    }
    return false;
}

} // namespace

QString typedListRefusal(const QStringList &queries)
{
    for (const QString &query : queries) {
        // The patterns stand between apostrophes; the cleaned input holds none.
        const QStringList parts = query.split(QLatin1Char('\''));
        // Splitting at apostrophes leaves the quoted texts at the odd indices: "Like 'A[') " gives
        // "Like ", "A[" and ") ", and only "A[" is examined.
        for (qsizetype i = 1; i < parts.size(); i += 2) {
            if (leavesListOpen(parts.at(i)))
                return QStringLiteral("La saisie contient le caractère « [ », qui ouvre une liste de lettres sans la refermer : "
                                      "retirez-le pour lancer la recherche");
        }
    }
    return QString();
}
