#pragma once

#include <QString>
#include <QStringList>

class ResultPane;
class TextLines;
namespace WordLines {
struct Listing;
}

// The visible list holds at most ResultPane::Capacity lines. A search whose lines do not all
// fit keeps those that were taken, shows a count of the words they hold that says the list is
// incomplete, and ends on ResultPane::fullListMessage().
namespace FullList {

// Adds the lines in order until the list refuses one; gives how many it took.
qsizetype addUntilFull(ResultPane &pane, const TextLines &lines);

// The end of every search that lists words: the lines added until the list is full, the busy
// label hidden, and the count of the words the kept lines show (each once, whatever its number
// of lines) when there is any, marked "(liste incomplète)" when the list is full. Gives the full-list message when a line was refused, an empty
// text otherwise.
QString showListing(ResultPane &pane, const WordLines::Listing &shown, const QString &plural, const QString &singular);

} // namespace FullList
