#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct Command;
struct StoreConfig;

// The exit status of one query, and of the process: the highest status of its queries.
enum QueryStatus { Ran = 0, EndedOnMessage = 1, UsageError = 2, StoreFailure = 3 };

// What one query gives back: what the window would show, or why it could not run. The
// single call and every line of a batch are answered through this one path.
struct QueryAnswer
{
    int status = Ran;
    bool readsInputField = true; // false: the JSON "saisie" is null
    QString cleaned;             // the cleaned input field
    bool ran = false;            // false: the window would change nothing
    QStringList lines;           // the result lines, when it ran
    bool countShown = false;
    QString count;
    QString message;             // the message box text; empty when none
    QString error;               // usage error or store failure, as printed on standard error
    QStringList words;           // the words of the answer, when asked for and the search ran
    bool checksWord = false;     // verifier: its JSON form says whether the word is valid
    std::optional<bool> isWord;  // verifier alone, when asked for and the search ran
};

// Runs one query as the window would: checks the arguments, cuts the input field's text,
// runs the search on the store (opened and closed by the search) and collects its answer.
// With `withWords`, also the words of the answer (for the JSON form).
QueryAnswer answerQuery(const Command &command, QStringList arguments, const StoreConfig &store, bool withWords = false);
