#pragma once

#include "dictionary/StoreConfig.h"

#include <QString>
#include <QStringList>

class MemoryResultPane;
struct SearchOutcome;

// The driver shared by the search tests: the same start, the same earlier result in the pane,
// the same checks where every search follows the same rule. Each test keeps its own rows and
// makes its own call of the search, so that a failure names the search and the row.
namespace SearchTest {

// Sorting and number texts as on a French desktop, whatever the machine's locale.
void pinFrenchLocale();

// A dictionary that does not exist: a search that opens it fails, so a search that ends well
// with it proves that it never opened the file.
StoreConfig missingStore();

// Puts into the pane what an earlier search leaves there: the line "earlier" in the list, the
// word "EARLIER" in the work list, `count` shown, a 10-point font.
void showEarlierResult(MemoryResultPane &pane, const QString &count);

// The search ran on `cleaned` and replaced the earlier result: exactly `lines` in the list,
// `count` shown (an empty `count`: the count hidden), no message, the busy label hidden.
void checkListed(const SearchOutcome &outcome, const MemoryResultPane &pane, const QString &cleaned, const QStringList &lines,
                 const QString &count);

// The search ran and cleared the earlier result: the list empty, the count and the busy label
// hidden; `message` is the text of the box it asks for (a refusal), empty for none.
void checkCleared(const SearchOutcome &outcome, const MemoryResultPane &pane, const QString &message);

// The input was too short: the search did not run, said nothing and left the earlier result of
// showEarlierResult() exactly as it was (lines, work list, count, font).
void checkUnchanged(const SearchOutcome &outcome, const MemoryResultPane &pane);

} // namespace SearchTest
