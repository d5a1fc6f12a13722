#include "search/AnagramSearch.h"

#include "dictionary/Letters.h"
#include "dictionary/QueryLanguage.h"
#include "dictionary/StoreTable.h"
#include "dictionary/WordLengths.h"
#include "search/FullList.h"
#include "search/OrderedTable.h"
#include "search/PaneSteps.h"
#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/StoreWords.h"
#include "search/TypedLetters.h"

#include <memory>
#include <span>
#include <vector>

namespace {
// The input in capitals with its jokers as typed.
QString upperInput(const QString &text)
{
    return SearchText::capitals(text);
}

// A folded œ or æ can make the text longer than any word: no table to ask.
bool hasTable(const QString &text)
{
    return upperInput(text).size() <= WordLengths::Longest;
}
// The anagrams of letters typed without a joker, in the order of the work list: the rows filed
// under their one key, put in byte order. False, with no word, when the table's rows do not
// take the work list's order so.
bool wordsByKey(const StoreConfig &config, const TypedLetters &letters, TextLines &words)
{
    if (letters.jokers() > 0 || !WordLengths::isStored(letters.size))
        return false;
    const OrderedTable::Table table = OrderedTable::open(config, letters.size, WorkListOrder::Alphabet::Capitals);
    if (!table.rows)
        return false;
    std::size_t from = 0;
    const std::span<const std::uint32_t> filed = table.rows->rowsFiledUnder(CompiledQuery::letterKey(letters.counts), from);
    std::vector<std::uint32_t> sorted;
    std::span<const std::uint32_t> rows = filed;
    if (!table.inByteOrder) {
        sorted.assign(filed.begin(), filed.end());
        OrderedTable::sortByBytes(*table.rows, sorted);
        rows = sorted;
    }
    words.reserve(qsizetype(rows.size()), qsizetype(rows.size()) * letters.size);
    for (const std::uint32_t row : rows)
        words.appendUtf8(table.rows->row(row));
    return true;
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

QString AnagramSearch::refusal(const QString &text)
{
    // Letters and jokers open no list of letters.
    TypedLetters letters;
    if (TypedLetters::read(text, letters))
        return QString();
    return hasTable(text) ? typedListRefusal({queryText(text)}) : QString();
}

QStringList AnagramSearch::words(const QString &text) const
{
    if (!refusal(text).isEmpty())
        return {};
    TypedLetters letters;
    TextLines byKey;
    if (TypedLetters::read(text, letters) && wordsByKey(m_store, letters, byKey))
        return byKey.toStringList();
    return answer(text);
}

QStringList AnagramSearch::answer(const QString &text) const
{
    // Letters and jokers are counted straight into the query: "?" is one character more, and
    // "*" asks for nothing.
    TypedLetters letters;
    if (TypedLetters::read(text, letters) && WordLengths::isStored(letters.size))
        return sortedStoreWords(m_store, CompiledQuery::holdingLetters(letters.size, letters.counts, letters.questionMarks));
    if (!hasTable(text))
        return {};
    return sortedStoreWords(m_store, {queryText(text)});
}

WordLines::Listing AnagramSearch::listing(const QString &text, const QStringList &words)
{
    return listing(text, TextLines(words));
}

WordLines::Listing AnagramSearch::listing(const QString &text, const TextLines &words)
{
    const QString upper = upperInput(text);
    WordLines::Listing out;
    if (words.isEmpty()) {
        out.add(QStringLiteral("     ") + upper);
        out.add(QStringLiteral("pas d'anagramme"));
        out.add(QString());
        return out;
    }
    out.reserve(words.size() + 2);
    out.addJoined({upper, u" ="});
    out.add(QStringView());
    out.lines.append(words, words.size());
    for (qsizetype w = 0; w < words.size(); ++w)
        out.wordOf.append(w);
    return out;
}

SearchOutcome AnagramSearch::run(const QString &input, ResultPane &pane) const
{
    SearchOutcome outcome = SearchOutcome::afterCleaning(input, 2);
    if (!PaneSteps::start(outcome, pane, refusal))
        return outcome;
    const QString &text = outcome.text;
    TypedLetters letters;
    TextLines found;
    if (!TypedLetters::read(text, letters) || !wordsByKey(m_store, letters, found))
        found = TextLines(answer(text));
    // The work list keeps the words once the search is over.
    pane.addToWorkList(found);
    outcome.message = FullList::showListing(pane, listing(text, found), QStringLiteral("anagrammes"), QStringLiteral("anagramme"));
    return outcome;
}
