#pragma once

#include "dictionary/StoreConfig.h"
#include "search/SearchOutcome.h"
#include "search/WordLines.h"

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
    // The result lines for the words found, given in alphabetical order. A word that the
    // store's wildcards let in ("%" or "_" typed) but that neither begins nor ends with the
    // typed text gets no line; when no word has a line, the no-answer line ends the list.
    static WordLines::Listing listing(const QString &upper, const QStringList &words);
    static QStringList lines(const QString &upper, const QStringList &words) { return listing(upper, words).lines; }

private:
    StoreConfig m_store;
};
