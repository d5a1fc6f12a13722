#include "search/LetterDrawSearch.h"

#include "dictionary/Letters.h"
#include "dictionary/QueryLanguage.h"
#include "dictionary/WordLengths.h"
#include "search/InputRules.h"
#include "search/FoundRows.h"
#include "search/FullList.h"
#include "search/PaneSteps.h"
#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/StoreWords.h"
#include "search/TypedLetters.h"
#include "search/WorkListOrder.h"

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
// Whether the draw is made of letters alone, which open no list of letters.
bool lettersOnly(const QString &text, TypedLetters &letters)
{
    return TypedLetters::read(text, letters) && letters.jokers() == 0;
}

// No word is longer than 9 letters: a longer draw has no table to ask.
bool hasTable(const QString &text, int n)
{
    return n <= WordLengths::Longest && !listLetters(SearchText::capitals(text)).isEmpty();
}
} // namespace

int LetterDrawSearch::wordLength(const QString &letterCount)
{
    return SearchText::roundHalfEven(SearchText::leadingNumber(letterCount));
}

QString LetterDrawSearch::refusal(const QString &text, const QString &letterCount)
{
    // The range is tested on the value as typed, before it is rounded.
    const double v = SearchText::leadingNumber(letterCount);
    if (v < 2 || v > double(text.size() - 1))
        return QStringLiteral("nombre de lettres non valide");
    if (text.contains(QLatin1Char('?')))
        return QStringLiteral("Cette recherche est impossible avec un joker");
    const int n = wordLength(letterCount);
    TypedLetters letters;
    if (lettersOnly(text, letters))
        return QString();
    return hasTable(text, n) ? typedListRefusal({queryText(text, n)}) : QString();
}

QStringList LetterDrawSearch::words(const QString &text, int n) const
{
    TypedLetters letters;
    if (!lettersOnly(text, letters)
        && (text.contains(QLatin1Char('?')) || !hasTable(text, n) || !typedListRefusal({queryText(text, n)}).isEmpty()))
        return {};
    return answer(text, n);
}

QStringList LetterDrawSearch::answer(const QString &text, int n) const
{
    // A draw of letters is counted straight into the query.
    TypedLetters letters;
    if (lettersOnly(text, letters) && letters.size > 0 && WordLengths::isStored(n))
        return sortedStoreWords(m_store, CompiledQuery::drawnLetters(n, letters.counts));
    if (!hasTable(text, n))
        return {};
    return sortedStoreWords(m_store, {queryText(text, n)});
}

namespace {
QString headerLine(int n)
{
    return QStringLiteral("   ") + QString::number(n) + QStringLiteral(" lettres :");
}
} // namespace

WordLines::Listing LetterDrawSearch::listing(int n, const QStringList &words)
{
    WordLines::Listing out;
    if (words.isEmpty()) {
        out.add(QStringLiteral(" aucune solution "));
        out.add(QStringLiteral(" en ") + QString::number(n) + QStringLiteral(" lettres"));
        return out;
    }
    out.reserve(words.size() + 1);
    out.add(headerLine(n));
    for (qsizetype w = 0; w < words.size(); ++w)
        out.add(WordLines::joined({u"     ", words.at(w)}), w);
    return out;
}

SearchOutcome LetterDrawSearch::run(const QString &input, const QString &letterCount, ResultPane &pane) const
{
    SearchOutcome outcome = SearchOutcome::afterCleaning(input, 2);
    if (!PaneSteps::start(outcome, pane, [&letterCount](const QString &text) { return refusal(text, letterCount); }))
        return outcome;
    const QString &text = outcome.text;
    const int n = wordLength(letterCount);
    TypedLetters letters;
    if (!lettersOnly(text, letters) || letters.size == 0 || !WordLengths::isStored(n)) {
        outcome.message = FullList::showListing(pane, listing(n, answer(text, n)), QStringLiteral("mots"), QStringLiteral("mot"));
        return outcome;
    }
    // A draw of letters: words of capitals that the work list orders by their codes are listed
    // straight from their bytes.
    const FoundRows rows(m_store, CompiledQuery::drawnLetters(n, letters.counts));
    const WorkListOrder order;
    if (rows.isEmpty() || !rows.capitalsOnly() || !order.inCodeOrder(WorkListOrder::Alphabet::Capitals)) {
        QStringList words = rows.words();
        order.sortStable(words);
        outcome.message = FullList::showListing(pane, listing(n, words), QStringLiteral("mots"), QStringLiteral("mot"));
        return outcome;
    }
    // The header, then a line for each word, written straight into the listing's text.
    WordLines::Listing shown;
    shown.reserve(rows.size() + 1, (rows.size() + 1) * (5 + n) + 16);
    shown.add(headerLine(n));
    char16_t line[5 + WordLengths::Longest] = {u' ', u' ', u' ', u' ', u' '};
    qsizetype w = 0;
    for (const qsizetype i : rows.byteOrder()) {
        const std::string_view word = rows.at(i).substr(0, WordLengths::Longest);
        std::copy(word.begin(), word.end(), line + 5);
        shown.add(QStringView(line, qsizetype(5 + word.size())), w++);
    }
    outcome.message = FullList::showListing(pane, shown, QStringLiteral("mots"), QStringLiteral("mot"));
    return outcome;
}
