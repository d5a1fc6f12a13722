#include "search/PivotSearch.h"

#include "search/FullList.h"
#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/StoreWords.h"
#include "search/WordLines.h"

namespace {
constexpr int LongestInput = 8;
} // namespace

QString PivotSearch::queryText(const QString &cleaned)
{
    const QString upper = SearchText::capitals(cleaned);
    return QStringLiteral("Select * FROM tab") + QString::number(upper.size() + 1) + QStringLiteral(" WHERE (mots Like '_")
        + upper + QStringLiteral("') or (mots Like '") + upper + QStringLiteral("_')");
}

WordLines::Listing PivotSearch::listing(const QString &upper, const QStringList &words)
{
    WordLines::Listing out;
    out.add(QStringLiteral("    pivots "));
    out.add(QStringLiteral("---(derriere)---"));
    for (qsizetype w = 0; w < words.size(); ++w) {
        if (WordLines::beginsWith(words.at(w), upper))
            out.add(WordLines::behindLine(words.at(w), upper), w);
    }
    out.add(QStringLiteral("----(devant)----"));
    for (qsizetype w = 0; w < words.size(); ++w) {
        if (WordLines::endsWith(words.at(w), upper))
            out.add(WordLines::inFrontLine(words.at(w), upper), w);
    }
    if (out.wordsShown() == 0)
        out.add(QStringLiteral("(aucune solution)"));
    return out;
}

SearchOutcome PivotSearch::run(const QString &input, ResultPane &pane) const
{
    SearchOutcome outcome = SearchOutcome::afterCleaning(input, 2);
    if (!outcome.ran)
        return outcome;
    const QString &text = outcome.text;

    pane.showBusy();
    pane.hideCount();
    pane.clearBoth();

    const QString upper = SearchText::capitals(text);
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
    const QStringList queries{queryText(text)};
    outcome.message = typedListRefusal(queries);
    if (!outcome.message.isEmpty()) {
        pane.hideBusy();
        return outcome;
    }

    addWordsToWorkList(m_store, queries, pane);

    outcome.message = FullList::showListing(pane, listing(upper, pane.workList()), QStringLiteral("mots"), QStringLiteral("mot"));
    return outcome;
}
