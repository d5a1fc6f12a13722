/*
 * Finds the longer words that contain the typed letters as one unbroken block, and lists them by
 * where the block stands: at the start, at the end or inside. run() cleans the input, lets the
 * pane steps apply refusal(), then passes the text through sections() and listing() to the pane.
 * Sections hold indexes into a single word list rather than copies, so they are only meaningful
 * together with that list.
 */
#include "search/ExtensionSearch.h"

#include "dictionary/Letters.h"
#include "dictionary/WordLengths.h"
#include "search/FullList.h"
#include "search/PaneSteps.h"
#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/StoreWords.h"
#include "search/WordLines.h"
#include "search/WorkListOrder.h"

#include <algorithm>

namespace {
// The longest input: a rallonge has one letter more.
constexpr int LongestInput = WordLengths::Longest - 1;
const QString separator = QStringLiteral("---------------");
} // namespace

QStringList ExtensionSearch::queryTexts(const QString &cleaned)
{
    const QString upper = SearchText::capitals(cleaned);
    // A result has at least one letter more than the block, and at least three in all: 2 letters
    // start at tab3, 5 letters at tab6. A block already of the longest length yields no query.
    const auto shortest = Letters::max(static_cast<std::int16_t>(upper.size() + 1), 3);
    QStringList queries;
    for (int length = shortest; length <= WordLengths::Longest; ++length)
        queries.append(QStringLiteral("Select * FROM tab") + QString::number(length) + QStringLiteral(" WHERE (mots Like '%")
                       + upper + QStringLiteral("%')"));
    return queries;
}

// The tests run in order and the first that fails gives the message: length, then joker, then the
// check of the query texts. An empty result means the search may go on.
QString ExtensionSearch::refusal(const QString &text)
{
    const QString upper = SearchText::capitals(text);
    if (upper.size() > LongestInput)
        return QStringLiteral("La recherche de rallonges n'est disponible que pour les mots de 2 à 8 lettres");
    if (upper.contains(QLatin1Char('?')))
        return QStringLiteral("La recherche de rallonges est impossible avec un joker");
    return typedListRefusal(queryTexts(text));
}

QStringList ExtensionSearch::Sections::wordsAt(const QList<qsizetype> &places) const
{
    QStringList out;
    out.reserve(places.size());
    for (const qsizetype w : places)
        out.append(words.at(w).toString());
    return out;
}

ExtensionSearch::Sections ExtensionSearch::sections(const QString &text) const
{
    Sections answer;
    // A refused text gives empty sections before any query is run.
    if (!refusal(text).isEmpty())
        return answer;
    const QString upper = SearchText::capitals(text);
    const int typed = int(upper.size());
    answer.words = storeWordLines(m_store, queryTexts(text));
    const TextLines &words = answer.words;
    answer.behind.reserve(words.size());
    answer.inFront.reserve(words.size());
    answer.inside.reserve(words.size());
    // Points into upper, which must stay unchanged while the loop runs.
    const auto *block = reinterpret_cast<const char16_t *>(upper.constData());
    // In the work list's order equal words stand side by side.
    bool repeated = false;
    QStringView previous;
    // The words stay where they are; only their indexes come in work-list order, and each section
    // inherits that order.
    for (const qsizetype w : WorkListOrder().stableOrder(words)) {
        const QStringView word = words.at(w);
        repeated = repeated || word == previous;
        previous = word;
        const auto *letters = reinterpret_cast<const char16_t *>(word.data());
        const int size = int(word.size());
        // The size test keeps the comparison within the word. The tests are independent, so a word
        // can be in several sections: TETE both starts and ends with TE.
        if (size >= typed && std::equal(block, block + typed, letters))
            answer.behind.append(w);
        if (size >= typed && std::equal(block, block + typed, letters + size - typed))
            answer.inFront.append(w);
        // Occurrences at the first position or ending on the last character belong to the
        // other two sections.
        for (int before = 1; before + typed < size; ++before) {
            // Every occurrence gets its own entry: AN in BANANE is found with 1 and with 3 letters
            // before it. An empty block matches at once, which avoids reading its first letter.
            if (typed == 0 || (letters[before] == block[0] && std::equal(block + 1, block + typed, letters + before + 1)))
                answer.inside.append({w, before});
        }
    }
    answer.mayRepeatWords = repeated;
    return answer;
}

WordLines::Listing ExtensionSearch::listing(const QString &text, const Sections &answer)
{
    const QString upper = SearchText::capitals(text);
    // The two headers, the two separators and the no-answer line at most, besides the words.
    const qsizetype most = answer.behind.size() + answer.inFront.size() + answer.inside.size() + 5;
    // Each word found numbered once, whatever its number of lines (equal words alike), in the
    // order of their first lines.
    WordLines::WordNumbers numbers(answer.mayRepeatWords ? answer.words.size() : 0);
    // Remembers the number given to each word index; -1 means none yet.
    std::vector<qsizetype> numberOf(std::size_t(answer.words.size()), -1);
    qsizetype numbered = 0;
    const auto number = [&](qsizetype w) {
        qsizetype &n = numberOf[std::size_t(w)];
        // Numbers are handed out at first use, so the calls must follow the order of the lines. If
        // word 4 is in the first section and words 2 and 4 in the second, word 4 gets 0, word 2
        // gets 1, and word 4 gets 0 again. Without repeated words a plain counter is enough.
        if (n < 0)
            n = answer.mayRepeatWords ? numbers.of(answer.words.at(w)) : numbered++;
        return n;
    };
    WordLines::Listing out;
    // A line is at most a word and six characters more.
    out.reserve(most, most * (WordLengths::Longest + 6));
    out.add(QStringLiteral("rallonges de"));
    out.add(QStringLiteral("2 à ") + QString::number(WordLengths::Longest) + QStringLiteral(" lettres :"));
    for (const qsizetype w : answer.behind)
        WordLines::addBehindLine(out, answer.words.at(w), upper, number(w));
    out.add(separator);
    for (const qsizetype w : answer.inFront)
        WordLines::addInFrontLine(out, answer.words.at(w), upper, number(w));
    out.add(separator);
    for (const Inside &place : answer.inside)
        WordLines::addInsideLine(out, answer.words.at(place.word), upper, place.before, number(place.word));
    // The headers and separators are written even when nothing was found, and this line then
    // follows them.
    if (answer.isEmpty())
        out.add(QStringLiteral("pas de ral. a/p"));
    return out;
}

SearchOutcome ExtensionSearch::run(const QString &input, ResultPane &pane) const
{
    SearchOutcome outcome = SearchOutcome::afterCleaning(input, 2);
    // When the opening steps return false, the outcome goes back as it stands and no search is
    // made.
    if (!PaneSteps::start(outcome, pane, refusal))
        return outcome;
    const QString &text = outcome.text;
    // The sections and the listing are complete before the pane is given its first line.
    outcome.message = FullList::showListing(pane, listing(text, sections(text)), QStringLiteral("rallonges"),
                                            QStringLiteral("rallonge"));
    return outcome;
}
