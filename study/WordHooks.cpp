/*
 * Looks up hooks with one QuestionMaker shared by the whole list, and joins them to the word for
 * display. Results follow the order of the words given, repeats included.
 */
#include "study/WordHooks.h"

#include "dictionary/StoreConfig.h"
#include "study/QuestionMaker.h"

QString WordHooks::shown() const
{
    QString out;
    if (!front.isEmpty())
        out += front + QLatin1Char('-');
    out += word;
    if (!behind.isEmpty())
        out += QLatin1Char('-') + behind;
    return out;
}

QList<WordHooks> hooksOf(const StoreConfig &store, const QStringList &words)
{
    const QuestionMaker maker(store);
    QList<WordHooks> out;
    for (const QString &word : words) {
        const Question pivots = maker.pivots(word);
        out.append(WordHooks{word, pivots.frontLetters, pivots.behindLetters});
    }
    return out;
}
