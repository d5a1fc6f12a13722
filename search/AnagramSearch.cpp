#include "search/AnagramSearch.h"

#include "dictionary/Letters.h"
#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/StoreWords.h"

namespace {
// The input in capitals with its jokers as typed.
QString upperInput(const QString &cleaned)
{
    return cleaned.toUpper();
}
} // namespace

QString AnagramSearch::queryText(const QString &cleaned)
{
    QString pattern = upperInput(cleaned);
    pattern.replace(QLatin1Char('?'), QLatin1Char('_'));
    pattern.replace(QLatin1Char('*'), QLatin1Char('%'));
    const QStringList groups = Letters::groups(Letters::trie(pattern));

    QString query = QStringLiteral("Select mots FROM tab") + QString::number(pattern.size())
        + QStringLiteral(" WHERE mots like '%") + groups.value(0) + QStringLiteral("%'");
    for (qsizetype i = 1; i < groups.size(); ++i)
        query += Letters::containmentClause(groups.at(i));
    return query;
}

SearchOutcome AnagramSearch::run(const QString &input, ResultPane &pane) const
{
    SearchOutcome outcome = SearchOutcome::afterCleaning(input, 2);
    if (!outcome.ran)
        return outcome;
    const QString &text = outcome.cleaned;

    pane.showBusy();
    pane.hideCount();
    pane.clearBoth();
    pane.setFontSize(12);

    const QString upper = upperInput(text);
    const QString query = queryText(text);

    addWordsToWorkList(m_store, {query}, pane);

    const QStringList words = pane.workList();
    if (!words.isEmpty()) {
        pane.addLine(upper + QStringLiteral(" ="));
        pane.addLine(QString());
        for (const QString &word : words)
            pane.addLine(word);
    }
    pane.hideBusy();
    if (!words.isEmpty()) {
        pane.showCount(SearchText::countText(int(words.size()), QStringLiteral("anagrammes"), QStringLiteral("anagramme")));
    } else {
        pane.clearVisible();
        pane.addLine(QStringLiteral("     ") + upper);
        pane.addLine(QStringLiteral("pas d'anagramme"));
        pane.addLine(QString());
    }
    return outcome;
}
