#include "search/PivotSearch.h"

#include "dictionary/QueryLanguage.h"
#include "dictionary/WordLengths.h"
#include "search/FoundRows.h"
#include "search/FullList.h"
#include "search/PaneSteps.h"
#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/StoreWords.h"
#include "search/TypedLetters.h"
#include "search/WordLines.h"
#include "search/WorkListOrder.h"

#include <algorithm>
#include <vector>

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

namespace {
// Why the text is refused, `letters` read from it and `plain` telling whether it is letters alone.
QString refusalOf(const QString &text, TypedLetters &letters, bool &plain)
{
    plain = lettersOnly(text, letters);
    const QString upper = plain ? QString() : SearchText::capitals(text);
    if ((plain ? letters.size : upper.size()) > LongestInput)
        return QStringLiteral("La recherche de pivots n'est disponible que pour les mots de 2 à 8 lettres");
    if (plain)
        return QString();
    if (upper.contains(QLatin1Char('?')))
        return QStringLiteral("La recherche de pivots n'est pas possible avec un jocker");
    return typedListRefusal({PivotSearch::queryText(text)});
}
} // namespace

QString PivotSearch::refusal(const QString &text)
{
    TypedLetters letters;
    bool plain = false;
    return refusalOf(text, letters, plain);
}

PivotSearch::Sections PivotSearch::sections(const QString &text) const
{
    if (!refusal(text).isEmpty())
        return Sections();
    return answer(text);
}

namespace {

// The capitals of a text of letters A-Z, in either letter case, written into `out`.
QStringView capitalsOf(const QString &letters, char16_t *out)
{
    const qsizetype n = letters.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = letters[i].unicode();
        out[i] = u >= 'a' ? char16_t(u - 32) : u;
    }
    return QStringView(out, n);
}

// Whether the found words of capitals are put in the order of the work list by their bytes.
bool inByteOrder(const FoundRows &rows)
{
    return rows.capitalsOnly() && WorkListOrder().inCodeOrder(WorkListOrder::Alphabet::Capitals);
}

// The found words in the order of the work list, equal words in store order.
QStringList sortedWords(const FoundRows &rows)
{
    QStringList words;
    if (inByteOrder(rows)) {
        const std::vector<qsizetype> order = rows.byteOrder();
        words.reserve(rows.size());
        for (const qsizetype i : order)
            words.append(rows.word(i));
        return words;
    }
    words = rows.words();
    WorkListOrder().sortStable(words);
    return words;
}

// The words that begin and those that end with the typed capitals, in the order given.
PivotSearch::Sections sectionsOf(const QStringList &found, const QString &upper)
{
    PivotSearch::Sections answer;
    for (const QString &word : found) {
        if (WordLines::beginsWith(word, upper))
            answer.behind.append(word);
        if (WordLines::endsWith(word, upper))
            answer.inFront.append(word);
    }
    return answer;
}

// The listing of words of capitals, written straight from their rows in byte order: what
// listing() makes of their sections.
WordLines::Listing capitalsListing(QStringView typed, const FoundRows &rows)
{
    // The places of the rows in byte order.
    const std::vector<qsizetype> order = rows.byteOrder();
    const auto place = [&](qsizetype k) { return order[std::size_t(k)]; };
    const qsizetype n = typed.size();
    char typedBytes[WordLengths::Longest];
    for (qsizetype i = 0; i < n; ++i)
        typedBytes[i] = char(typed[i].unicode());
    const std::string_view typedRow(typedBytes, std::size_t(n));
    const qsizetype found = rows.size();
    WordLines::Listing out;
    // Four headers, at most two lines a word of n + 5 characters, or the no-answer line.
    out.reserve(5 + 2 * found, 60 + 2 * found * (n + 5));
    out.add(u"    pivots ");
    out.add(u"---(derriere)---");
    // A word's number is its first place in the order: an equal word takes the same.
    char16_t line[8 + WordLengths::Longest];
    const auto section = [&](bool behind) {
        qsizetype number = -1;
        std::string_view previous;
        for (qsizetype k = 0; k < found; ++k) {
            const std::string_view word = rows.at(place(k));
            if (k == 0 || word != previous)
                number = k;
            previous = word;
            if (word.size() != std::size_t(n) + 1 || (behind ? word.substr(0, std::size_t(n)) : word.substr(1)) != typedRow)
                continue;
            // "    ARBRE-S" and "  M-ARBRE".
            char16_t *at = line;
            if (behind) {
                at = std::fill_n(at, 4, u' ');
                for (const QChar c : typed)
                    *at++ = c.unicode();
                *at++ = u'-';
                *at++ = char16_t(word.back());
            } else {
                at = std::fill_n(at, 2, u' ');
                *at++ = char16_t(word.front());
                *at++ = u'-';
                for (const QChar c : typed)
                    *at++ = c.unicode();
            }
            out.add(QStringView(line, at - line), number);
        }
    };
    section(true);
    out.add(u"----(devant)----");
    section(false);
    if (out.lines.size() == 3) // the headers alone
        out.add(u"(aucune solution)");
    return out;
}

} // namespace

PivotSearch::Sections PivotSearch::answer(const QString &text) const
{
    // A word of letters is put straight into the query.
    TypedLetters letters;
    if (lettersOnly(text, letters) && WordLengths::isStored(letters.size + 1)) {
        char16_t capitals[LongestInput];
        const QStringView upper = capitalsOf(text, capitals);
        const FoundRows rows(m_store, CompiledQuery::oneCharacterAround(upper));
        return sectionsOf(sortedWords(rows), upper.toString());
    }
    return sectionsOf(sortedStoreWords(m_store, {queryText(text)}), SearchText::capitals(text));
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
    // The letters read once, for the refusal and the query.
    TypedLetters letters;
    bool plain = false;
    if (!PaneSteps::start(outcome, pane, [&](const QString &text) { return refusalOf(text, letters, plain); }))
        return outcome;
    const QString &text = outcome.text;
    // The words of capitals found for a word of letters have their lines written from their
    // rows; the others from their sections.
    WordLines::Listing shown;
    if (plain && WordLengths::isStored(letters.size + 1)) {
        char16_t capitals[LongestInput];
        const QStringView upper = capitalsOf(text, capitals);
        const FoundRows rows(m_store, CompiledQuery::oneCharacterAround(upper));
        shown = inByteOrder(rows) ? capitalsListing(upper, rows) : listing(text, sectionsOf(sortedWords(rows), upper.toString()));
    } else {
        shown = listing(text, answer(text));
    }
    outcome.message = FullList::showListing(pane, shown, QStringLiteral("mots"), QStringLiteral("mot"));
    return outcome;
}
