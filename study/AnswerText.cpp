/*
 * Makes typed text comparable with the dictionary: answers() cuts a line into pieces and fold()
 * normalises each one, an empty result standing for a piece that cannot be read.
 */
#include "study/AnswerText.h"

#include "dictionary/WordNormaliser.h"

#include <QRegularExpression>

namespace AnswerText {

QString fold(const QString &typed)
{
    QString out;
    // The dictionary's own normalisation, one piece between hook signs at a time.
    const QStringList pieces = typed.split(QLatin1Char('-'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Written before the empty-piece test, so that a sign at either end survives: "M-" splits
        // into "M" and "" and comes out as "M-".
        if (i > 0)
            out += QLatin1Char('-');
        if (pieces.at(i).isEmpty())
            continue;
        QString word;
        if (WordNormaliser::normalise(pieces.at(i), word) == WordNormaliser::Verdict::OtherCharacters || word.isEmpty())
            return QString();
        out += word;
    }
    // A sign alone is no answer.
    return out == QLatin1String("-") ? QString() : out;
}

QStringList answers(const QString &line)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    QStringList out;
    for (const QString &piece : line.split(separators, Qt::SkipEmptyParts)) {
        const QString folded = fold(piece);
        if (!folded.isEmpty())
            out.append(folded);
    }
    return out;
}

} // namespace AnswerText
