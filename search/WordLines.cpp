#include "search/WordLines.h"

#include <QSet>
#include <algorithm>
#include <vector>

namespace WordLines {

namespace {
// Each line is written into one string of its final size: a listing can hold tens of thousands.
class LineWriter
{
public:
    explicit LineWriter(qsizetype size) : m_line(size, Qt::Uninitialized), m_at(m_line.data()) {}
    void put(QLatin1Char c) { *m_at++ = QChar(c); }
    void put(QLatin1String text)
    {
        for (const char c : text)
            put(QLatin1Char(c));
    }
    void put(QStringView text)
    {
        std::copy(text.begin(), text.end(), m_at);
        m_at += text.size();
    }
    QString take() { return std::move(m_line); }

private:
    QString m_line;
    QChar *m_at;
};

// The part of a word in front of the typed word, right-aligned on three columns, and its dash.
struct FrontPart
{
    qsizetype pad;
    QStringView letters;

    FrontPart(const QString &word, qsizetype before) : pad(qMax<qsizetype>(0, 3 - before)), letters(QStringView(word).left(before)) {}
    qsizetype size() const { return pad + letters.size() + 1; }
    void writeTo(LineWriter &line) const
    {
        for (qsizetype i = 0; i < pad; ++i)
            line.put(QLatin1Char(' '));
        line.put(letters);
        line.put(QLatin1Char('-'));
    }
};
} // namespace

void Listing::add(const QString &line, qsizetype word)
{
    lines.append(line);
    wordOf.append(word);
}

int Listing::wordsShown(qsizetype kept) const
{
    // Word numbers run from 0 to fewer than the lines: one flag for each.
    const qsizetype lineCount = qMin(kept, wordOf.size());
    std::vector<bool> shown(size_t(qMax<qsizetype>(lineCount, 0)), false);
    QSet<qsizetype> larger; // a number past the lines, which no listing here gives
    int count = 0;
    for (qsizetype i = 0; i < lineCount; ++i) {
        const qsizetype word = wordOf.at(i);
        if (word < 0)
            continue;
        if (word < lineCount) {
            if (!shown[size_t(word)]) {
                shown[size_t(word)] = true;
                ++count;
            }
        } else if (!larger.contains(word)) {
            larger.insert(word);
            ++count;
        }
    }
    return count;
}

namespace {
// FNV-1a over the word's UTF-16 code units: words are short, and the table only needs spread.
std::uint32_t wordHash(const QString &word)
{
    std::uint32_t hash = 2166136261u;
    for (const QChar c : word)
        hash = (hash ^ c.unicode()) * 16777619u;
    return hash;
}
} // namespace

void WordNumbers::grow()
{
    m_slots.assign(qMax<std::size_t>(64, m_slots.size() * 2), 0);
    m_words.reserve(qsizetype(m_slots.size() / 2)); // the words the table takes before it grows again
    const std::size_t mask = m_slots.size() - 1;
    for (qsizetype n = 0; n < m_words.size(); ++n) {
        std::size_t at = wordHash(m_words.at(n)) & mask;
        while (m_slots[at] != 0)
            at = (at + 1) & mask;
        m_slots[at] = std::uint32_t(n + 1);
    }
}

qsizetype WordNumbers::of(const QString &word)
{
    if (std::size_t(m_words.size()) * 2 >= m_slots.size())
        grow();
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = wordHash(word) & mask;
    for (; m_slots[at] != 0; at = (at + 1) & mask) {
        if (m_words.at(m_slots[at] - 1) == word)
            return m_slots[at] - 1;
    }
    m_words.append(word);
    m_slots[at] = std::uint32_t(m_words.size());
    return m_words.size() - 1;
}

bool beginsWith(const QString &word, const QString &typed)
{
    return word.startsWith(typed, Qt::CaseSensitive);
}

bool endsWith(const QString &word, const QString &typed)
{
    return word.endsWith(typed, Qt::CaseSensitive);
}

QString behindLine(const QString &word, const QString &typed)
{
    const QStringView rest = typed.size() < word.size() ? QStringView(word).mid(typed.size()) : QStringView();
    LineWriter line(4 + typed.size() + 1 + rest.size());
    line.put(QLatin1String("    "));
    line.put(typed);
    line.put(QLatin1Char('-'));
    line.put(rest);
    return line.take();
}

QString inFrontLine(const QString &word, const QString &typed)
{
    const FrontPart front(word, word.size() - typed.size());
    LineWriter line(front.size() + typed.size());
    front.writeTo(line);
    line.put(typed);
    return line.take();
}

QString insideLine(const QString &word, const QString &typed, int before)
{
    const QStringView rest = before + typed.size() < word.size() ? QStringView(word).mid(before + typed.size()) : QStringView();
    const FrontPart front(word, before);
    LineWriter line(front.size() + typed.size() + 1 + rest.size());
    front.writeTo(line);
    line.put(typed);
    line.put(QLatin1Char('-'));
    line.put(rest);
    return line.take();
}

} // namespace WordLines
