#include "search/SearchText.h"

#include "search/SearchOutcome.h"

#include <cmath>
#include <limits>

namespace SearchText {

QString replaceApostrophes(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1Char(' '));
    return out;
}

QString trimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

QString clean(const QString &text)
{
    return trimSpaces(replaceApostrophes(text));
}

QString countText(int n, const QString &plural, const QString &singular)
{
    return QString::number(n) + QLatin1Char(' ') + (n > 1 ? plural : singular);
}

double leadingNumber(const QString &text)
{
    // Blanks are skipped wherever they stand, as the reading of a typed number always did.
    QString compact;
    for (QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            compact.append(c);
    }
    qsizetype i = 0;
    const qsizetype n = compact.size();
    auto isDigit = [&](qsizetype k) { return k < n && compact.at(k) >= QLatin1Char('0') && compact.at(k) <= QLatin1Char('9'); };
    QString number;
    if (i < n && (compact.at(i) == QLatin1Char('+') || compact.at(i) == QLatin1Char('-')))
        number.append(compact.at(i++));
    bool digits = false;
    while (isDigit(i)) {
        number.append(compact.at(i++));
        digits = true;
    }
    if (i < n && compact.at(i) == QLatin1Char('.')) {
        number.append(compact.at(i++));
        while (isDigit(i)) {
            number.append(compact.at(i++));
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    if (i < n && (compact.at(i) == QLatin1Char('e') || compact.at(i) == QLatin1Char('E'))) {
        qsizetype k = i + 1;
        QString exponent = QStringLiteral("e");
        if (k < n && (compact.at(k) == QLatin1Char('+') || compact.at(k) == QLatin1Char('-')))
            exponent.append(compact.at(k++));
        if (isDigit(k)) {
            while (isDigit(k))
                exponent.append(compact.at(k++));
            number.append(exponent);
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return number.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    return value;
}

std::int16_t roundHalfEven(double value)
{
    const double rounded = std::nearbyint(value); // the default rounding mode sends halves to even
    if (rounded <= std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    if (rounded >= std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(rounded);
}

} // namespace SearchText

SearchOutcome SearchOutcome::afterCleaning(const QString &input, int shortest)
{
    SearchOutcome outcome;
    outcome.cleaned = SearchText::clean(input);
    outcome.ran = outcome.cleaned.size() >= shortest;
    return outcome;
}
