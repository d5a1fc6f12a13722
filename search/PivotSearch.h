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

    // The answer in its two sections, each in the order of the work list. A word that the
    // store's wildcards let in ("%" or "_" typed) but that neither begins nor ends with the
    // typed text is in neither.
    struct Sections
    {
        QStringList behind;  // the typed word, then one letter
        QStringList inFront; // one letter, then the typed word
        bool isEmpty() const { return behind.isEmpty() && inFront.isEmpty(); }
    };

    SearchOutcome run(const QString &input, ResultPane &pane) const;

    // Why the search text (the cleaned input, its accents folded) is refused before the store
    // is read; empty when it is not.
    static QString refusal(const QString &text);
    // The pivots of the search text; none for a refused text.
    Sections sections(const QString &text) const;
    // The result lines of an answer; when no word has a line, the no-answer line ends the list.
    static WordLines::Listing listing(const QString &text, const Sections &answer);
    static QStringList lines(const QString &text, const Sections &answer) { return listing(text, answer).lines.toStringList(); }

    // The query for an already cleaned input of 2 to 8 characters.
    static QString queryText(const QString &cleaned);

private:
    // The pivots of a text that passed refusal().
    Sections answer(const QString &text) const;

    StoreConfig m_store;
};
