#pragma once

#include "dictionary/StoreConfig.h"
#include "search/SearchOutcome.h"

class ResultPane;

// The words made of exactly the letters typed; "?" and "*" each stand for one free letter.
class AnagramSearch
{
public:
    explicit AnagramSearch(StoreConfig store) : m_store(std::move(store)) {}

    SearchOutcome run(const QString &input, ResultPane &pane) const;

    // The query for an already cleaned input of 2 characters or more.
    static QString queryText(const QString &cleaned);

private:
    StoreConfig m_store;
};
