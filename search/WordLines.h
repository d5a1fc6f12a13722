#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The aligned lines of the pivot and extension searches: the part in front of the typed word
// is right-aligned on three columns, so the typed word starts in the fifth column whenever at
// most three letters stand in front of it. Comparisons are by character code.
namespace WordLines {

// The lines of a result list, each with the index of the word it shows in the list of words
// it was made from; -1 for a header, a separator or a no-answer line.
struct Listing
{
    QStringList lines;
    QList<qsizetype> wordOf;

    void add(const QString &line, qsizetype word = -1);
    // How many different words the first `kept` lines show: a word with a line in two
    // sections, or two lines in one, counts once.
    int wordsShown(qsizetype kept) const;
    int wordsShown() const { return wordsShown(lines.size()); }
};

// The number that stands for each different word of a listing in sections, so that a word
// with a line in two sections counts once: its place among the words already given one.
class WordNumbers
{
public:
    qsizetype of(const QString &word);

private:
    void grow();

    QStringList m_words;               // each word at its number
    std::vector<std::uint32_t> m_slots; // an open table of numbers + 1 by a hash of the word; 0: free
};

bool beginsWith(const QString &word, const QString &typed);
bool endsWith(const QString &word, const QString &typed);

// "    ARBRE-S"
QString behindLine(const QString &word, const QString &typed);
// "  M-ARBRE": the word ends with the typed word.
QString inFrontLine(const QString &word, const QString &typed);
// "  B-AN-ANES": the typed word stands inside the word, after its first `before` characters.
QString insideLine(const QString &word, const QString &typed, int before);

} // namespace WordLines
