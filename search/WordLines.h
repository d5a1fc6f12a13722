#pragma once

#include "search/TextLines.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>
#include <vector>

// The aligned lines of the pivot and extension searches: the part in front of the typed word
// is right-aligned on three columns, so the typed word starts in the fifth column whenever at
// most three letters stand in front of it. Comparisons are by character code.
namespace WordLines {

// The lines of a result list, each with the index of the word it shows in the list of words
// it was made from; -1 for a header, a separator or a no-answer line.
struct Listing
{
    TextLines lines;
    QList<qsizetype> wordOf;

    void add(QStringView line, qsizetype word = -1);
    void add(const QString &line, qsizetype word = -1) { add(QStringView(line), word); }
    // A line made of its parts, written straight into the lines.
    void addJoined(std::initializer_list<QStringView> parts, qsizetype word = -1);
    // Room for `count` lines of `characters` characters in all.
    void reserve(qsizetype count, qsizetype characters = 0)
    {
        lines.reserve(count, characters);
        wordOf.reserve(count);
    }
    // How many different words the first `kept` lines show: a word with a line in two
    // sections, or two lines in one, counts once.
    int wordsShown(qsizetype kept) const;
    int wordsShown() const { return wordsShown(lines.size()); }
};

// The number that stands for each different word of a listing in sections, so that a word
// with a line in two sections counts once: its place among the words already given one. The
// words are looked at, not copied: each must outlive the numbering.
class WordNumbers
{
public:
    // Room for `count` different words without growing the table.
    explicit WordNumbers(qsizetype count = 0);
    qsizetype of(QStringView word);

private:
    struct Slot
    {
        QStringView word;
        qsizetype number = -1; // -1 for a free slot
    };
    void grow();

    // Open addressing over a table of a power of two slots, never more than half full: no
    // allocation per word.
    std::vector<Slot> m_slots;
    qsizetype m_count = 0;
};

// The parts one after the other, written once into a string of their whole length.
QString joined(std::initializer_list<QStringView> parts);

bool beginsWith(const QString &word, const QString &typed);
bool endsWith(const QString &word, const QString &typed);

// "    ARBRE-S"
QString behindLine(const QString &word, const QString &typed);
// "  M-ARBRE": the word ends with the typed word.
QString inFrontLine(const QString &word, const QString &typed);
// "  B-AN-ANES": the typed word stands inside the word, after its first `before` characters.
QString insideLine(const QString &word, const QString &typed, int before);
// The same lines written straight into a listing, showing the word numbered `number`.
void addBehindLine(Listing &out, QStringView word, QStringView typed, qsizetype number);
void addInFrontLine(Listing &out, QStringView word, QStringView typed, qsizetype number);
void addInsideLine(Listing &out, QStringView word, QStringView typed, int before, qsizetype number);

} // namespace WordLines
