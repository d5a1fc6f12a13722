/*
 * Builds a Question by running the searches that suit its kind and tidying what they return.
 * make() picks the builder for a kind, and each builder can also be called directly;
 * hookedAnagrams() is made from anagrams() and pivots(). Word lists and hook letters come out
 * sorted and without duplicates. A prompt with no answer still gives a Question, with its kind and
 * prompt set and `words` empty.
 */
#include "study/QuestionMaker.h"

#include "search/AnagramSearch.h"
#include "search/ExtensionSearch.h"
#include "search/LetterDrawSearch.h"
#include "search/NPlusOneSearch.h"
#include "search/PivotSearch.h"
#include "study/WordHooks.h"

#include <algorithm>

namespace {
QString sortedUnique(QString letters)
{
    // std::unique drops only neighbouring repeats, so the sort must come first: "SES" becomes
    // "ESS", then "ES".
    std::sort(letters.begin(), letters.end());
    letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
    return letters;
}

QStringList sortedWords(QStringList words)
{
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}
} // namespace

Question QuestionMaker::make(QuizKind kind, const QString &prompt) const
{
    switch (kind) {
    case QuizKind::Anagrams: return anagrams(prompt);
    case QuizKind::NPlusOne: return nPlusOne(prompt);
    case QuizKind::Pivots: return pivots(prompt);
    case QuizKind::LongestWord: return longestWord(prompt);
    case QuizKind::Benjamins: return benjamins(prompt);
    case QuizKind::HookedAnagrams: return hookedAnagrams(prompt);
    }
    return {};
}

Question QuestionMaker::anagrams(const QString &alphagramme) const
{
    Question q;
    q.kind = QuizKind::Anagrams;
    q.prompt = alphagramme;
    q.words = sortedWords(AnagramSearch(m_store).words(alphagramme));
    return q;
}

Question QuestionMaker::nPlusOne(const QString &draw) const
{
    Question q;
    q.kind = QuizKind::NPlusOne;
    q.prompt = draw;
    for (const NPlusOneSearch::Found &found : NPlusOneSearch(m_store).words(draw)) {
        q.addedLetters += found.added;
        q.words.append(found.word);
    }
    q.addedLetters = sortedUnique(q.addedLetters);
    q.words = sortedWords(q.words);
    return q;
}

Question QuestionMaker::pivots(const QString &word) const
{
    Question q;
    q.kind = QuizKind::Pivots;
    q.prompt = word;
    const PivotSearch::Sections found = PivotSearch(m_store).sections(word);
    // A found word is the prompt with something added at one end, so the difference in size cuts
    // out the hook: for ARBRE, ARBRES gives "S" from the right and MARBRE gives "M" from the left.
    for (const QString &w : found.behind)
        q.behindLetters += w.right(w.size() - word.size());
    for (const QString &w : found.inFront)
        q.frontLetters += w.left(w.size() - word.size());
    q.frontLetters = sortedUnique(q.frontLetters);
    q.behindLetters = sortedUnique(q.behindLetters);
    q.words = sortedWords(found.behind + found.inFront);
    return q;
}

Question QuestionMaker::longestWord(const QString &draw) const
{
    Question q;
    q.kind = QuizKind::LongestWord;
    q.prompt = draw;
    // Words of every letter of the draw are its anagrams; shorter ones come from the letter draw,
    // longest first.
    q.words = sortedWords(AnagramSearch(m_store).words(draw));
    // Stops at the first length that yields words, so all the words kept have the same size and
    // the first one gives bestLength. A draw of seven letters without an anagram tries 6, then 5,
    // down to 2; if nothing is found, bestLength is 0.
    for (int n = int(draw.size()) - 1; q.words.isEmpty() && n >= 2; --n)
        q.words = sortedWords(LetterDrawSearch(m_store).words(draw, n));
    q.bestLength = q.words.isEmpty() ? 0 : int(q.words.first().size());
    return q;
}

Question QuestionMaker::benjamins(const QString &word) const
{
    Question q;
    q.kind = QuizKind::Benjamins;
    q.prompt = word;
    for (const QString &w : ExtensionSearch(m_store).sections(word).inFrontWords()) {
        // Words with fewer or more letters in front are dropped: for a word of 4 letters only
        // those of 7 stay.
        if (w.size() == word.size() + 3)
            q.words.append(w);
    }
    q.words = sortedWords(q.words);
    return q;
}

Question QuestionMaker::hookedAnagrams(const QString &alphagramme) const
{
    Question q = anagrams(alphagramme);
    q.kind = QuizKind::HookedAnagrams;
    // `hooked` is filled in the order of `words`, so the same index means the same word in both.
    // Each word costs a pivot search of its own.
    for (const QString &word : std::as_const(q.words)) {
        const Question hooks = pivots(word);
        q.hooked.append(WordHooks{word, hooks.frontLetters, hooks.behindLetters}.shown());
    }
    return q;
}
