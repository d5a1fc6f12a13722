/*
 * Measures the N+1 search on a five-letter and an eight-letter input, first as a full run beside
 * an in-memory scan of the same query, then as bare words.
 */
#include "bench/Bench.h"
#include "search/MemoryResultPane.h"
#include "search/NPlusOneSearch.h"

std::vector<BenchCase> nPlusOneCases(const StoreConfig &store)
{
    std::vector<BenchCase> cases;
    for (const QString &input : {QStringLiteral("arbre"), QStringLiteral("chantier")}) {
        // Store and input are copied into the lambdas, which outlive this loop.
        cases.push_back({QStringLiteral("N+1 de %1").arg(input),
                         [store, input] {
                             MemoryResultPane pane;
                             NPlusOneSearch(store).run(input, pane);
                         },
                         [input, store] { scanInMemory(store, NPlusOneSearch::queryText(input)); }});
        // The answer as data alone, without the lines and the pane.
        cases.push_back({QStringLiteral("N+1 de %1 (mots)").arg(input), [store, input] { NPlusOneSearch(store).words(input); }, {}});
    }
    return cases;
}
