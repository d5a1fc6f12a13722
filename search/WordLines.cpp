/*
 * Builds the result lines around a typed word and keeps beside each the number of the word it
 * shows. Each layout is described once, as a short array of views, which is then either joined
 * into a string or written straight into a Listing. WordNumbers hands out numbers by first
 * appearance, and wordsShown() counts the distinct numbers in a listing.
 */
#include "search/WordLines.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace WordLines {

namespace {
// The part of a word in front of the typed word, right-aligned on three columns: its spaces.
QStringView frontPad(qsizetype before)
{
    // One letter in front gets two spaces; three or more get none, and longer fronts push the
    // typed word to the right.
    return QStringView(u"   ").left(qMax<qsizetype>(0, 3 - before));
}
} // namespace

namespace {
QString joinedOf(const QStringView *parts, qsizetype count)
{
    qsizetype size = 0;
    for (qsizetype i = 0; i < count; ++i)
        size += parts[i].size();
    // The characters start out undefined, so the size must be exactly the sum of the parts copied
    // below.
    QString out(size, Qt::Uninitialized);
    QChar *at = out.data();
    for (qsizetype i = 0; i < count; ++i)
        at = std::copy(parts[i].begin(), parts[i].end(), at);
    return out;
}
} // namespace

QString joined(std::initializer_list<QStringView> parts)
{
    return joinedOf(parts.begin(), qsizetype(parts.size()));
}

void Listing::add(QStringView line, qsizetype word)
{
    // Both lists grow together: entry i of wordOf describes line i.
    lines.append(line);
    wordOf.append(word);
}

void Listing::addJoined(std::initializer_list<QStringView> parts, qsizetype word)
{
    lines.appendJoined(parts);
    wordOf.append(word);
}

int Listing::wordsShown(qsizetype kept) const
{
    // Most listings number their words as they list them: each number above the last is new.
    const qsizetype end = std::min(kept, wordOf.size());
    // Starting at -1 lets word 0 count as new: -1, 0, 1, 2 gives 3 without any flags.
    qsizetype highest = -1;
    int rising = 0;
    qsizetype i = 0;
    for (; i < end; ++i) {
        const qsizetype word = wordOf.at(i);
        if (word < 0)
            continue;
        if (word <= highest)
            break;
        highest = word;
        ++rising;
    }
    if (i == end)
        return rising;
    // Word numbers are places in a list of words: a flag for each, those of the first words
    // in a few words of bits.
    constexpr std::size_t FewWords = 256;
    std::uint64_t few[FewWords / 64] = {};
    std::vector<bool> shown;
    // The count restarts from the first line, because the quick pass set no flags for the words it
    // had counted.
    int count = 0;
    for (qsizetype i = 0; i < kept && i < wordOf.size(); ++i) {
        const qsizetype word = wordOf.at(i);
        if (word < 0)
            continue;
        if (std::size_t(word) < FewWords) {
            std::uint64_t &bits = few[std::size_t(word) / 64];
            const std::uint64_t bit = std::uint64_t(1) << (std::size_t(word) % 64);
            // Adds one only while the word's bit is still clear; word 70 is bit 6 of few[1].
            count += (bits & bit) == 0;
            bits |= bit;
            continue;
        }
        if (size_t(word) >= shown.size())
            shown.resize(size_t(word) + 1 + shown.size());
        if (!shown[size_t(word)]) {
            shown[size_t(word)] = true;
            ++count;
        }
    }
    return count;
}

namespace {
// FNV-1a over the word's characters: words are a few letters long.
std::size_t hashOf(QStringView word)
{
    std::size_t h = 14695981039346656037ULL;
    for (const QChar c : word)
        h = (h ^ c.unicode()) * 1099511628211ULL;
    // The table uses only the low bits of the hash, so higher ones are folded into them.
    return h ^ (h >> 29);
}
} // namespace

