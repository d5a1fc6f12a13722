#pragma once

#include "dictionary/StoreConfig.h"
#include "search/SearchOutcome.h"

#include <QStringList>
#include <functional>
#include <vector>

class MemoryResultPane;

// One subcommand of orlavi-mots: its name, what follows it on the command line, and how it
// runs the search it stands for. `arguments` are the words after the subcommand's name.
struct Command
{
    QString name;
    QString usage; // e.g. "TEXTE"
    // Empty when the arguments fit; otherwise a short French reason for the usage error.
    std::function<QString(const QStringList &arguments)> argumentError;
    std::function<SearchOutcome(const QStringList &arguments, const StoreConfig &store, MemoryResultPane &pane)> run;
    // False for a search that never reads the input field: its JSON "saisie" is null.
    bool readsInputField = true;
    // A line of a batch holds this many fields, separated by tabs ...
    int batchFields = 1;
    // ... which these turn into the arguments of the single call; the fields themselves when empty.
    std::function<QStringList(const QStringList &fields)> argumentsFromFields;
    // What a line of a batch holds, for the usage text, e.g. "TEXTE<tab>N".
    QString batchUsage = QStringLiteral("TEXTE");
    // The options of this command alone, each with a value (structure: --positions P, ...); the
    // command line hands them to `argumentError` and `run` as "--NAME", "VALUE" pairs after the texts.
    QStringList options = {};
    // The words of the answer, from the search's own data once `run` gave `outcome` (its search
    // text): for the JSON form, without the lines' padding, headers and sections.
    std::function<QStringList(const QStringList &arguments, const StoreConfig &store, const SearchOutcome &outcome)> words = {};
    // For verifier alone: its words say whether the word is in the dictionary (the word, or none).
    bool checksWord = false;
};

// Every subcommand, in the order of the usage text.
const std::vector<Command> &commands();
