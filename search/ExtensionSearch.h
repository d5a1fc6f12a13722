#pragma once

#include "dictionary/StoreConfig.h"
#include "search/SearchOutcome.h"

#include <QStringList>

class ResultPane;

// The longer words ("rallonges") that hold the typed word as a block: behind it, in front of
// it, or with letters on both sides, in three sections where the typed word stands in the
// same columns.
class ExtensionSearch
{
public:
    explicit ExtensionSearch(StoreConfig store) : m_store(std::move(store)) {}

    SearchOutcome run(const QString &input, ResultPane &pane) const;

    // One query per length, from one letter longer than the input up to 9, shortest first,
    // for an already cleaned input of 2 to 8 characters.
    static QStringList queryTexts(const QString &cleaned);
    // The result lines for the words found, given in alphabetical order.
    static QStringList lines(const QString &upper, const QStringList &words);

private:
    StoreConfig m_store;
};
