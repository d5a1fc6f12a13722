#pragma once

#include "dictionary/StoreConfig.h"
#include "search/SearchOutcome.h"
#include "search/WordLines.h"

#include <QList>
#include <QStringList>

class ResultPane;

// The words of one letter more that hold every letter typed, grouped by the letters added;
// "?" and "*" each stand for one free letter.
class NPlusOneSearch
{
public:
    explicit NPlusOneSearch(StoreConfig store) : m_store(std::move(store)) {}

    // One word of the answer with the letters it adds to those typed.
    struct Found
    {
        QString added; // in character order
        QString word;
        bool operator==(const Found &) const = default;
    };

    SearchOutcome run(const QString &input, ResultPane &pane) const;

    // Why the search text (the cleaned input, its accents folded) is refused before the store
    // is read; empty when it is not.
    static QString refusal(const QString &text);
    // The words of the search text, in the order of their lines in the work list (by added
    // letters, then word); none for a refused text.
    QList<Found> words(const QString &text) const;
    // The result lines: "+E = WORD" for each word, or the no-answer lines.
    static WordLines::Listing listing(const QString &text, const QList<Found> &words);
    static QStringList lines(const QString &text, const QList<Found> &words) { return listing(text, words).lines.toStringList(); }

    // The query for an already cleaned input of 1 to 8 characters.
    static QString queryText(const QString &cleaned);
    // The characters of a word that the typed letters do not account for, in character order:
    // the difference of the sorted word and the first `typedLetters.size()` sorted characters.
    static QString addedLetters(const QString &word, const QString &typedLetters);
    // 12, 11 or 10 points: the lines are 6 + jokers + length characters long.
    static int fontSizeFor(int length, int jokers);

private:
    // The words of a text that passed refusal(), in order, with their lines (and their added
    // letters when `withFound`).
    struct Ordered
    {
        QList<Found> found;
        QStringList lines;
    };
    Ordered answer(const QString &text, bool withFound) const;

    StoreConfig m_store;
};
