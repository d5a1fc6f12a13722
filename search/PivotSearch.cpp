#include "search/PivotSearch.h"

#include "dictionary/WordLengths.h"
#include "search/FullList.h"
#include "search/PaneSteps.h"
#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/StoreWords.h"
#include "search/WordLines.h"

namespace {
// The longest input: a pivot has one letter more.
constexpr int LongestInput = WordLengths::Longest - 1;
} // namespace

QString PivotSearch::queryText(const QString &cleaned)
{
    const QString upper = SearchText::capitals(cleaned);
    return QStringLiteral("Select * FROM tab") + QString::number(upper.size() + 1) + QStringLiteral(" WHERE (mots Like '_")
        + upper + QStringLiteral("') or (mots Like '") + upper + QStringLiteral("_')");
}

QString PivotSearch::refusal(const QString &text)
{
    const QString upper = SearchText::capitals(text);
    if (upper.size() > LongestInput)
        return QStringLiteral("La recherche de pivots n'est disponible que pour les mots de 2 à 8 lettres");
    if (upper.contains(QLatin1Char('?')))
        return QStringLiteral("La recherche de pivots n'est pas possible avec un jocker");
    return typedListRefusal({queryText(text)});
}

PivotSearch::Sections PivotSearch::sections(const QString &text) const
{
    Sections answer;
    if (!refusal(text).isEmpty())
        return answer;
    const QString upper = SearchText::capitals(text);
    for (const QString &word : sortedStoreWords(m_store, {queryText(text)})) {
        if (WordLines::beginsWith(word, upper))
            answer.behind.append(word);
        if (WordLines::endsWith(word, upper))
            answer.inFront.append(word);
    }
    return answer;
}

WordLines::Listing PivotSearch::listing(const QString &text, const Sections &answer)
{
    const QString upper = SearchText::capitals(text);
    WordLines::WordNumbers numbers;
    WordLines::Listing out;
    out.add(QStringLiteral("    pivots "));
    out.add(QStringLiteral("---(derriere)---"));
    for (const QString &word : answer.behind)
        out.add(WordLines::behindLine(word, upper), numbers.of(word));
    out.add(QStringLiteral("----(devant)----"));
    for (const QString &word : answer.inFront)
        out.add(WordLines::inFrontLine(word, upper), numbers.of(word));
    if (answer.isEmpty())
        out.add(QStringLiteral("(aucune solution)"));
    return out;
}

SearchOutcome PivotSearch::run(const QString &input, ResultPane &pane) const
{
    SearchOutcome outcome = SearchOutcome::afterCleaning(input, 2);
    if (!PaneSteps::start(outcome, pane, refusal))
        return outcome;
    const QString &text = outcome.text;
    outcome.message = FullList::showListing(pane, listing(text, sections(text)), QStringLiteral("mots"), QStringLiteral("mot"));
    return outcome;
}
