/*
 * Measures drawing words of eight and of five letters from the nine of one input. Each length
 * gives a full run with an in-memory floor and a words-only case without one.
 */
#include "bench/Bench.h"
#include "search/LetterDrawSearch.h"
#include "search/MemoryResultPane.h"

std::vector<BenchCase> letterDrawCases(const StoreConfig &store)
{
    std::vector<BenchCase> cases;
    const QString input = QStringLiteral("chantiers");
    for (int n : {8, 5}) {
        // The captures are copies, since input and n are gone when the case runs.
        cases.push_back({QStringLiteral("tirage de %1 en %2 lettres").arg(input).arg(n),
                         [store, input, n] {
                             MemoryResultPane pane;
                             LetterDrawSearch(store).run(input, QString::number(n), pane);
                         },
                         [store, input, n] { scanInMemory(store, LetterDrawSearch::queryText(input, n)); }});
        // The answer as data alone, without the lines and the pane.
        cases.push_back({QStringLiteral("tirage de %1 en %2 lettres (mots)").arg(input).arg(n),
                         [store, input, n] { LetterDrawSearch(store).words(input, n); }, {}});
    }
    return cases;
}
