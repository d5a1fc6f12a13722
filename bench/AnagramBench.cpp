/*
 * Measures opening and closing the store, then the anagram search for a short and a long input.
 * Each input gives two cases: the full run into a result pane, with an in-memory scan of the same
 * query as floor, and the bare word list without a floor.
 */
#include "bench/Bench.h"
#include "dictionary/WordStore.h"
#include "search/AnagramSearch.h"
#include "search/MemoryResultPane.h"

std::vector<BenchCase> anagramCases(const StoreConfig &store)
{
    std::vector<BenchCase> cases;
    // The store is captured by value because the case runs after this function has returned.
    cases.push_back({QStringLiteral("ouverture du dictionnaire"), [store] {
                         WordStore ws(store);
                         ws.open();
                         ws.close();
                     },
                     {}});
    for (const QString &input : {QStringLiteral("chien"), QStringLiteral("chantiers")}) {
        cases.push_back({QStringLiteral("anagrammes de %1").arg(input),
                         [store, input] {
                             MemoryResultPane pane;
                             AnagramSearch(store).run(input, pane);
                         },
                         [store, input] { scanInMemory(store, AnagramSearch::queryText(input)); }});
        // The answer as data alone, without the lines and the pane.
        cases.push_back({QStringLiteral("anagrammes de %1 (mots)").arg(input), [store, input] { AnagramSearch(store).words(input); }, {}});
    }
    return cases;
}