WordNumbers::WordNumbers(qsizetype count)
{
    // The size stays a power of two so that a mask can replace the remainder: 10 words get 32
    // slots, 100 get 256.
    std::size_t room = 16;
    while (room < std::size_t(count) * 2)
        room *= 2;
    m_slots.resize(room);
}

void WordNumbers::grow()
{
    std::vector<Slot> old(m_slots.size() * 2);
    old.swap(m_slots);
    const std::size_t mask = m_slots.size() - 1;
    for (const Slot &slot : old) {
        if (slot.number < 0)
            continue;
        std::size_t at = hashOf(slot.word) & mask;
        // The words in the old table are all different, so finding a free slot is enough; each
        // keeps its number.
        while (m_slots[at].number >= 0)
            at = (at + 1) & mask;
        m_slots[at] = slot;
    }
}

qsizetype WordNumbers::of(QStringView word)
{
    // Checked before the search, so free slots always remain and the probing below must end: with
    // 16 slots and 8 words held, the next call grows the table even for a known word.
    if (std::size_t(m_count + 1) * 2 > m_slots.size())
        grow();
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = hashOf(word) & mask;
    while (m_slots[at].number >= 0) {
        if (m_slots[at].word == word)
            return m_slots[at].number;
        at = (at + 1) & mask;
    }
    m_slots[at] = {word, m_count};
    return m_count++;
}

bool beginsWith(const QString &word, const QString &typed)
{
    return word.startsWith(typed, Qt::CaseSensitive);
}

bool endsWith(const QString &word, const QString &typed)
{
    return word.endsWith(typed, Qt::CaseSensitive);
}

namespace {
// The parts of each kind of line, one after the other.
struct Parts
{
    // These are views only, so the word and the typed text must live until the parts are joined.
    QStringView part[6];
    qsizetype count = 0;
};

Parts behindParts(QStringView word, QStringView typed)
{
    // The caller must know that the word begins with the typed text. If the two are equal the rest
    // is empty and the line ends in the dash.
    const QStringView rest = typed.size() < word.size() ? word.mid(typed.size()) : QStringView();
    return {{u"    ", typed, u"-", rest}, 4};
}

Parts inFrontParts(QStringView word, QStringView typed)
{
    // MARBRE with ARBRE typed gives 1, hence two spaces, "M", the dash and ARBRE.
    const qsizetype before = word.size() - typed.size();
    return {{frontPad(before), word.left(before), u"-", typed}, 4};
}

Parts insideParts(QStringView word, QStringView typed, int before)
{
    // BANANES with AN typed after 1 character leaves what follows the third, "ANES".
    const QStringView rest = before + typed.size() < word.size() ? word.mid(before + typed.size()) : QStringView();
    return {{frontPad(before), word.left(before), u"-", typed, u"-", rest}, 6};
}

QString joinedParts(const Parts &parts)
{
    return joinedOf(parts.part, parts.count);
}

void addParts(Listing &out, const Parts &parts, qsizetype number)
{
    // The characters are copied here, and appendJoined() copes with parts that are views into this
    // same listing.
    out.lines.appendJoined(parts.part, parts.count);
    out.wordOf.append(number);
}
} // namespace

QString behindLine(const QString &word, const QString &typed)
{
    return joinedParts(behindParts(word, typed));
}

QString inFrontLine(const QString &word, const QString &typed)
{
    return joinedParts(inFrontParts(word, typed));
}

QString insideLine(const QString &word, const QString &typed, int before)
{
    return joinedParts(insideParts(word, typed, before));
}

// Each line is written once, straight into the listing's text: a listing can hold tens of thousands.
void addBehindLine(Listing &out, QStringView word, QStringView typed, qsizetype number)
{
    addParts(out, behindParts(word, typed), number);
}

void addInFrontLine(Listing &out, QStringView word, QStringView typed, qsizetype number)
{
    addParts(out, inFrontParts(word, typed), number);
}

void addInsideLine(Listing &out, QStringView word, QStringView typed, int before, qsizetype number)
{
    addParts(out, insideParts(word, typed, before), number);
}

} // namespace WordLines
