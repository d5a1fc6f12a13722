/*
 * Measures the pivot search on a five-letter and an eight-letter input: the full run has an
 * in-memory scan as its floor, while the data-only case calls sections and has none.
 */
#include "bench/Bench.h"
#include "search/MemoryResultPane.h"
#include "search/PivotSearch.h"

std::vector<BenchCase> pivotCases(const StoreConfig &store)
{
    std::vector<BenchCase> cases;
    for (const QString &input : {QStringLiteral("arbre"), QStringLiteral("chantier")}) {
        // Store and input are copied because the cases run later.
        cases.push_back({QStringLiteral("pivots de %1").arg(input),
                         [store, input] {
                             MemoryResultPane pane;
                             PivotSearch(store).run(input, pane);
                         },
                         [store, input] { scanInMemory(store, PivotSearch::queryText(input)); }});
        // The answer as data alone, without the lines and the pane.
        cases.push_back({QStringLiteral("pivots de %1 (mots)").arg(input), [store, input] { PivotSearch(store).sections(input); }, {}});
    }
    return cases;
}
