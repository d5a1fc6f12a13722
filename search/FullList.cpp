#include "search/FullList.h"

#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/WordLines.h"

namespace FullList {

qsizetype addUntilFull(ResultPane &pane, const QStringList &lines)
{
    qsizetype added = 0;
    for (const QString &line : lines) {
        if (!pane.addLine(line))
            break;
        ++added;
    }
    return added;
}

QString showListing(ResultPane &pane, const WordLines::Listing &shown, const QString &plural, const QString &singular)
{
    const qsizetype kept = addUntilFull(pane, shown.lines);
    pane.hideBusy();
    if (const int words = shown.wordsShown(kept); words > 0)
        pane.showCount(SearchText::countText(words, plural, singular));
    return kept < shown.lines.size() ? ResultPane::fullListMessage() : QString();
}

} // namespace FullList
