#pragma once

#include <QString>
#include <QStringList>

struct Question;

// The player's answer set against the question's.
struct CheckResult
{
    QStringList found;  // right answers typed (words; "+E" for an N+1 letter; "M-" / "-S" for a hook)
    QStringList missed; // right answers not typed
    QStringList wrong;  // answers typed that are not right
    bool full = false;  // nothing missed and nothing wrong (le mot le plus long: one best word, nothing wrong)
};

// Answers are typed on one line, separated by spaces or commas; letter case and accents do
// not matter. N+1 takes the letters that can be added (one letter each) and the words; pivots
// take the hooked words or the hooks ("M-" in front, "-S" behind); le mot le plus long takes
// a word of the best length.
CheckResult checkAnswer(const Question &question, const QString &typed);
