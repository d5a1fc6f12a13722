/*
 * Measures the extension search for a two-letter and a five-letter input, with a floor that scans
 * memory once for each query text of the input.
 */
#include "bench/Bench.h"
#include "search/ExtensionSearch.h"
#include "search/MemoryResultPane.h"

std::vector<BenchCase> extensionCases(const StoreConfig &store)
{
    std::vector<BenchCase> cases;
    for (const QString &input : {QStringLiteral("an"), QStringLiteral("arbre")}) {
        // The count in the name runs up to nine letters: "an" gives 9 - 2 = 7 tables, "arbre" 9 -
        // 5 = 4.
        cases.push_back({QStringLiteral("rallonges de %1 (%2 tables)").arg(input).arg(9 - input.size()),
                         [store, input] {
                             MemoryResultPane pane;
                             ExtensionSearch(store).run(input, pane);
                         },
                         [store, input] {
                             for (const QString &query : ExtensionSearch::queryTexts(input))
                                 scanInMemory(store, query);
                         }});
    }
    return cases;
}
