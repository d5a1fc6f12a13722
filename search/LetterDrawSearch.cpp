#include "search/LetterDrawSearch.h"

#include "dictionary/Letters.h"
#include "search/InputRules.h"
#include "search/FullList.h"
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

namespace {
// The characters of the draw's letter list: a typed "]" would close the list early, and no word
// holds one, so it is left out (a draw with nothing else makes no word).
QString listLetters(const QString &sorted)
{
    QString letters = sorted;
    letters.remove(QLatin1Char(']'));
    return letters;
}
} // namespace

QString LetterDrawSearch::queryText(const QString &cleaned, int n)
{
    const QString sorted = Letters::trie(SearchText::capitals(cleaned));
    const QString list = QLatin1Char('[') + listLetters(sorted) + QLatin1Char(']');
    QString query = QStringLiteral("Select mots FROM tab") + QString::number(n) + QStringLiteral(" WHERE mots like '")
        + list.repeated(n) + QLatin1Char('\'');
    for (const QString &group : Letters::excessGroups(sorted))
        query += Letters::exclusionClause(group);
    return query;
}

namespace {
constexpr int LongestWord = 9;
} // namespace

SearchOutcome LetterDrawSearch::run(const QString &input, const QString &letterCount, ResultPane &pane) const
{
    SearchOutcome outcome = SearchOutcome::afterCleaning(input, 2);
    if (!outcome.ran)
        return outcome;
    const QString &text = outcome.text;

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

    const QString upper = SearchText::capitals(text);
    if (upper.contains(QLatin1Char('?'))) {
        pane.hideBusy();
        outcome.message = QStringLiteral("Cette recherche est impossible avec un joker");
        return outcome;
    }

    // No word is longer than 9 letters: a longer draw has no table to ask.
    if (n <= LongestWord && !listLetters(upper).isEmpty()) {
        const QStringList queries{queryText(text, n)};
        outcome.message = typedListRefusal(queries);
        if (!outcome.message.isEmpty()) {
            pane.hideBusy();
            return outcome;
        }
        addWordsToWorkList(m_store, queries, pane);
    }

    const QStringList words = pane.workList();
    if (!words.isEmpty()) {
        QStringList lines{QStringLiteral("   ") + QString::number(n) + QStringLiteral(" lettres :")};
        for (const QString &found : words)
            lines.append(QStringLiteral("     ") + found);
        const qsizetype kept = FullList::addUntilFull(pane, lines);
        // The count is of the word lines the list holds: all of them unless it was full.
        if (kept > 1)
            pane.showCount(SearchText::countText(int(kept - 1), QStringLiteral("mots"), QStringLiteral("mot")));
        if (kept < lines.size())
            outcome.message = ResultPane::fullListMessage();
        pane.hideBusy();
    } else {
        pane.addLine(QStringLiteral(" aucune solution "));
        pane.addLine(QStringLiteral(" en ") + QString::number(n) + QStringLiteral(" lettres"));
        pane.hideBusy();
    }
    pane.clearWorkList();
    return outcome;
}
