// Any typed text into the anagram search on the fixture store. No crash; a text of 2 to 9
// letters and jokers ("?" and "*" one free letter each) once its accents are folded gives
// exactly the fixture's words of that length made of those letters, under the header, or the
// no-result lines. Anything else runs, ends on a message (a "[" left open), or on a store
// failure that is a refused query.
#include "tests/fuzz/FuzzSupport.h"

#include "dictionary/StoreError.h"
#include "search/AnagramSearch.h"
#include "search/MemoryResultPane.h"
#include "search/SearchText.h"

#include <algorithm>

namespace {

bool lettersAndJokers(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('?') || c == QLatin1Char('*');
    });
}

// Whether the word holds every letter of the typed text as often (jokers free).
bool madeOf(const QString &word, const QString &typed)
{
    QString left = word;
    for (QChar c : typed) {
        if (c == QLatin1Char('?') || c == QLatin1Char('*'))
            continue;
        const qsizetype at = left.indexOf(c);
        if (at < 0)
            return false;
        left.remove(at, 1);
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString input = Fuzz::text(data, size);
    MemoryResultPane pane;
    SearchOutcome outcome;
    try {
        outcome = AnagramSearch(Fuzz::fixtureStore()).run(input, pane);
    } catch (const StoreError &) {
        const QString upper = SearchText::searchLetters(SearchText::clean(input));
        Fuzz::check(!(lettersAndJokers(upper) && upper.size() >= 2 && upper.size() <= 9), "store failure on a plain input", input);
        return 0;
    }
    Fuzz::check(outcome.cleaned == SearchText::clean(input), "cleaned text", input);
    Fuzz::check(!pane.busyVisible(), "busy label left shown", input);
    if (!outcome.ran) {
        Fuzz::check(outcome.text.size() < 2 && pane.visibleLines().isEmpty(), "short input changed the pane", input);
        return 0;
    }

    const QString upper = SearchText::searchLetters(outcome.cleaned);
    if (!lettersAndJokers(upper))
        return 0;
    QStringList expected;
    for (const QString &word : Fuzz::fixtureWords()) {
        if (word.size() == upper.size() && madeOf(word, upper))
            expected.append(word);
    }
    std::sort(expected.begin(), expected.end());
    QStringList lines;
    if (expected.isEmpty())
        lines = QStringList{QStringLiteral("     ") + upper, QStringLiteral("pas d'anagramme"), QString()};
    else
        lines = QStringList{upper + QStringLiteral(" ="), QString()} + expected;
    Fuzz::check(pane.visibleLines() == lines, "anagram lines", input + "\n" + pane.visibleLines().join('|') + "\n" + lines.join('|'));
    return 0;
}
