/*
 * Measures checking a six-letter and a nine-letter word, as a full run into a pane with an
 * in-memory scan for floor, and as the bare isWord answer without one.
 */
#include "bench/Bench.h"
#include "search/MemoryResultPane.h"
#include "search/WordCheck.h"

std::vector<BenchCase> wordCheckCases(const StoreConfig &store)
{
    std::vector<BenchCase> cases;
    for (const QString &input : {QStringLiteral("maison"), QStringLiteral("chantiers")}) {
        // The lambdas own copies of store and input, as they run after the return.
        cases.push_back({QStringLiteral("vérifier %1").arg(input),
                         [store, input] {
                             MemoryResultPane pane;
                             WordCheck(store).run(input, pane);
                         },
                         [store, input] { scanInMemory(store, WordCheck::queryText(input)); }});
        // The answer as data alone, without the lines and the pane.
        cases.push_back({QStringLiteral("vérifier %1 (mot)").arg(input), [store, input] { WordCheck(store).isWord(input); }, {}});
    }
    return cases;
}
