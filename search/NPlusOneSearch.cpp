#include "search/NPlusOneSearch.h"

#include "dictionary/Letters.h"
#include "dictionary/QueryLanguage.h"
#include "dictionary/StoreTable.h"
#include "dictionary/WordLengths.h"
#include "search/FoundRows.h"
#include "search/FullList.h"
#include "search/OrderedTable.h"
#include "search/PaneSteps.h"
#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/StoreWords.h"
#include "search/TypedLetters.h"
#include "search/WorkListOrder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <numeric>
#include <span>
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

// The letters a word of capitals A-Z adds to the `typedCount` typed ones, in character order,
// written into `added`: what addedLetters() gives when the word holds every typed letter.
// Their number, or -1 for any other word.
int addedByCounts(std::string_view word, std::array<std::uint8_t, 26> left, int typedCount, char *added)
{
    int size = 0;
    for (const char c : word) {
        if (c < 'A' || c > 'Z' || size == WordLengths::Longest)
            return -1;
        if (left[size_t(c - 'A')] > 0) {
            --left[size_t(c - 'A')];
            --typedCount;
            continue;
        }
        int at = size++;
        for (; at > 0 && added[at - 1] > c; --at)
            added[at] = added[at - 1];
        added[at] = c;
    }
    return typedCount == 0 ? size : -1;
}

// "+<added> = <word>" for capitals, written once into a string of its length.
QString lineOf(std::string_view added, std::string_view word)
{
    QString line(qsizetype(1 + added.size() + 3 + word.size()), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(line.data());
    *out++ = u'+';
    for (const char c : added)
        *out++ = char16_t(c);
    *out++ = u' ';
    *out++ = u'=';
    *out++ = u' ';
    for (const char c : word)
        *out++ = char16_t(c);
    return line;
}

// Up to 12 capitals A-Z packed 5 bits each, the first highest: texts of one length compare
// as their packs do.
std::uint64_t packed(std::string_view capitals)
{
    std::uint64_t key = 0;
    for (const char c : capitals)
        key = (key << 5) | std::uint64_t(c - 'A' + 1);
    return key;
}

// The words of capitals found for typed letters and jokers, in the order of their lines in the
// work list, with their lines; false when a word does not hold the typed letters after all.
bool orderedCapitals(const FoundRows &rows, const TypedLetters &letters, bool withFound, QList<NPlusOneSearch::Found> &found,
                     QStringList &lines)
{
    struct Added
    {
        char letters[WordLengths::Longest];
        int size = 0;
        std::string_view text() const { return std::string_view(letters, size_t(size)); }
    };
    const qsizetype n = rows.size();
    std::vector<Added> added(static_cast<std::size_t>(n));
    const int typedCount = letters.size - letters.jokers();
    for (qsizetype i = 0; i < n; ++i) {
        Added &a = added[size_t(i)];
        a.size = addedByCounts(rows.at(i), letters.counts, typedCount, a.letters);
        if (a.size < 0)
            return false;
    }

    // Equal lines in store order. Words of one length, each adding as many letters, have lines
    // of one length that sort by their codes as their added letters then their words do, when
    // the collation agrees with the codes.
    const WorkListOrder workOrder;
    std::vector<qsizetype> order;
    QStringList unordered;
    bool packedOrder = n > 0 && rows.at(0).size() <= 12 && workOrder.inCodeOrder(WorkListOrder::Alphabet::SignsAndCapitals);
    for (qsizetype i = 1; packedOrder && i < n; ++i)
        packedOrder = added[size_t(i)].size == added[0].size && rows.at(i).size() == rows.at(0).size();
    if (packedOrder) {
        struct Key
        {
            std::uint64_t added, word;
            qsizetype at;
        };
        std::vector<Key> keys(static_cast<std::size_t>(n));
        for (qsizetype i = 0; i < n; ++i)
            keys[size_t(i)] = {packed(added[size_t(i)].text()), packed(rows.at(i)), i};
        std::sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
            return a.added != b.added ? a.added < b.added : a.word != b.word ? a.word < b.word : a.at < b.at;
        });
        order.reserve(size_t(n));
        for (const Key &key : keys)
            order.push_back(key.at);
    } else {
        unordered.reserve(n);
        for (qsizetype i = 0; i < n; ++i)
            unordered.append(lineOf(added[size_t(i)].text(), rows.at(i)));
        order = workOrder.stableOrder(unordered);
    }

    // Written in place into a list of their number.
    lines.resize(n);
    QString *line = lines.data();
    if (withFound)
        found.reserve(n);
    for (const qsizetype i : order) {
        *line++ = packedOrder ? lineOf(added[size_t(i)].text(), rows.at(i)) : unordered.at(i);
        if (withFound)
            found.append({QString::fromLatin1(added[size_t(i)].letters, added[size_t(i)].size), rows.word(i)});
    }
    return true;
}

