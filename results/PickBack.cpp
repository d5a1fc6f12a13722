#include "results/PickBack.h"

namespace PickBack {

QString inputFromLine(const QString &line, int maxLength)
{
    const QString text = line.trimmed().toLower();
    const qsizetype m = text.size();

    // An "=" followed by at least two characters ends a header: only what follows it counts.
    qsizetype start = 0;
    for (qsizetype i = 0; i < m; ++i) {
        if (text.at(i) == QLatin1Char('=') && m > i + 2)
            start = i + 1;
    }

    QString kept;
    for (qsizetype i = start; i < m && kept.size() < maxLength; ++i) {
        const QChar c = text.at(i);
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || c == QLatin1Char('?'))
            kept.append(c);
    }
    return kept;
}

} // namespace PickBack

namespace InputHistory {

bool shouldRecord(const QString &text, const std::optional<QString> &first)
{
    if (text.isEmpty())
        return false;
    return !first.has_value() || *first != text;
}

} // namespace InputHistory
