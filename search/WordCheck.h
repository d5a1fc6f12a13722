#pragma once

#include "dictionary/StoreConfig.h"
#include "search/SearchOutcome.h"

class ResultPane;

// Whether the typed word is in the dictionary: one line, "   mot valable" or "mot non valide".
// Leaves the count label, the busy label and the work list as they are.
class WordCheck
{
public:
    explicit WordCheck(StoreConfig store) : m_store(std::move(store)) {}

    SearchOutcome run(const QString &input, ResultPane &pane) const;

    // The query for an already cleaned input, in the letter case typed.
    static QString queryText(const QString &cleaned);

private:
    StoreConfig m_store;
};
