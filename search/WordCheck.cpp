#include "search/WordCheck.h"

#include "dictionary/QueryLanguage.h"
#include "dictionary/WordLengths.h"
#include "dictionary/WordStore.h"
#include "search/ResultPane.h"

#include <algorithm>

QString WordCheck::queryText(const QString &cleaned)
{
    return QStringLiteral("Select * FROM tab") + QString::number(cleaned.size()) + QStringLiteral(" WHERE mots = '") + cleaned
        + QLatin1Char('\'');
}

QString WordCheck::refusal(const QString &text)
{
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char('?'); }))
        return QStringLiteral("La vérification de mot est impossible avec un joker");
    return QString();
}

bool WordCheck::isWord(const QString &text) const
{
    return refusal(text).isEmpty() && lookUp(text);
}

bool WordCheck::lookUp(const QString &text) const
{
    // A folded œ or æ can make the text longer than any word: no table to ask.
    if (text.size() > WordLengths::Longest)
        return false;
    WordStore store(m_store);
    store.open();
    // The word is put straight into the query; a length without a table is refused by the
    // query language as ever.
    const int length = int(text.size());
    WordStore::Answer answer = WordLengths::isStored(length) ? store.query(CompiledQuery::equalTo(length, text))
                                                             : store.query(queryText(text));
    const bool found = answer.hasRow(); // no row is read
    answer.close();
    store.close();
    return found;
}

QString WordCheck::line(bool isWord)
{
    return isWord ? QStringLiteral("   mot valable") : QStringLiteral("mot non valide");
}

QStringList WordCheck::lines(const QString &, bool isWord)
{
    return {line(isWord)};
}

SearchOutcome WordCheck::run(const QString &input, ResultPane &pane) const
{
    SearchOutcome outcome = SearchOutcome::afterCleaning(input, 2);
    if (!outcome.ran)
        return outcome;
    const QString &text = outcome.text;

    pane.clearVisible();
    pane.hideCount();
    pane.setFontSize(12);
    outcome.message = refusal(text);
    if (!outcome.message.isEmpty())
        return outcome;
    outcome.isWord = lookUp(text);
    pane.addLine(line(outcome.isWord));
    return outcome;
}
