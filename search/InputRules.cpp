/*
 * Works out, from texts and lengths alone, what the input field keeps and what the letter-count
 * box holds. Cutting composes the text first, so that the limit counts composed letters, and then
 * drops a split surrogate pair. Both letter-count functions take one less than the input length as
 * the highest count.
 */
#include "search/InputRules.h"

#include "search/SearchText.h"

namespace InputRules {

QString composed(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

QString cutToInputField(const QString &typed)
{
    const QString text = composed(typed);
    QString kept = text.left(InputFieldLength);
    // A text that fits was not cut, so it is kept whole even when it ends in a lone surrogate.
    if (kept.size() < text.size())
        kept = withoutCutCharacter(kept);
    return kept;
}

QString withoutCutCharacter(const QString &text)
{
    if (!text.isEmpty() && text.back().isHighSurrogate())
        return text.chopped(1);
    return text;
}

QString n1Caption(int inputLength)
{
    if (inputLength > 0)
        return QLatin1Char(' ') + QString::number(inputLength) + QStringLiteral(" + 1");
    return QStringLiteral("N + 1");
}

LetterCount letterCountFor(int inputLength)
{
    LetterCount count;
    // An input of 5 characters gives the text "4" and the list 4, 3, 2.
    if (inputLength >= 4) {
        count.text = QString::number(inputLength - 1);
        for (int k = inputLength - 1; k >= 2; --k)
            count.list.append(QString::number(k));
    } else if (inputLength == 3) {
        count.text = QStringLiteral(" 2");
    } else {
        count.text = QStringLiteral("n");
    }
    return count;
}

QString correctedLetterCount(const QString &text, int inputLength)
{
    const double v = SearchText::leadingNumber(text);
    if (v < 2 && text != QLatin1String("n"))
        return QStringLiteral("n");
    // With 6 characters "7" becomes "5"; with 2 characters "2" becomes "n", since no count from 2
    // to 1 exists.
    if (v > inputLength - 1)
        return inputLength > 2 ? QString::number(inputLength - 1) : QStringLiteral("n");
    return text;
}

} // namespace InputRules
