#include "search/NPlusOneSearch.h"

#include "dictionary/Letters.h"
#include "dictionary/WordStore.h"
#include "search/FullList.h"
#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/StoreWords.h"

namespace {

constexpr int LongestInput = 8;

// The input in capitals with both jokers as the one-character wildcard.
QString wildcardPattern(const QString &cleaned)
{
    QString pattern = SearchText::capitals(cleaned);
    pattern.replace(QLatin1Char('?'), QLatin1Char('_'));
    pattern.replace(QLatin1Char('*'), QLatin1Char('_'));
    return pattern;
}

} // namespace

QString NPlusOneSearch::queryText(const QString &cleaned)
{
    const QString pattern = wildcardPattern(cleaned);
    const QStringList groups = Letters::groups(Letters::trie(pattern));
    QString query = QStringLiteral("Select mots FROM tab") + QString::number(pattern.size() + 1)
        + QStringLiteral(" WHERE mots like '%") + groups.value(0) + QStringLiteral("%'");
    for (qsizetype i = 1; i < groups.size(); ++i)
        query += Letters::containmentClause(groups.at(i));
    return query;
}

QString NPlusOneSearch::addedLetters(const QString &word, const QString &typedLetters)
{
    const QString sorted = Letters::trie(word);
    QString added;
    qsizetype p = 0;
    for (QChar c : sorted) {
        if (p < typedLetters.size() && c == typedLetters.at(p))
            ++p;
        else
            added.append(c);
    }
    return added;
}

int NPlusOneSearch::fontSizeFor(int length, int jokers)
{
    const int lineLength = 6 + jokers + length;
    if (lineLength > 16)
        return 10;
    if (lineLength > 15)
        return 11;
    return 12;
}

SearchOutcome NPlusOneSearch::run(const QString &input, ResultPane &pane) const
{
    SearchOutcome outcome = SearchOutcome::afterCleaning(input, 1);
    if (!outcome.ran)
        return outcome;
    const QString &text = outcome.text;

    pane.clearBoth();
    pane.hideBusy();
    pane.hideCount();

    const QString upper = SearchText::capitals(text);
    const QString sorted = Letters::trie(wildcardPattern(text));
    const int length = int(sorted.size());

    pane.showBusy();
    pane.setFontSize(12);
    if (length > LongestInput) {
        pane.hideBusy();
        outcome.message = QStringLiteral("La recherche N+1 n'est disponible que pour les mots de 2 à 8 lettres");
        return outcome;
    }

    const int jokers = int(sorted.count(QLatin1Char('_')));
    const QString typedLetters = sorted.left(length - jokers);
    const QString query = queryText(text);
    outcome.message = typedListRefusal({query});
    if (!outcome.message.isEmpty()) {
        pane.hideBusy();
        return outcome;
    }

    WordStore store(m_store);
    store.open();
    WordStore::Answer answer = store.query(query);
    QString word;
    while (answer.next(word))
        pane.addToWorkList(QLatin1Char('+') + addedLetters(word, typedLetters) + QStringLiteral(" = ") + word);

    const int size = fontSizeFor(length, jokers);
    if (size != 12)
        pane.setFontSize(size);

    const QStringList lines = pane.workList();
    if (!lines.isEmpty()) {
        // Every line shows one word: the count is of the lines the list holds.
        const qsizetype kept = FullList::addUntilFull(pane, lines);
        pane.hideBusy();
        if (kept > 0)
            pane.showCount(SearchText::countText(int(kept), QStringLiteral("mots"), QStringLiteral("mot")));
        if (kept < lines.size())
            outcome.message = ResultPane::fullListMessage();
    } else {
        pane.addLine(upper);
        pane.addLine(QStringLiteral("pas de ") + QString::number(length) + QStringLiteral("+1"));
        pane.addLine(QString());
        pane.hideBusy();
    }
    answer.close();
    store.close();
    return outcome;
}
