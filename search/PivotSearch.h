#pragma once

#include "dictionary/StoreConfig.h"
#include "search/SearchOutcome.h"

#include <QStringList>

class ResultPane;

// The words made of the typed word with one letter added behind it or in front of it, in two
// sections where the typed word stands in the same columns.
class PivotSearch
{
public:
    explicit PivotSearch(StoreConfig store) : m_store(std::move(store)) {}

    SearchOutcome run(const QString &input, ResultPane &pane) const;

    // The query for an already cleaned input of 2 to 8 characters.
    static QString queryText(const QString &cleaned);
    // The result lines for the words found, given in alphabetical order.
    static QStringList lines(const QString &upper, const QStringList &words);

private:
    StoreConfig m_store;
};
