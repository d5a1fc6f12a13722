/*
 * Supplies the floors of the benchmarks: a query is compiled and tested against words held in
 * memory, so that only the matching is timed once a table is loaded.
 */
#include "bench/Bench.h"

#include "dictionary/QueryLanguage.h"
#include "dictionary/WordStore.h"

#include <map>

const std::vector<QByteArray> &tableWords(const StoreConfig &store, int length)
{
    // Keyed by length alone, so one process must keep to one store; map nodes do not move, so
    // returned references stay valid as other lengths are added.
    static std::map<int, std::vector<QByteArray>> tables;
    auto found = tables.find(length);
    if (found != tables.end())
        return found->second;
    std::vector<QByteArray> words;
    WordStore ws(store);
    ws.open();
    for (const QString &word : ws.tableWords(length))
        words.push_back(word.toUtf8());
    return tables.emplace(length, std::move(words)).first->second;
}

int scanInMemory(const StoreConfig &store, const QString &query)
{
    const std::unique_ptr<CompiledQuery> compiled = CompiledQuery::parse(query);
    int count = 0;
    for (const QByteArray &word : tableWords(store, compiled->wordLength()))
        count += compiled->matches(word.constData(), int(word.size())) ? 1 : 0;
    return count;
}
