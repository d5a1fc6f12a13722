#include "search/WordLines.h"

#include <algorithm>
#include <vector>

namespace WordLines {

namespace {
// The part of a word in front of the typed word, right-aligned on three columns: its spaces.
QStringView frontPad(qsizetype before)
{
    return QStringView(u"   ").left(qMax<qsizetype>(0, 3 - before));
}
} // namespace

QString joined(std::initializer_list<QStringView> parts)
{
    qsizetype size = 0;
    for (const QStringView part : parts)
        size += part.size();
    QString out(size, Qt::Uninitialized);
    QChar *at = out.data();
    for (const QStringView part : parts)
        at = std::copy(part.begin(), part.end(), at);
    return out;
}

void Listing::add(const QString &line, qsizetype word)
{
    lines.append(line);
    wordOf.append(word);
}

int Listing::wordsShown(qsizetype kept) const
{
    // Word numbers are places in a list of words: a flag for each.
    std::vector<bool> shown;
    int count = 0;
    for (qsizetype i = 0; i < kept && i < wordOf.size(); ++i) {
        const qsizetype word = wordOf.at(i);
        if (word < 0)
            continue;
        if (size_t(word) >= shown.size())
            shown.resize(size_t(word) + 1 + shown.size());
        if (!shown[size_t(word)]) {
            shown[size_t(word)] = true;
            ++count;
        }
    }
    return count;
}

qsizetype WordNumbers::of(const QString &word)
{
    return m_numbers.try_emplace(word, qsizetype(m_numbers.size())).first->second;
}

bool beginsWith(const QString &word, const QString &typed)
{
    return word.startsWith(typed, Qt::CaseSensitive);
}

bool endsWith(const QString &word, const QString &typed)
{
    return word.endsWith(typed, Qt::CaseSensitive);
}

// Each line is written once into a string of its final size: a listing can hold tens of thousands.
QString behindLine(const QString &word, const QString &typed)
{
    const QStringView rest = typed.size() < word.size() ? QStringView(word).mid(typed.size()) : QStringView();
    return joined({u"    ", typed, u"-", rest});
}

QString inFrontLine(const QString &word, const QString &typed)
{
    const qsizetype before = word.size() - typed.size();
    return joined({frontPad(before), QStringView(word).left(before), u"-", typed});
}

QString insideLine(const QString &word, const QString &typed, int before)
{
    const QStringView rest = before + typed.size() < word.size() ? QStringView(word).mid(before + typed.size()) : QStringView();
    return joined({frontPad(before), QStringView(word).left(before), u"-", typed, u"-", rest});
}

} // namespace WordLines
