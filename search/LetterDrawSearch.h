#pragma once

#include "dictionary/StoreConfig.h"
#include "search/SearchOutcome.h"
#include "search/WordLines.h"

#include <QStringList>

class ResultPane;

// The words of n letters that the typed letters allow, each typed letter usable as many times
// as it was typed and no more.
//
// The window writes the cleaned input back into the input field before it reads the letter
// count, and that write-back refills the letter-count box `nblettre` when the text changed. So
// the caller passes the text `nblettre` holds after the write-back; the command line gets it
// from letterCountAfterCleaning().
class LetterDrawSearch
{
public:
    explicit LetterDrawSearch(StoreConfig store) : m_store(std::move(store)) {}

    // `input`: the input text (cleaned again here, which changes nothing once it is clean);
    // `letterCount`: the text of `nblettre` once the cleaned input is in the input field.
    SearchOutcome run(const QString &input, const QString &letterCount, ResultPane &pane) const;

    // Why the search text (the cleaned input, its accents folded) and that letter count are
    // refused before the store is read; empty when they are not.
    static QString refusal(const QString &text, const QString &letterCount);
    // The word length a letter count asks for (rounded, halves to even), once it passed.
    static int wordLength(const QString &letterCount);
    // The words of n letters the search text allows, in the order of the work list; none for a
    // refused text or a length that no table holds.
    QStringList words(const QString &text, int n) const;
    // The result lines: a header and the words, or the no-answer lines.
    static WordLines::Listing listing(int n, const QStringList &words);
    static QStringList lines(int n, const QStringList &words) { return listing(n, words).lines.toStringList(); }

    // The text of `nblettre` after `typedInput` was typed into the input field, `typedCount`
    // was then put into `nblettre`, and the search's cleaning was applied to the input.
    static QString letterCountAfterCleaning(const QString &typedInput, const QString &typedCount);

    // The query for an already cleaned input and a word length n.
    static QString queryText(const QString &cleaned, int n);

private:
    // The words of a draw that passed refusal().
    QStringList answer(const QString &text, int n) const;

    StoreConfig m_store;
};
