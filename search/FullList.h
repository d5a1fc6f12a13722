#pragma once

#include <QStringList>

class ResultPane;

// The visible list holds at most ResultPane::Capacity lines. A search whose lines do not all
// fit keeps those that were taken, shows a count of no more words than they hold, and ends on
// ResultPane::fullListMessage().
namespace FullList {

// Adds the lines in order until the list refuses one; gives how many it took.
qsizetype addUntilFull(ResultPane &pane, const QStringList &lines);

} // namespace FullList
