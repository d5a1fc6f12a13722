#include "search/LetterDrawSearch.h"

#include "dictionary/Letters.h"
#include "search/InputRules.h"
#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/StoreWords.h"

QString LetterDrawSearch::letterCountAfterCleaning(const QString &typedInput, const QString &typedCount)
{
    const QString cleaned = SearchText::clean(typedInput);
    if (cleaned != typedInput) // each change of the input refills the box from the new length
        return InputRules::letterCountFor(int(cleaned.size())).text;
    return InputRules::correctedLetterCount(typedCount, int(typedInput.size()));
}

QString LetterDrawSearch::queryText(const QString &cleaned, int n)
{
    const QString sorted = Letters::trie(cleaned.toUpper());
    const QString list = QLatin1Char('[') + sorted + QLatin1Char(']');
    QString query = QStringLiteral("Select mots FROM tab") + QString::number(n) + QStringLiteral(" WHERE mots like '")
        + list.repeated(n) + QLatin1Char('\'');
    for (const QString &group : Letters::excessGroups(sorted))
        query += Letters::exclusionClause(group);
    return query;
}

SearchOutcome LetterDrawSearch::run(const QString &input, const QString &letterCount, ResultPane &pane) const
{
    SearchOutcome outcome = SearchOutcome::afterCleaning(input, 2);
    if (!outcome.ran)
        return outcome;
    const QString &text = outcome.cleaned;

    pane.showBusy();
    pane.hideCount();
    pane.clearBoth();
    pane.setFontSize(12);

    // The range is tested on the value as typed, before it is rounded.
    const double v = SearchText::leadingNumber(letterCount);
    if (v < 2 || v > double(text.size() - 1)) {
        pane.hideBusy();
        outcome.message = QStringLiteral("nombre de lettres non valide");
        return outcome;
    }
    const int n = SearchText::roundHalfEven(v);

    const QString upper = text.toUpper();
    if (upper.contains(QLatin1Char('?'))) {
        pane.hideBusy();
        outcome.message = QStringLiteral("Cette recherche est impossible avec un joker");
        return outcome;
    }

    addWordsToWorkList(m_store, {queryText(text, n)}, pane);

    const QStringList words = pane.workList();
    if (!words.isEmpty()) {
        pane.addLine(QStringLiteral("   ") + QString::number(n) + QStringLiteral(" lettres :"));
        for (const QString &found : words)
            pane.addLine(QStringLiteral("     ") + found);
        pane.showCount(SearchText::countText(int(words.size()), QStringLiteral("mots"), QStringLiteral("mot")));
        pane.hideBusy();
    } else {
        pane.addLine(QStringLiteral(" aucune solution "));
        pane.addLine(QStringLiteral(" en ") + QString::number(n) + QStringLiteral(" lettres"));
        pane.hideBusy();
    }
    pane.clearWorkList();
    return outcome;
}
