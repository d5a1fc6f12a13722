#include "search/NPlusOneSearch.h"

#include "dictionary/Letters.h"
#include "dictionary/QueryLanguage.h"
#include "dictionary/WordLengths.h"
#include "search/FullList.h"
#include "search/PaneSteps.h"
#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/StoreWords.h"
#include "search/TypedLetters.h"
#include "search/WorkListOrder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

// The longest input: its words have one letter more.
constexpr int LongestInput = WordLengths::Longest - 1;

// The input in capitals with both jokers as the one-character wildcard.
QString wildcardPattern(const QString &cleaned)
{
    QString pattern = SearchText::capitals(cleaned);
    pattern.replace(QLatin1Char('?'), QLatin1Char('_'));
    pattern.replace(QLatin1Char('*'), QLatin1Char('_'));
    return pattern;
}

QString line(const NPlusOneSearch::Found &found)
{
    return WordLines::joined({u"+", found.added, u" = ", found.word});
}

// The letters a word of capitals A-Z adds to the typed ones, in character order, from the
// counts of both: what addedLetters() gives when the word holds every typed letter. False
// for any other word.
bool addedByCounts(const QString &word, const std::array<std::uint8_t, 26> &typed, QString &added)
{
    std::array<int, 26> counts{};
    for (const QChar c : word) {
        if (c.unicode() < 'A' || c.unicode() > 'Z')
            return false;
        ++counts[size_t(c.unicode() - 'A')];
    }
    char letters[WordLengths::Longest];
    int size = 0;
    for (int c = 0; c < 26; ++c) {
        if (counts[size_t(c)] < typed[size_t(c)])
            return false;
        for (int k = typed[size_t(c)]; k < counts[size_t(c)] && size < WordLengths::Longest; ++k)
            letters[size++] = char('A' + c);
    }
    added = QString::fromLatin1(letters, size);
    return true;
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

QString NPlusOneSearch::refusal(const QString &text)
{
    TypedLetters letters;
    const bool plain = TypedLetters::read(text, letters); // letters and jokers open no list
    if ((plain ? letters.size : wildcardPattern(text).size()) > LongestInput)
        return QStringLiteral("La recherche N+1 n'est disponible que pour les mots de 2 à 8 lettres");
    return plain ? QString() : typedListRefusal({queryText(text)});
}

QList<NPlusOneSearch::Found> NPlusOneSearch::words(const QString &text) const
{
    if (!refusal(text).isEmpty())
        return {};
    return answer(text).found;
}

NPlusOneSearch::Ordered NPlusOneSearch::answer(const QString &text) const
{
    const QString sorted = Letters::trie(wildcardPattern(text));
    const QString typedLetters = sorted.left(sorted.size() - sorted.count(QLatin1Char('_')));

    // Letters and jokers are counted straight into the query, each joker one character more.
    TypedLetters letters;
    const bool plain = TypedLetters::read(text, letters) && WordLengths::isStored(letters.size + 1);
    const QStringList stored = plain ? storeWords(m_store, CompiledQuery::holdingLetters(letters.size + 1, letters.counts, letters.jokers()))
                                     : storeWords(m_store, {queryText(text)});
    QList<Found> found;
    QStringList keys;
    found.reserve(stored.size());
    keys.reserve(stored.size());
    QString added;
    for (const QString &word : stored) {
        if (!plain || !addedByCounts(word, letters.counts, added))
            added = addedLetters(word, typedLetters);
        found.append({added, word});
        keys.append(line(found.last()));
    }
    // In the order of their lines in the work list, equal lines in store order.
    const std::vector<qsizetype> order = WorkListOrder().stableOrder(keys);
    Ordered inOrder;
    inOrder.found.reserve(found.size());
    inOrder.lines.reserve(found.size());
    for (qsizetype i : order) {
        inOrder.found.append(found.at(i));
        inOrder.lines.append(keys.at(i));
    }
    return inOrder;
}

WordLines::Listing NPlusOneSearch::listing(const QString &text, const QList<Found> &words)
{
    WordLines::Listing out;
    if (words.isEmpty()) {
        out.add(SearchText::capitals(text));
        out.add(QStringLiteral("pas de ") + QString::number(wildcardPattern(text).size()) + QStringLiteral("+1"));
        out.add(QString());
        return out;
    }
    // Every line shows one word.
    for (qsizetype w = 0; w < words.size(); ++w)
        out.add(line(words.at(w)), w);
    return out;
}

SearchOutcome NPlusOneSearch::run(const QString &input, ResultPane &pane) const
{
    SearchOutcome outcome = SearchOutcome::afterCleaning(input, 1);
    if (!PaneSteps::start(outcome, pane, refusal))
        return outcome;
    const QString &text = outcome.text;
    const Ordered answered = answer(text);
    const QList<Found> &found = answered.found;
    // The lines were made to order the words: listed as they are.
    WordLines::Listing shown;
    if (found.isEmpty()) {
        shown = listing(text, found);
    } else {
        shown.reserve(found.size());
        for (qsizetype w = 0; w < found.size(); ++w)
            shown.add(answered.lines.at(w), w);
    }
    // The work list keeps the lines of the words once the search is over.
    if (!found.isEmpty())
        pane.addToWorkList(shown.lines);

    const QString sorted = Letters::trie(wildcardPattern(text));
    const int size = fontSizeFor(int(sorted.size()), int(sorted.count(QLatin1Char('_'))));
    if (size != 12)
        pane.setFontSize(size);

    outcome.message = FullList::showListing(pane, shown, QStringLiteral("mots"), QStringLiteral("mot"));
    return outcome;
}
