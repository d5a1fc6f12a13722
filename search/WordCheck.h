#pragma once

#include "dictionary/StoreConfig.h"
#include "search/SearchOutcome.h"

#include <QStringList>

class ResultPane;

// Whether the typed word is in the dictionary: one line, "   mot valable" or "mot non valide".
// Hides the count of an earlier search, which would describe another list; leaves the busy
// label and the work list as they are.
class WordCheck
{
public:
    explicit WordCheck(StoreConfig store) : m_store(std::move(store)) {}

    SearchOutcome run(const QString &input, ResultPane &pane) const;

    // Why the search text (the cleaned input, its accents folded) is refused before the store
    // is read; empty when it is not.
    static QString refusal(const QString &text);
    // Whether the search text, in the letter case typed, is a word of the dictionary; false
    // for a refused text.
    bool isWord(const QString &text) const;
    static QStringList lines(const QString &text, bool isWord);

    // The query for an already cleaned input, in the letter case typed.
    static QString queryText(const QString &cleaned);

private:
    // isWord() of a text that refusal() let through.
    bool lookUp(const QString &text) const;
    // The one line of lines().
    static QString line(bool isWord);

    StoreConfig m_store;
};
