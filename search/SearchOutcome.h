#pragma once

#include <QString>

// What a search gives back besides the lines it writes into the result pane.
struct SearchOutcome
{
    QString cleaned;  // the cleaned input, to be written back into the input field
    bool ran = false; // false when the input was too short: nothing else changed
    QString message;  // text of a modal box with the caption "Orlavi"; empty when none

    // Every search starts alike: the input cleaned (apostrophes to spaces, outer spaces
    // removed); a cleaned text shorter than `shortest` characters changes nothing else.
    static SearchOutcome afterCleaning(const QString &input, int shortest);
};
