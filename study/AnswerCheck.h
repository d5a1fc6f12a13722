#pragma once

#include <QString>
#include <QStringList>
#include <functional>

struct Question;

// The player's answer set against the question's, each typed answer in one group.
struct CheckResult
{
    QStringList found;  // right answers typed (words; "+E" for an N+1 letter; "M-" / "-S" for a hook)
    QStringList missed; // right answers not typed
    QStringList wrong;  // answers typed that are not right, in the order typed, each in one group below
    QStringList notWords;   // made of the right letters, but the dictionary does not have them
    QStringList notInDraw;  // letters that the question does not give
    QStringList tooShort;   // le mot le plus long: a word of the draw, shorter than the best
    QStringList repeated;   // typed again in the same answer (counted once)
    QStringList wrongHooks; // anagrammes avec raccords: a right word with hooks that are not its own
    bool full = false;  // nothing missed and nothing wrong (le mot le plus long: one best word, nothing wrong)
};

// Whether a word is in the dictionary; asked only for le mot le plus long, whose answer does not
// list the shorter words of the draw.
using WordLookup = std::function<bool(const QString &word)>;

// Answers are typed on one line, separated by spaces or commas; letter case and accents do
// not matter. N+1 takes the letters that can be added (one letter each) and the words; pivots
// take the hooked words or the hooks ("M-" in front, "-S" behind); le mot le plus long takes
// a word of the best length; benjamins take the three letters ("CON" or "CON-") or the words
// ("CONTOUR" or "CON-TOUR"), each shown as "CON-TOUR"; anagrammes avec raccords take each
// anagram with all its hooks, the letters in front and behind in any order ("M-ARBRE-S",
// "ARBRE-S", "ARBRE" for a word without hooks): a right anagram with other hooks is marked
// wrong in its own group and its right form is missed. Without a lookup, a shorter word of a longest-word draw is taken
// for one that is not a word.
CheckResult checkAnswer(const Question &question, const QString &typed, const WordLookup &isWord = {});
