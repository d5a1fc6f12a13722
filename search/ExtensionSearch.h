#pragma once

#include "dictionary/StoreConfig.h"
#include "search/SearchOutcome.h"
#include "search/TextLines.h"
#include "search/WordLines.h"

#include <QList>
#include <QStringList>

class ResultPane;

// The longer words ("rallonges") that hold the typed word as a block: behind it, in front of
// it, or with letters on both sides, in three sections where the typed word stands in the
// same columns.
class ExtensionSearch
{
public:
    explicit ExtensionSearch(StoreConfig store) : m_store(std::move(store)) {}

    // One place of the typed word inside a longer word, with letters on both sides.
    struct Inside
    {
        qsizetype word = 0; // its place among the words found
        int before = 0;     // the letters of the word in front of the typed word
        bool operator==(const Inside &) const = default;
    };
    // The answer in its three sections, each in the order of the work list, each word given by
    // its place among the words found. A word that the store's wildcards let in ("%" or "_"
    // typed) but that does not hold the typed text as it stands is in none.
    struct Sections
    {
        TextLines words;           // the words found, in store order
        QList<qsizetype> behind;   // the typed word, then letters
        QList<qsizetype> inFront;  // letters, then the typed word
        QList<Inside> inside;      // a word appears once for each place
        // Whether two of the words may be equal (a store can hold a word twice): false only
        // when the search saw that none is, so that each place stands for its own word.
        bool mayRepeatWords = true;
        bool isEmpty() const { return behind.isEmpty() && inFront.isEmpty() && inside.isEmpty(); }
        QStringList behindWords() const { return wordsAt(behind); }
        QStringList inFrontWords() const { return wordsAt(inFront); }
        QStringList wordsAt(const QList<qsizetype> &places) const;
    };

    SearchOutcome run(const QString &input, ResultPane &pane) const;

    // Why the search text (the cleaned input, its accents folded) is refused before the store
    // is read; empty when it is not.
    static QString refusal(const QString &text);
    // The rallonges of the search text; none for a refused text.
    Sections sections(const QString &text) const;
    // The result lines of an answer; when no word has a line, the no-answer line ends the list.
    static WordLines::Listing listing(const QString &text, const Sections &answer);
    static QStringList lines(const QString &text, const Sections &answer) { return listing(text, answer).lines.toStringList(); }

    // One query per length, from one letter longer than the input up to 9, shortest first,
    // for an already cleaned input of 2 to 8 characters.
    static QStringList queryTexts(const QString &cleaned);

private:
    StoreConfig m_store;
};
