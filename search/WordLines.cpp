#include "search/WordLines.h"

#include <QSet>

namespace WordLines {

namespace {
QString frontPart(const QString &word, qsizetype before)
{
    return QString(qMax<qsizetype>(0, 3 - before), QLatin1Char(' ')) + word.left(before) + QLatin1Char('-');
}
} // namespace

void Listing::add(const QString &line, qsizetype word)
{
    lines.append(line);
    wordOf.append(word);
}

int Listing::wordsShown(qsizetype kept) const
{
    QSet<qsizetype> shown;
    for (qsizetype i = 0; i < kept && i < wordOf.size(); ++i) {
        if (wordOf.at(i) >= 0)
            shown.insert(wordOf.at(i));
    }
    return int(shown.size());
}

qsizetype WordNumbers::of(const QString &word)
{
    auto found = m_numbers.constFind(word);
    if (found == m_numbers.cend())
        found = m_numbers.insert(word, m_numbers.size());
    return found.value();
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
    return QStringLiteral("    ") + typed + QLatin1Char('-') + word.mid(typed.size());
}

QString inFrontLine(const QString &word, const QString &typed)
{
    return frontPart(word, word.size() - typed.size()) + typed;
}

QString insideLine(const QString &word, const QString &typed, int before)
{
    return frontPart(word, before) + typed + QLatin1Char('-') + word.mid(before + typed.size());
}

} // namespace WordLines
