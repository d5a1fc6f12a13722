#pragma once

#include "dictionary/StoreConfig.h"
#include "search/SearchOutcome.h"
#include "search/WordLines.h"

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
    // The result lines for the words found, given in alphabetical order. A word that the
    // store's wildcards let in ("%" or "_" typed) but that does not hold the typed text as it
    // stands gets no line; when no word has a line, the no-answer line ends the list.
    static WordLines::Listing listing(const QString &upper, const QStringList &words);
    static QStringList lines(const QString &upper, const QStringList &words) { return listing(upper, words).lines; }

private:
    StoreConfig m_store;
};
