#pragma once

#include "dictionary/StoreConfig.h"
#include "search/SearchOutcome.h"
#include "search/WordLines.h"

#include <QStringList>

class ResultPane;

// The words made of exactly the letters typed; "?" and "*" each stand for one free letter.
class AnagramSearch
{
public:
    explicit AnagramSearch(StoreConfig store) : m_store(std::move(store)) {}

    SearchOutcome run(const QString &input, ResultPane &pane) const;

    // Why the search text (the cleaned input, its accents folded) is refused before the store
    // is read; empty when it is not.
    static QString refusal(const QString &text);
    // The anagrams of the search text, in the order of the work list; none for a refused text
    // or one longer than any word.
    QStringList words(const QString &text) const;
    // The result lines for those words: a header and the words, or the no-answer lines.
    static WordLines::Listing listing(const QString &text, const QStringList &words);
    static WordLines::Listing listing(const QString &text, const TextLines &words);
    static QStringList lines(const QString &text, const QStringList &words) { return listing(text, words).lines.toStringList(); }

    // The query for an already cleaned input of 2 characters or more.
    static QString queryText(const QString &cleaned);

private:
    // The words of a text that passed refusal().
    QStringList answer(const QString &text) const;

    StoreConfig m_store;
};
