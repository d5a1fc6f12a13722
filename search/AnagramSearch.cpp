#include "search/AnagramSearch.h"

#include "dictionary/Letters.h"
#include "search/FullList.h"
#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/StoreWords.h"

namespace {
// The longest words of the dictionary; a longer text has no anagram there.
constexpr int LongestWord = 9;

// The input in capitals with its jokers as typed.
QString upperInput(const QString &text)
{
    return SearchText::capitals(text);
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
    const QString &text = outcome.text;

    pane.showBusy();
    pane.hideCount();
    pane.clearBoth();
    pane.setFontSize(12);

    const QString upper = upperInput(text);
    // A folded œ or æ can make the text longer than any word: no table to ask.
    if (upper.size() <= LongestWord) {
        const QStringList queries{queryText(text)};
        outcome.message = typedListRefusal(queries);
        if (!outcome.message.isEmpty()) {
            pane.hideBusy();
            return outcome;
        }
        addWordsToWorkList(m_store, queries, pane);
    }

    const QStringList words = pane.workList();
    if (!words.isEmpty()) {
        const QStringList lines = QStringList{upper + QStringLiteral(" ="), QString()} + words;
        const qsizetype kept = FullList::addUntilFull(pane, lines);
        pane.hideBusy();
        // The count is of the word lines the list holds: all of them unless it was full.
        if (const qsizetype shown = qMax<qsizetype>(0, kept - 2); shown > 0)
            pane.showCount(SearchText::countText(int(shown), QStringLiteral("anagrammes"), QStringLiteral("anagramme")));
        if (kept < lines.size())
            outcome.message = ResultPane::fullListMessage();
    } else {
        pane.hideBusy();
        pane.clearVisible();
        pane.addLine(QStringLiteral("     ") + upper);
        pane.addLine(QStringLiteral("pas d'anagramme"));
        pane.addLine(QString());
    }
    return outcome;
}
