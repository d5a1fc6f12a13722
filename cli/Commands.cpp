#include "cli/Commands.h"

#include "cli/StructureOptions.h"
#include "search/AnagramSearch.h"
#include "search/ExtensionSearch.h"
#include "search/LetterDrawSearch.h"
#include "search/MemoryResultPane.h"
#include "search/NPlusOneSearch.h"
#include "search/PivotSearch.h"
#include "search/StructureSearch.h"
#include "search/WordCheck.h"

namespace {

QString texts(const QStringList &arguments, qsizetype count)
{
    if (arguments.size() == count)
        return QString();
    return count == 1 ? QStringLiteral("un texte attendu") : QStringLiteral("%1 textes attendus").arg(count);
}

QString oneText(const QStringList &arguments)
{
    return texts(arguments, 1);
}

QString twoTexts(const QStringList &arguments)
{
    return texts(arguments, 2);
}

// A search that takes the input field's text alone.
template<typename Search>
Command inputCommand(const char *name)
{
    return {QLatin1String(name), QStringLiteral("TEXTE"), oneText,
            [](const QStringList &a, const StoreConfig &store, MemoryResultPane &pane) { return Search(store).run(a.at(0), pane); },
            true, 1, {}, QStringLiteral("TEXTE")};
}

} // namespace

const std::vector<Command> &commands()
{
    static const std::vector<Command> all = {
        inputCommand<WordCheck>("verifier"),
        inputCommand<AnagramSearch>("anagrammes"),
        inputCommand<NPlusOneSearch>("n1"),
        inputCommand<PivotSearch>("pivots"),
        inputCommand<ExtensionSearch>("rallonges"),
        {QStringLiteral("tirage"), QStringLiteral("TEXTE N"), twoTexts,
         [](const QStringList &a, const StoreConfig &store, MemoryResultPane &pane) {
             // N is put into the letter-count box after TEXTE was typed; the search's cleaning
             // may then refill the box, as in the window.
             return LetterDrawSearch(store).run(a.at(0), LetterDrawSearch::letterCountAfterCleaning(a.at(0), a.at(1)), pane);
         },
         true, 2, {}, QStringLiteral("TEXTE<tab>N")},
        {QStringLiteral("structure"), StructureOptions::usage(),
         [](const QStringList &a) {
             StructureInputs inputs;
             return StructureOptions::parse(a, inputs);
         },
         [](const QStringList &a, const StoreConfig &store, MemoryResultPane &pane) {
             StructureInputs inputs;
             StructureOptions::parse(a, inputs);
             return StructureSearch(store).run(std::move(inputs), pane);
         },
         false, 5, StructureOptions::argumentsFromFields, QStringLiteral("P<tab>O<tab>I<tab>MINI<tab>MAXI"),
         StructureOptions::names()},
    };
    return all;
}
