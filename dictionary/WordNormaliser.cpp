#include "dictionary/WordNormaliser.h"

#include "dictionary/WordLengths.h"

namespace WordNormaliser {

namespace {
// The unaccented capital(s) of one character, or an empty text when it is no letter we keep.
QString baseLetters(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z')
        return QString(QChar(u - 32));
    if (u >= 'A' && u <= 'Z')
        return QString(c);
    switch (u) {
    case u'œ': case u'Œ':
        return QStringLiteral("OE");
    case u'æ': case u'Æ':
        return QStringLiteral("AE");
    case u'ß':
        return QStringLiteral("SS");
    default:
        break;
    }
    // Decompose (é -> e + accent) and keep the base letter when it is A-Z.
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
    if (decomposed.size() >= 1) {
        const char16_t b = decomposed.at(0).unicode();
        bool marksOnly = true;
        for (qsizetype i = 1; i < decomposed.size(); ++i)
            marksOnly = marksOnly && decomposed.at(i).isMark();
        if (marksOnly && decomposed.size() > 1) {
            if (b >= 'a' && b <= 'z')
                return QString(QChar(b - 32));
            if (b >= 'A' && b <= 'Z')
                return QString(QChar(b));
        }
    }
    return QString();
}
} // namespace

Verdict normalise(const QString &entry, QString &word)
{
    word.clear();
    // A letter written decomposed (e followed by a combining acute accent) is read as the letter.
    const QString text = entry.trimmed().normalized(QString::NormalizationForm_C);
    for (QChar c : text) {
        const QString letters = baseLetters(c);
        if (letters.isEmpty()) {
            word.clear();
            return Verdict::OtherCharacters;
        }
        word += letters;
    }
    if (word.size() < WordLengths::Shortest)
        return Verdict::TooShort;
    if (word.size() > WordLengths::Longest)
        return Verdict::TooLong;
    return Verdict::Kept;
}

} // namespace WordNormaliser
