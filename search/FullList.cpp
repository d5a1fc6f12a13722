#include "search/FullList.h"

#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/WordLines.h"

namespace FullList {

qsizetype addUntilFull(ResultPane &pane, const TextLines &lines)
{
    return pane.addLines(lines);
}

QString showListing(ResultPane &pane, const WordLines::Listing &shown, const QString &plural, const QString &singular)
{
    const qsizetype kept = addUntilFull(pane, shown.lines);
    const bool full = kept < shown.lines.size();
    pane.hideBusy();
    // The count of a full list says that the list holds only part of the answer.
    if (const int words = shown.wordsShown(kept); words > 0)
        pane.showCount(SearchText::countText(words, plural, singular) + (full ? QStringLiteral(" (liste incomplète)") : QString()));
    return full ? ResultPane::fullListMessage() : QString();
}

} // namespace FullList
