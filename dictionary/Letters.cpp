/*
 * Sorts the characters of a word and turns its repeats into LIKE patterns on mots. The % between
 * repeats lets other characters stand there, so containing R%R asks for two R anywhere. Excluding
 * an excess group caps a letter at its own count.
 */
#include "dictionary/Letters.h"

namespace Letters {

QString trie(const QString &s)
{
    QString cells = s;
    const qsizetype n = cells.size();
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = i + 1; j < n; ++j) {
            // Once the inner loop ends, cell i holds the smallest character left: CAB becomes ACB,
            // then ABC.
            if (cells.at(j).unicode() < cells.at(i).unicode()) {
                const QChar t = cells.at(i);
                cells[i] = cells.at(j);
                cells[j] = t;
            }
        }
    }
    return cells;
}

QStringList groups(const QString &s)
{
    QStringList out;
    if (s.isEmpty())
        return out;
    out.append(QString(s.at(0)));
    for (qsizetype i = 0; i + 1 < s.size(); ++i) {
        if (s.at(i + 1) == s.at(i))
            out.last() += QLatin1Char('%') + s.at(i + 1);
        else
            out.append(QString(s.at(i + 1)));
    }
    return out;
}

QStringList excessGroups(const QString &sorted)
{
    QStringList out;
    QString distinct;
    for (QChar c : sorted) {
        if (!distinct.contains(c)) {
            distinct.append(c);
            // Starts at two for one occurrence; the second loop adds one per further repeat, so
            // AAB goes from A%A to A%A%A.
            out.append(QString(c) + QLatin1Char('%') + c);
        }
    }
    for (qsizetype i = 0; i + 1 < sorted.size(); ++i) {
        if (sorted.at(i + 1) == sorted.at(i)) {
            const qsizetype k = distinct.indexOf(sorted.at(i + 1));
            out[k] += QLatin1Char('%') + sorted.at(i + 1);
        }
    }
    return out;
}

QString containmentClause(const QString &group)
{
    return QStringLiteral(" and mots like '%") + group + QStringLiteral("%'");
}

QString exclusionClause(const QString &group)
{
    return QStringLiteral(" and not(mots like '%") + group + QStringLiteral("%')");
}

} // namespace Letters
