#include "search/PivotSearch.h"

#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/StoreWords.h"
#include "search/WordLines.h"

namespace {
constexpr int LongestInput = 8;
} // namespace

QString PivotSearch::queryText(const QString &cleaned)
{
    const QString upper = cleaned.toUpper();
    return QStringLiteral("Select * FROM tab") + QString::number(upper.size() + 1) + QStringLiteral(" WHERE (mots Like '_")
        + upper + QStringLiteral("') or (mots Like '") + upper + QStringLiteral("_')");
}

QStringList PivotSearch::lines(const QString &upper, const QStringList &words)
{
    QStringList out{QStringLiteral("    pivots "), QStringLiteral("---(derriere)---")};
    for (const QString &word : words) {
        if (WordLines::beginsWith(word, upper))
            out.append(WordLines::behindLine(word, upper));
    }
    out.append(QStringLiteral("----(devant)----"));
    for (const QString &word : words) {
        if (WordLines::endsWith(word, upper))
            out.append(WordLines::inFrontLine(word, upper));
    }
    if (words.isEmpty())
        out.append(QStringLiteral("(aucune solution)"));
    return out;
}

SearchOutcome PivotSearch::run(const QString &input, ResultPane &pane) const
{
    SearchOutcome outcome = SearchOutcome::afterCleaning(input, 2);
    if (!outcome.ran)
        return outcome;
    const QString &text = outcome.cleaned;

    pane.showBusy();
    pane.hideCount();
    pane.clearBoth();

    const QString upper = text.toUpper();
    pane.setFontSize(12);
    if (upper.size() > LongestInput) {
        pane.hideBusy();
        outcome.message = QStringLiteral("La recherche de pivots n'est disponible que pour les mots de 2 à 8 lettres");
        return outcome;
    }
    if (upper.contains(QLatin1Char('?'))) {
        pane.hideBusy();
        outcome.message = QStringLiteral("La recherche de pivots n'est pas possible avec un jocker");
        return outcome;
    }

    addWordsToWorkList(m_store, {queryText(text)}, pane);

    const QStringList words = pane.workList();
    for (const QString &line : lines(upper, words))
        pane.addLine(line);
    pane.hideBusy();
    if (!words.isEmpty())
        pane.showCount(SearchText::countText(int(words.size()), QStringLiteral("mots"), QStringLiteral("mot")));
    pane.clearWorkList();
    return outcome;
}