// The most letters a word may add to those typed for its words to be looked up key by key:
// one letter more and two jokers take 3,276 keys.
constexpr int MostAddedByKeys = 3;

// The key of `key`'s letters and capital `c`, when `below` of its letters come at or before c:
// those stay below it, the others move up by one letter.
std::uint64_t withLetter(std::uint64_t key, int below, char c)
{
    const int shift = 5 * below;
    const std::uint64_t low = key & ((std::uint64_t(1) << shift) - 1);
    return ((key >> shift) << (shift + 5)) | (std::uint64_t(c - 'A' + 1) << shift) | low;
}

// The words of the typed letters with one letter more per joker and one more, looked up in the
// index under each choice of the added letters in alphabetical order, so that they come in the
// order of their lines in the work list when it follows the codes: by added letters, then by
// word, equal words in store order.
class RowsByKeys
{
public:
    // False, having found nothing, when the table holds another row than capitals, or when
    // the work list orders its lines otherwise: the words are then found by a query.
    bool find(const StoreConfig &config, const TypedLetters &letters);

    qsizetype count() const { return m_count; }
    int added() const { return m_added; }
    // `visit(added, word)` takes each word in order with the letters it adds, in capitals.
    template <typename Visit>
    void visit(const Visit &visit) const
    {
        for (const Found &found : m_found) {
            const std::string_view added(found.added.data(), std::size_t(m_added));
            for (const std::uint32_t row : found.rows)
                visit(added, m_table->row(row));
        }
    }

private:
    struct Found
    {
        std::array<char, MostAddedByKeys> added;
        std::span<const std::uint32_t> rows;
    };
    std::shared_ptr<const StoreTable> m_table;
    std::vector<Found> m_found; // the choices that file words, in order
    std::vector<std::uint32_t> m_sorted; // their rows in byte order, when the table's are not
    qsizetype m_count = 0;
    int m_added = 0;
};

bool RowsByKeys::find(const StoreConfig &config, const TypedLetters &letters)
{
    m_added = letters.jokers() + 1;
    if (m_added > MostAddedByKeys || !WordLengths::isStored(letters.size + 1))
        return false;
    const OrderedTable::Table table = OrderedTable::open(config, letters.size + 1, WorkListOrder::Alphabet::SignsAndCapitals);
    if (!table.rows)
        return false;
    m_table = table.rows;
    // The typed letters' key, and how many of them come at or before each letter.
    const std::array<std::uint8_t, 26> &counts = letters.counts;
    const std::uint64_t typedKey = CompiledQuery::letterKey(counts);
    std::array<int, 26> upTo{};
    for (int c = 0, sum = 0; c < 26; ++c)
        upTo[std::size_t(c)] = sum += counts[std::size_t(c)];

    m_found.reserve(m_added == 1 ? 26 : 64);
    std::array<char, MostAddedByKeys> extra{};
    std::fill(extra.begin(), extra.begin() + m_added, 'A');
    std::size_t from = 0;
    for (;;) {
        // Each added letter follows those added before it: they all stand at or before it.
        std::uint64_t key = typedKey;
        for (int k = 0; k < m_added; ++k)
            key = withLetter(key, upTo[std::size_t(extra[std::size_t(k)] - 'A')] + k, extra[std::size_t(k)]);
        const std::span<const std::uint32_t> rows = m_table->rowsFiledUnder(key, from);
        if (!rows.empty()) {
            m_found.push_back({extra, rows});
            m_count += qsizetype(rows.size());
        }
        // The next choice in alphabetical order, its letters never decreasing.
        int k = m_added - 1;
        while (k >= 0 && extra[std::size_t(k)] == 'Z')
            --k;
        if (k < 0)
            break;
        ++extra[std::size_t(k)];
        for (int j = k + 1; j < m_added; ++j)
            extra[std::size_t(j)] = extra[std::size_t(k)];
    }
    if (!table.inByteOrder) {
        // Each choice's rows in byte order, equal rows in store order.
        m_sorted.reserve(std::size_t(m_count));
        for (Found &found : m_found) {
            const std::size_t start = m_sorted.size();
            m_sorted.insert(m_sorted.end(), found.rows.begin(), found.rows.end());
            const std::span<std::uint32_t> rows(m_sorted.data() + start, found.rows.size());
            OrderedTable::sortByBytes(*m_table, rows);
            found.rows = rows;
        }
    }
    return true;
}

