#include "search/WordLines.h"

#include <algorithm>
#include <vector>

namespace WordLines {

namespace {
// Each line is built in one string of its final size: a listing can hold tens of thousands.
void appendFrontPart(QString &line, const QString &word, qsizetype before)
{
    for (qsizetype pad = 3 - before; pad > 0; --pad)
        line += QLatin1Char(' ');
    line += QStringView(word).left(before);
    line += QLatin1Char('-');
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

QString behindLine(const QString &word, const QString &typed)
{
    QString line;
    line.reserve(5 + qMax(word.size(), typed.size()));
    line += QLatin1String("    ");
    line += typed;
    line += QLatin1Char('-');
    if (typed.size() < word.size())
        line += QStringView(word).mid(typed.size());
    return line;
}

QString inFrontLine(const QString &word, const QString &typed)
{
    QString line;
    line.reserve(4 + word.size() + typed.size());
    appendFrontPart(line, word, word.size() - typed.size());
    line += typed;
    return line;
}

QString insideLine(const QString &word, const QString &typed, int before)
{
    QString line;
    line.reserve(5 + word.size() + typed.size());
    appendFrontPart(line, word, before);
    line += typed;
    line += QLatin1Char('-');
    if (before + typed.size() < word.size())
        line += QStringView(word).mid(before + typed.size());
    return line;
}

} // namespace WordLines
