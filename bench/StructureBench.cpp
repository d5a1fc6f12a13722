/*
 * Measures the structure search on three filled-in panels. The panel helper spreads short strings
 * over the input fields, the search runs on them, and the floor reads the same inputs into query
 * texts and scans memory for each, so both sides answer the same question.
 */
#include "bench/Bench.h"
#include "search/MemoryResultPane.h"
#include "search/StructureSearch.h"

namespace {

StructureInputs panel(const QString &positions, const QString &required, const QString &forbidden)
{
    StructureInputs inputs;
    // One character goes to each field from the first on: "C?*E" fills positions 0 to 3 and leaves
    // the rest as constructed. The text must not be longer than the row of fields, as no bound is
    // checked here.
    for (qsizetype i = 0; i < positions.size(); ++i)
        inputs.positions[i] = positions.at(i);
    for (qsizetype i = 0; i < required.size(); ++i)
        inputs.required[i] = required.at(i);
    for (qsizetype i = 0; i < forbidden.size(); ++i)
        inputs.forbidden[i] = forbidden.at(i);
    return inputs;
}

} // namespace

std::vector<BenchCase> structureCases(const StoreConfig &store)
{
    struct Panel
    {
        const char *name;
        StructureInputs inputs;
    };
    // Every table from 2 to 9 scanned; the first gives the most lines below the list's capacity.
    const std::vector<Panel> panels = {
        {"structure * ER sauf SZ, 2 à 9", panel(QStringLiteral("*"), QStringLiteral("ER"), QStringLiteral("SZ"))},
        {"structure * AERT sauf KWXYZ, 2 à 9", panel(QStringLiteral("*"), QStringLiteral("AERT"), QStringLiteral("KWXYZ"))},
        {"structure C?*E, 2 à 9", panel(QStringLiteral("C?*E"), QString(), QString())},
    };
    std::vector<BenchCase> cases;
    for (const Panel &p : panels) {
        // Copied out of the panel, which is destroyed with the list when this function returns,
        // before the case runs.
        const StructureInputs inputs = p.inputs;
        cases.push_back({QString::fromUtf8(p.name),
                         [store, inputs] {
                             MemoryResultPane pane;
                             StructureSearch(store).run(inputs, pane);
                         },
                         [store, inputs] {
                             // The floor's time is the sum over all the query texts, to match a
                             // search that covers them in one run.
                             for (const QString &query : StructureSearch::queryTexts(StructureSearch::read(inputs)))
                                 scanInMemory(store, query);
                         }});
    }
    return cases;
}
