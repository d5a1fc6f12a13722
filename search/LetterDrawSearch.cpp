#include "search/LetterDrawSearch.h"

#include "dictionary/Letters.h"
#include "dictionary/QueryLanguage.h"
#include "dictionary/StoreTable.h"
#include "dictionary/WordLengths.h"
#include "search/InputRules.h"
#include "search/FoundRows.h"
#include "search/FullList.h"
#include "search/OrderedTable.h"
#include "search/PaneSteps.h"
#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/StoreWords.h"
#include "search/TypedLetters.h"
#include "search/WorkListOrder.h"

#include <array>
#include <cstring>
#include <numeric>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {
// The number a letter count reads: the count the window fills in, one digit, read at once.
double countValue(const QString &letterCount)
{
    if (letterCount.size() == 1 && letterCount.front() >= QLatin1Char('0') && letterCount.front() <= QLatin1Char('9'))
        return double(letterCount.front().unicode() - u'0');
    return SearchText::leadingNumber(letterCount);
}
} // namespace

int LetterDrawSearch::wordLength(const QString &letterCount)
{
    return SearchText::roundHalfEven(countValue(letterCount));
}

QString LetterDrawSearch::refusal(const QString &text, const QString &letterCount)
{
    // The range is tested on the value as typed, before it is rounded.
    const double v = countValue(letterCount);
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

namespace {
// The rows of a draw of letters read off the table of n letters as the process holds it, when
// its rows take the work list's order once in byte order: the rows filed under the draw's keys
// (every row is a word of capitals, which its letters decide), in store order, put in byte
// order when the table's rows are not. False for another table, or when the draw has more keys
// than the table has rows.
bool rowsFromTable(const StoreConfig &config, int n, const std::array<std::uint8_t, 26> &counts, std::shared_ptr<const StoreTable> &rowsOf,
                   std::vector<std::uint32_t> &rows)
{
    const OrderedTable::Table table = OrderedTable::open(config, n, WorkListOrder::Alphabet::Capitals);
    if (!table.rows)
        return false;
    std::vector<std::uint64_t> keys;
    if (!CompiledQuery::drawnLetters(n, counts)->letterKeys(keys, table.rows->size()))
        return false;
    rows = table.rows->rowsUnder(keys);
    if (!table.inByteOrder)
        OrderedTable::sortByBytes(*table.rows, rows);
    rowsOf = table.rows;
    return true;
}

} // namespace

QStringList LetterDrawSearch::answer(const QString &text, int n) const
{
    // A draw of letters is counted straight into the query.
    TypedLetters letters;
    if (lettersOnly(text, letters) && letters.size > 0 && WordLengths::isStored(n)) {
        std::shared_ptr<const StoreTable> table;
        std::vector<std::uint32_t> rows;
        if (!rowsFromTable(m_store, n, letters.counts, table, rows))
            return sortedStoreWords(m_store, CompiledQuery::drawnLetters(n, letters.counts));
        // Rows of capitals A-Z: each word is its bytes as Latin-1.
        QStringList words;
        words.reserve(qsizetype(rows.size()));
        for (const std::uint32_t row : rows) {
            const std::string_view word = table->row(row);
            words.append(QString::fromLatin1(word.data(), qsizetype(word.size())));
        }
        return words;
    }
    if (!hasTable(text, n))
        return {};
    return sortedStoreWords(m_store, {queryText(text, n)});
}

namespace {
QString headerLine(int n)
{
    return QStringLiteral("   ") + QString::number(n) + QStringLiteral(" lettres :");
}

// The same header for a word length of one digit, written into `line`.
QStringView headerLine(int n, char16_t (&line)[14])
{
    std::copy_n(u"   0 lettres :", 14, line);
    line[3] = char16_t(u'0' + n);
    return QStringView(line, 14);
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

namespace {

constexpr qsizetype Indent = 5; // the spaces in front of each word

// The N bytes of a word of capitals A-Z widened into `out`, eight characters at least written.
template <std::size_t N>
void widenCapitals(const char *word, char16_t *out)
{
    static_assert(N >= 2 && N <= 9, "a stored length");
#if defined(__SSE2__) && defined(__x86_64__)
    constexpr std::size_t Head = N < 8 ? N : 8;
    std::uint64_t head = 0; // the first bytes, the first lowest
    std::memcpy(&head, word, Head);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(_mm_cvtsi64_si128(std::int64_t(head)), _mm_setzero_si128()));
    if constexpr (N > 8)
        out[8] = char16_t(static_cast<unsigned char>(word[8]));
#else
    for (std::size_t i = 0; i < N; ++i)
        out[i] = char16_t(static_cast<unsigned char>(word[i]));
#endif
}

using Widen = void (*)(const char *, char16_t *);
// For each stored word length, its widening, written out for that length.
constexpr std::array<Widen, WordLengths::Longest + 1> widenOfLength = {nullptr,
                                                                       nullptr,
                                                                       widenCapitals<2>,
                                                                       widenCapitals<3>,
                                                                       widenCapitals<4>,
                                                                       widenCapitals<5>,
                                                                       widenCapitals<6>,
                                                                       widenCapitals<7>,
                                                                       widenCapitals<8>,
                                                                       widenCapitals<9>};

// The lines of a draw's words of n letters (a stored length), numbered as they come.
class DrawLines
{
public:
    DrawLines(int n, std::size_t rows) : m_n(n), m_widen(widenOfLength[std::size_t(n)])
    {
        m_shown.reserve(qsizetype(rows) + 1, (qsizetype(rows) + 1) * (Indent + n) + 16);
        char16_t header[14];
        m_shown.add(headerLine(n, header));
    }
    // A word of capitals A-Z.
    void add(std::string_view word)
    {
        if (word.size() == std::size_t(m_n))
            m_widen(word.data(), m_line + Indent);
        else
            std::copy(word.begin(), word.end(), m_line + Indent);
        m_shown.lines.append(QStringView(m_line, Indent + qsizetype(word.size())));
        ++m_words;
    }
    // The listing: the header and a line for each word, or the no-answer lines.
    WordLines::Listing take()
    {
        if (m_words == 0)
            return LetterDrawSearch::listing(m_n, {});
        // Each line after the header shows the word of its place.
        m_shown.wordOf.resize(m_words + 1);
        std::iota(m_shown.wordOf.begin() + 1, m_shown.wordOf.end(), qsizetype(0));
        return std::move(m_shown);
    }

private:
    int m_n;
    Widen m_widen;
    qsizetype m_words = 0;
    WordLines::Listing m_shown;
    // The line being written: eight characters are written at once after the indent.
    static_assert(WordLengths::Longest >= 8);
    char16_t m_line[Indent + WordLengths::Longest] = {u' ', u' ', u' ', u' ', u' '};
};

// The lines of the rows read off the table; false, with the listing unmade, when they are not
// to be had so.
bool linesFromTable(const StoreConfig &config, int n, const std::array<std::uint8_t, 26> &counts, WordLines::Listing &listing)
{
    std::shared_ptr<const StoreTable> table;
    std::vector<std::uint32_t> rows;
    if (!rowsFromTable(config, n, counts, table, rows))
        return false;
    DrawLines lines(n, rows.size());
    for (const std::uint32_t row : rows)
        lines.add(table->row(row));
    listing = lines.take();
    return true;
}

QString showWords(ResultPane &pane, const WordLines::Listing &shown)
{
    return FullList::showListing(pane, shown, QStringLiteral("mots"), QStringLiteral("mot"));
}

} // namespace

SearchOutcome LetterDrawSearch::run(const QString &input, const QString &letterCount, ResultPane &pane) const
{
    SearchOutcome outcome = SearchOutcome::afterCleaning(input, 2);
    if (!PaneSteps::start(outcome, pane, [&letterCount](const QString &text) { return refusal(text, letterCount); }))
        return outcome;
    const QString &text = outcome.text;
    const int n = wordLength(letterCount);
    TypedLetters letters;
    if (!lettersOnly(text, letters) || letters.size == 0 || !WordLengths::isStored(n)) {
        outcome.message = showWords(pane, listing(n, answer(text, n)));
        return outcome;
    }
    // A draw of letters: words of capitals that the work list orders by their codes are listed
    // straight from their bytes, read off the table when all its rows are such words.
    if (WordLines::Listing shown; linesFromTable(m_store, n, letters.counts, shown)) {
        outcome.message = showWords(pane, shown);
        return outcome;
    }
    const FoundRows rows(m_store, CompiledQuery::drawnLetters(n, letters.counts));
    const WorkListOrder order;
    if (rows.isEmpty() || !rows.capitalsOnly() || !order.inCodeOrder(WorkListOrder::Alphabet::Capitals)) {
        QStringList words = rows.words();
        order.sortStable(words);
        outcome.message = showWords(pane, listing(n, words));
        return outcome;
    }
    DrawLines lines(n, std::size_t(rows.size()));
    for (const qsizetype i : rows.byteOrder())
        lines.add(rows.at(i).substr(0, WordLengths::Longest));
    outcome.message = showWords(pane, lines.take());
    return outcome;
}
