/*
 * Builds the table of subcommands: each entry ties a name and a usage text to functions that check
 * the arguments, run a search into a pane and list the words of its answer. Searches that take a
 * single text share the inputCommand() template, where the overloads of answerWords() hide how
 * differently each search returns its words; the letter draw and the structure search have entries
 * written out. The functions keep nothing between calls: each search is built from the store
 * handed in. Except for structure, `words` takes its text from the outcome that `run` returned.
 */
#include "cli/Commands.h"

#include "cli/StructureOptions.h"
#include "search/AnagramSearch.h"
#include "search/ExtensionSearch.h"
#include "search/LetterDrawSearch.h"
#include "search/MemoryResultPane.h"
#include "search/NPlusOneSearch.h"
#include "search/PivotSearch.h"
#include "search/SearchText.h"
#include "search/StructureSearch.h"
#include "search/WordCheck.h"

namespace {

// The count must be exact: too few and too many texts get the same message, which names the
// expected count alone.
QString texts(const QStringList &arguments, qsizetype count)
{
    if (arguments.size() == count)
        return QString();
    return count == 1 ? QStringLiteral("un texte attendu") : QStringLiteral("%1 textes attendus").arg(count);
}

QString oneText(const QStringList &arguments)
{
    return texts(arguments, 1);
}

QString twoTexts(const QStringList &arguments)
{
    return texts(arguments, 2);
}

// Each word once, in the order of the answer (a pivot can stand in both sections).
QStringList distinct(const QStringList &words)
{
    // Each word is looked up in the list built so far, so the cost grows with the square of the
    // length; in return the first occurrence keeps its place.
    QStringList out;
    for (const QString &word : words) {
        if (!out.contains(word))
            out << word;
    }
    return out;
}

// The words of the answer of each search, from its search text.
QStringList answerWords(const AnagramSearch &search, const QString &text)
{
    return search.words(text);
}

// The entries are reduced to their words, so a word that stands in several entries is kept once,
// at its first place.
QStringList answerWords(const NPlusOneSearch &search, const QString &text)
{
    QStringList out;
    for (const NPlusOneSearch::Found &found : search.words(text))
        out << found.word;
    return distinct(out);
}

QStringList answerWords(const PivotSearch &search, const QString &text)
{
    const PivotSearch::Sections sections = search.sections(text);
    return distinct(sections.behind + sections.inFront);
}

QStringList answerWords(const ExtensionSearch &search, const QString &text)
{
    // An inside entry names its word by an index into sections.words, so it is resolved while
    // `sections` is alive. The order is behind, in front, inside.
    const ExtensionSearch::Sections sections = search.sections(text);
    QStringList out = sections.behindWords() + sections.inFrontWords();
    for (const ExtensionSearch::Inside &inside : sections.inside)
        out << sections.words.at(inside.word).toString();
    return distinct(out);
}

QStringList answerWords(const WordCheck &search, const QString &text)
{
    return search.isWord(text) ? QStringList{SearchText::capitals(text)} : QStringList{};
}

// A search that takes the input field's text alone.
template<typename Search>
Command inputCommand(const char *name)
{
    // The values are positional and must follow the field order of Command, from name to words;
    // checksWord, the last field, keeps its default false. a.at(0) relies on oneText() having
    // accepted the arguments first.
    return {QLatin1String(name), QStringLiteral("TEXTE"), oneText,
            [](const QStringList &a, const StoreConfig &store, MemoryResultPane &pane) { return Search(store).run(a.at(0), pane); },
            true, 1, {}, QStringLiteral("TEXTE"), {},
            [](const QStringList &, const StoreConfig &store, const SearchOutcome &outcome) {
                // Uses the search text of the outcome, not the raw argument, so that the words
                // belong to the search that was run.
                return answerWords(Search(store), outcome.text);
            }};
}

} // namespace

const std::vector<Command> &commands()
{
    // Built once, on the first call; references to the entries stay valid, as the vector is const
    // and static.
    static const std::vector<Command> all = {
        [] {
            Command check = inputCommand<WordCheck>("verifier");
            check.checksWord = true;
            // The word looked up by the search itself is not looked up again.
            check.words = [](const QStringList &, const StoreConfig &, const SearchOutcome &outcome) {
                return outcome.isWord ? QStringList{SearchText::capitals(outcome.text)} : QStringList{};
            };
            return check;
        }(),
        inputCommand<AnagramSearch>("anagrammes"),
        inputCommand<NPlusOneSearch>("n1"),
        inputCommand<PivotSearch>("pivots"),
        inputCommand<ExtensionSearch>("rallonges"),
        {QStringLiteral("tirage"), QStringLiteral("TEXTE N"), twoTexts,
         [](const QStringList &a, const StoreConfig &store, MemoryResultPane &pane) {
             // N is put into the letter-count box after TEXTE was typed; the search's cleaning
             // may then refill the box, as in the window.
             return LetterDrawSearch(store).run(a.at(0), LetterDrawSearch::letterCountAfterCleaning(a.at(0), a.at(1)), pane);
         },
         true, 2, {}, QStringLiteral("TEXTE<tab>N"), {},
         [](const QStringList &a, const StoreConfig &store, const SearchOutcome &outcome) {
             // The letter count is worked out again exactly as in `run`; if the two differed, the
             // words would not match the lines.
             const int n = LetterDrawSearch::wordLength(LetterDrawSearch::letterCountAfterCleaning(a.at(0), a.at(1)));
             return LetterDrawSearch(store).words(outcome.text, n);
         }},
        {QStringLiteral("structure"), StructureOptions::usage(),
         [](const QStringList &a) {
             // parse() serves as a check alone here: the filled inputs are thrown away and its
             // text is the result.
             StructureInputs inputs;
             return StructureOptions::parse(a, inputs);
         },
         [](const QStringList &a, const StoreConfig &store, MemoryResultPane &pane) {
             // Parsed anew, as nothing is kept from the check; the returned text is ignored
             // because argumentError must have accepted the same arguments before.
             StructureInputs inputs;
             StructureOptions::parse(a, inputs);
             return StructureSearch(store).run(std::move(inputs), pane);
         },
         false, 5, StructureOptions::argumentsFromFields, QStringLiteral("P<tab>O<tab>I<tab>MINI<tab>MAXI"),
         StructureOptions::names(),
         [](const QStringList &a, const StoreConfig &store, const SearchOutcome &) {
             StructureInputs inputs;
             StructureOptions::parse(a, inputs);
             return StructureSearch(store).words(inputs);
         }},
    };
    return all;
}
