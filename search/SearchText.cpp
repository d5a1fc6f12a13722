#include "search/SearchText.h"

#include "search/SearchOutcome.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace SearchText {

namespace {

// Whether every character is ASCII: such a text is already composed, has no accent to fold,
// and its capitals are found without the Unicode tables.
bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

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

namespace {
// Whether every character is ASCII and none an apostrophe, in one pass.
bool isAsciiWithoutApostrophe(QStringView text)
{
    char16_t high = 0;
    bool apostrophe = false;
    for (const QChar c : text) {
        high |= c.unicode();
        apostrophe = apostrophe || c.unicode() == u'\'';
    }
    return high < 0x80 && !apostrophe;
}
} // namespace

QString clean(const QString &text)
{
    // The common input, ASCII without an apostrophe or outer spaces, is kept as it is.
    if (isAsciiWithoutApostrophe(text)) {
        if (text.isEmpty() || (text.front() != QLatin1Char(' ') && text.back() != QLatin1Char(' ')))
            return text;
        return trimSpaces(text);
    }
    return trimSpaces(replaceApostrophes(text.normalized(QString::NormalizationForm_C)));
}

namespace {

// The base letter of a letter with diacritics, through its canonical decomposition (é is e
// followed by the acute accent); a null character when it has none among a to z, A to Z.
QChar baseLetter(char32_t c)
{
    if (c >= 0x10000)
        return QChar();
    QChar ch{char16_t(c)};
    while (ch.decompositionTag() == QChar::Canonical) {
        const QString parts = ch.decomposition();
        if (parts.isEmpty())
            break;
        ch = parts.at(0);
    }
    const bool letter = (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) || (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'));
    return letter && ch.unicode() != c ? ch : QChar();
}

bool isCombiningDiacritic(char32_t c)
{
    return c >= 0x0300 && c <= 0x036F;
}

void appendCodePoint(QString &out, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        out.append(QChar(QChar::highSurrogate(c)));
        out.append(QChar(QChar::lowSurrogate(c)));
    } else {
        out.append(QChar(char16_t(c)));
    }
}

// Walks the code points of a text; a lone surrogate stands for itself.
template<typename Visit>
void forEachCodePoint(const QString &text, Visit visit)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else {
            visit(char32_t(c.unicode()));
        }
    }
}

} // namespace

QString foldAccents(const QString &text)
{
    if (isAscii(text))
        return text;
    QString out;
    out.reserve(text.size());
    forEachCodePoint(text, [&out](char32_t c) {
        switch (c) {
        case U'\u0152': out.append(QLatin1String("OE")); return;
        case U'\u0153': out.append(QLatin1String("oe")); return;
        case U'\u00C6': out.append(QLatin1String("AE")); return;
        case U'\u00E6': out.append(QLatin1String("ae")); return;
        default: break;
        }
        if (isCombiningDiacritic(c))
            return;
        const QChar base = baseLetter(c);
        if (!base.isNull())
            out.append(base);
        else
            appendCodePoint(out, c);
    });
    return out;
}

QString capitals(const QString &text)
{
    if (isAscii(text)) {
        QString out(text.size(), Qt::Uninitialized);
        char16_t *to = reinterpret_cast<char16_t *>(out.data());
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            *to++ = (u >= 'a' && u <= 'z') ? char16_t(u - 32) : u;
        }
        return out;
    }
    QString out;
    out.reserve(text.size());
    forEachCodePoint(text, [&out](char32_t c) { appendCodePoint(out, QChar::toUpper(c)); });
    return out;
}

QString searchLetters(const QString &cleaned)
{
    return capitals(foldAccents(cleaned));
}

QString countText(int n, const QString &plural, const QString &singular)
{
    const QString &noun = n > 1 ? plural : singular;
    // The digits from the last, then the text written once.
    char16_t digits[12];
    int size = 0;
    unsigned value = n < 0 ? 0u - unsigned(n) : unsigned(n);
    do {
        digits[size++] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (n < 0)
        digits[size++] = u'-';
    QString text(size + 1 + noun.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    while (size > 0)
        *out++ = digits[--size];
    *out++ = u' ';
    std::copy(noun.utf16(), noun.utf16() + noun.size(), out);
    return text;
}

namespace {

// The power of ten of the first significant digit of a number written as the leading-number
// reading keeps it (sign, digits, point, exponent): 2 for 123, -3 for 0.001, 398 for 1e+398.
// Saturates far beyond what a double holds.
long long decimalMagnitude(const QString &number)
{
    constexpr long long Far = 1000000000LL;
    long long magnitude = 0;
    bool significant = false;
    bool afterPoint = false;
    qsizetype i = 0;
    for (; i < number.size(); ++i) {
        const QChar c = number.at(i);
        if (c == QLatin1Char('.')) {
            afterPoint = true;
        } else if (c.isDigit()) {
            if (!significant && c != QLatin1Char('0')) {
                significant = true;
                if (afterPoint)
                    magnitude = -magnitude - 1;
                else
                    magnitude = -1;
            }
            if (significant && !afterPoint)
                magnitude = qMin(magnitude + 1, Far);
            else if (!significant && afterPoint)
                magnitude = qMin(magnitude + 1, Far); // zeros after the point, counted for now
        } else if (c == QLatin1Char('e') || c == QLatin1Char('E')) {
            break;
        }
    }
    if (!significant)
        return -Far; // zero, whatever the exponent
    long long exponent = 0;
    bool negative = false;
    for (++i; i < number.size(); ++i) {
        const QChar c = number.at(i);
        if (c == QLatin1Char('-'))
            negative = true;
        else if (c.isDigit())
            exponent = qMin(exponent * 10 + c.digitValue(), Far);
    }
    return magnitude + (negative ? -exponent : exponent);
}

} // namespace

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
    if (ok && std::isfinite(value))
        return value;
    // Out of range: too large reads as the largest number of its sign, too small as 0.
    if (decimalMagnitude(number) < 0)
        return 0.0;
    return number.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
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
    outcome.text = SearchText::foldAccents(outcome.cleaned);
    outcome.ran = outcome.text.size() >= shortest;
    return outcome;
}
