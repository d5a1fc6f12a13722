#pragma once

#include "dictionary/StoreConfig.h"
#include "search/SearchOutcome.h"

class ResultPane;

// The words of one letter more that hold every letter typed, grouped by the letters added;
// "?" and "*" each stand for one free letter.
class NPlusOneSearch
{
public:
    explicit NPlusOneSearch(StoreConfig store) : m_store(std::move(store)) {}

    SearchOutcome run(const QString &input, ResultPane &pane) const;

    // The query for an already cleaned input of 1 to 8 characters.
    static QString queryText(const QString &cleaned);
    // The characters of a word that the typed letters do not account for, in character order:
    // the difference of the sorted word and the first `typedLetters.size()` sorted characters.
    static QString addedLetters(const QString &word, const QString &typedLetters);
    // 12, 11 or 10 points: the lines are 6 + jokers + length characters long.
    static int fontSizeFor(int length, int jokers);

private:
    StoreConfig m_store;
};
