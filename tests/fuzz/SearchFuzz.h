#pragma once

#include "tests/fuzz/FuzzSupport.h"

#include "dictionary/StoreError.h"
#include "search/MemoryResultPane.h"
#include "search/SearchOutcome.h"

#include <QString>
#include <algorithm>

// What every search must do with any input on a sound store: end normally, or end on a store
// failure that is a refused query ("La recherche est impossible", a table outside 2..9 or a
// broken "[" list), never a damaged-store failure; and a failure only when the input is not
// plain (`plain`: what the window lets a player type without any sign). The busy label is
// hidden at the end of a run that did not fail, and the visible list keeps to its capacity.
namespace Fuzz {

inline bool plainLetters(const QString &text, int shortest, int longest, bool jokers = false)
{
    if (text.size() < shortest || text.size() > longest)
        return false;
    return std::all_of(text.begin(), text.end(), [jokers](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (jokers && (c == QLatin1Char('?') || c == QLatin1Char('*')));
    });
}

template<typename Run>
void checkSearch(const QString &shown, bool plain, Run run)
{
    MemoryResultPane pane;
    SearchOutcome outcome;
    try {
        outcome = run(pane);
    } catch (const StoreError &error) {
        check(error.message().startsWith(QStringLiteral("La recherche est impossible")), "a sound store reported as damaged",
              shown + "\n" + error.message());
        check(!plain, "store failure on a plain input", shown + "\n" + error.message());
        return;
    }
    check(!pane.busyVisible(), "busy label left shown", shown);
    check(pane.visibleLines().size() <= ResultPane::Capacity, "visible list past its capacity", shown);
    check(outcome.ran || outcome.message.isEmpty(), "a message from a search that did not run", shown);
}

} // namespace Fuzz
