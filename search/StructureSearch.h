#pragma once

#include "dictionary/StoreConfig.h"
#include "dictionary/WordLengths.h"
#include "search/SearchOutcome.h"
#include "search/WordLines.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

class ResultPane;

// The texts of the structure panel, as the search reads them.
struct StructureInputs
{
    // The boxes of the panel: a position for each letter of the longest word, as many required
    // letters, and six forbidden ones.
    static constexpr std::size_t PositionBoxes = WordLengths::Longest;
    static constexpr std::size_t RequiredBoxes = WordLengths::Longest;
    static constexpr std::size_t ForbiddenBoxes = 6;

    std::array<QString, PositionBoxes> positions; // `txtNumber`: letters, "?" for one letter, "*" for any run
    std::array<QString, RequiredBoxes> required;  // `oblig`
    std::array<QString, ForbiddenBoxes> forbidden; // `interdit`
    QString mini = QStringLiteral("2"); // `Combo1`
    QString maxi = QStringLiteral("9"); // `Combo2`
    // Called when the search writes "*" into position box 0 (only required letters were given);
    // the window sets the box's text there, which moves the focus on. May be empty.
    std::function<void()> writeStarIntoFirstPosition;
};

// The words that fit a pattern of letters at positions, hold the required letters, avoid the
// forbidden ones and have a length within the range; grouped by ascending length, each length
// in store order.
class StructureSearch
{
public:
    explicit StructureSearch(StoreConfig store) : m_store(std::move(store)) {}

    // Never leaves the result pane untouched: `ran` is always true. `message` holds the
    // full-list text when the visible list refused a word.
    SearchOutcome run(StructureInputs inputs, ResultPane &pane) const;

    // What one reading of the boxes gives.
    struct Reading
    {
        QString pattern;      // "*" as "%", "?" as "_", letters as they stand
        int positionCount = 0; // letters and "?"; "*" does not count
        bool joker = false;    // at least one "*"
        QString required;     // sorted
        QString forbidden;    // in box order
        std::int16_t mini = 0;
        std::int16_t maxi = 0;
    };
    static Reading read(const StructureInputs &inputs);
    // The query of each length of the narrowed range, shortest first; empty for an empty range.
    // Throws StoreError when the range spans more than ten lengths.
    static QStringList queryTexts(const Reading &reading);

    // The reading the search goes by: with only required letters given, the boxes are read
    // again as if the first position box held "*". Sets `starWritten` when that happened.
    static Reading searchedReading(StructureInputs inputs, bool *starWritten = nullptr);
    // Why a reading is refused before the store is read; empty when it is not.
    static QString refusal(const Reading &reading);
    // The words the boxes ask for, by ascending length, each length in store order (the first
    // `most` of them when `most` is not negative); none when no box asks for anything or the
    // reading is refused.
    QStringList words(const StructureInputs &inputs, qsizetype most = -1) const;
    // The same words as the lines of one text.
    TextLines wordLines(const StructureInputs &inputs, qsizetype most = -1) const;
    // The result lines: the words, or the no-answer line.
    static WordLines::Listing listing(const QStringList &words) { return listing(TextLines(words)); }
    static WordLines::Listing listing(const TextLines &words);
    static QStringList lines(const QStringList &words) { return listing(words).lines.toStringList(); }

private:
    StoreConfig m_store;
};
