#include "search/PivotSearch.h"

#include "dictionary/QueryLanguage.h"
#include "dictionary/WordLengths.h"
#include "search/FullList.h"
#include "search/PaneSteps.h"
#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/StoreWords.h"
#include "search/TypedLetters.h"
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

namespace {
// Whether the text is made of letters alone, which open no list of letters.
bool lettersOnly(const QString &text, TypedLetters &letters)
{
    return TypedLetters::read(text, letters) && letters.jokers() == 0;
}
} // namespace

QString PivotSearch::refusal(const QString &text)
{
    TypedLetters letters;
    const bool plain = lettersOnly(text, letters);
    const QString upper = plain ? QString() : SearchText::capitals(text);
    if ((plain ? letters.size : upper.size()) > LongestInput)
        return QStringLiteral("La recherche de pivots n'est disponible que pour les mots de 2 à 8 lettres");
    if (plain)
        return QString();
    if (upper.contains(QLatin1Char('?')))
        return QStringLiteral("La recherche de pivots n'est pas possible avec un jocker");
    return typedListRefusal({queryText(text)});
}

PivotSearch::Sections PivotSearch::sections(const QString &text) const
{
    if (!refusal(text).isEmpty())
        return Sections();
    return answer(text);
}

PivotSearch::Sections PivotSearch::answer(const QString &text) const
{
    Sections answer;
    const QString upper = SearchText::capitals(text);
    // A word of letters is put straight into the query.
    TypedLetters letters;
    const QStringList found = lettersOnly(text, letters) && WordLengths::isStored(letters.size + 1)
        ? sortedStoreWords(m_store, CompiledQuery::oneCharacterAround(upper))
        : sortedStoreWords(m_store, {queryText(text)});
    for (const QString &word : found) {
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
    outcome.message = FullList::showListing(pane, listing(text, answer(text)), QStringLiteral("mots"), QStringLiteral("mot"));
    return outcome;
}
