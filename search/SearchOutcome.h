#pragma once

#include <QString>

// What a search gives back besides the lines it writes into the result pane.
struct SearchOutcome
{
    QString cleaned;  // the cleaned input, to be written back into the input field
    bool ran = false; // false when the input was too short: nothing else changed
    QString message;  // text of a modal box with the caption "Orlavi"; empty when none
    // What the search reads: the cleaned input with its accents folded, in the letter case
    // typed (SearchText::foldAccents). The input field keeps the player's own spelling: it
    // holds 9 characters, and a folded œ or æ can make the text longer than that.
    QString text;
    // The word check's answer: whether the word is in the dictionary (false when not looked up).
    bool isWord = false;

    // Every search starts alike: the input cleaned (apostrophes to spaces, outer spaces
    // removed) and its accents folded; a folded text shorter than `shortest` characters
    // changes nothing else.
    static SearchOutcome afterCleaning(const QString &input, int shortest);
};