// "+<added> = <word>" for each word found by keys, written straight from its row; the words
// have `length` letters.
WordLines::Listing linesOf(const RowsByKeys &rows, int length)
{
    WordLines::Listing shown;
    const qsizetype lineSize = 1 + rows.added() + 3 + length;
    shown.reserve(rows.count(), rows.count() * lineSize);
    rows.visit([&shown, lineSize](std::string_view added, std::string_view word) {
        char16_t *out = shown.lines.appendUninitialized(lineSize);
        *out++ = u'+';
        for (const char c : added)
            *out++ = char16_t(c);
        *out++ = u' ';
        *out++ = u'=';
        *out++ = u' ';
        for (const char c : word)
            *out++ = char16_t(c);
        shown.wordOf.append(shown.wordOf.size());
    });
    return shown;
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
    TypedLetters letters;
    RowsByKeys rows;
    if (!TypedLetters::read(text, letters) || !rows.find(m_store, letters))
        return answer(text, true).found;
    QList<Found> found;
    found.reserve(rows.count());
    rows.visit([&found](std::string_view added, std::string_view word) {
        found.append({QString::fromLatin1(added.data(), qsizetype(added.size())), QString::fromLatin1(word.data(), qsizetype(word.size()))});
    });
    return found;
}

NPlusOneSearch::Ordered NPlusOneSearch::answer(const QString &text, bool withFound) const
{
    Ordered inOrder;
    // Letters and jokers are counted straight into the query, each joker one character more.
    TypedLetters letters;
    QStringList stored;
    if (TypedLetters::read(text, letters) && WordLengths::isStored(letters.size + 1)) {
        const FoundRows rows(m_store, CompiledQuery::holdingLetters(letters.size + 1, letters.counts, letters.jokers()));
        if (rows.capitalsOnly() && orderedCapitals(rows, letters, withFound, inOrder.found, inOrder.lines))
            return inOrder;
        stored = rows.words();
    } else {
        stored = storeWords(m_store, {queryText(text)});
    }

    // Any other word: its added letters from its sorted characters.
    const QString sorted = Letters::trie(wildcardPattern(text));
    const QString typedLetters = sorted.left(sorted.size() - sorted.count(QLatin1Char('_')));
    QList<Found> found;
    QStringList lines;
    found.reserve(stored.size());
    lines.reserve(stored.size());
    for (const QString &word : stored) {
        found.append({addedLetters(word, typedLetters), word});
        lines.append(line(found.last()));
    }
    // In the order of their lines in the work list, equal lines in store order.
    const std::vector<qsizetype> order = WorkListOrder().stableOrder(lines);
    inOrder.lines.reserve(found.size());
    if (withFound)
        inOrder.found.reserve(found.size());
    for (const qsizetype i : order) {
        inOrder.lines.append(lines.at(i));
        if (withFound)
            inOrder.found.append(found.at(i));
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
    TypedLetters letters;
    const bool typed = TypedLetters::read(text, letters);
    // Each line shows one word: "+<added> = <word>".
    WordLines::Listing shown;
    RowsByKeys rows;
    if (typed && rows.find(m_store, letters)) {
        shown = linesOf(rows, letters.size + 1);
    } else {
        // The lines were made to order the words: listed as they are, one word each.
        const Ordered answered = answer(text, false);
        shown.wordOf.resize(answered.lines.size());
        std::iota(shown.wordOf.begin(), shown.wordOf.end(), qsizetype(0));
        shown.lines = TextLines(answered.lines);
    }
    if (shown.lines.isEmpty())
        shown = listing(text, {});
    else
        pane.addToWorkList(shown.lines); // the work list keeps the lines once the search is over

    int length = 0, jokers = 0;
    if (typed) {
        length = letters.size;
        jokers = letters.jokers();
    } else {
        const QString sorted = Letters::trie(wildcardPattern(text));
        length = int(sorted.size());
        jokers = int(sorted.count(QLatin1Char('_')));
    }
    const int size = fontSizeFor(length, jokers);
    if (size != 12)
        pane.setFontSize(size);

    outcome.message = FullList::showListing(pane, shown, QStringLiteral("mots"), QStringLiteral("mot"));
    return outcome;
}
