#include "Commands.h"

#include "AnagramSearch.h"
#include "MemoryResultPane.h"

namespace {

bool oneText(const QStringList &arguments)
{
    return arguments.size() == 1;
}

} // namespace

const std::vector<Command> &commands()
{
    static const std::vector<Command> all = {
        {QStringLiteral("anagrammes"), QStringLiteral("TEXTE"), oneText,
         [](const QStringList &a, const StoreConfig &store, MemoryResultPane &pane) {
             return AnagramSearch(store).run(a.at(0), pane);
         }},
    };
    return all;
}
