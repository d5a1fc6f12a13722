#include "study/QuestionMaker.h"

#include "search/AnagramSearch.h"
#include "search/LetterDrawSearch.h"
#include "search/NPlusOneSearch.h"
#include "search/PivotSearch.h"
#include "search/WordLines.h"
#include "study/CollectingPane.h"

#include <algorithm>

namespace {
QString sortedUnique(QString letters)
{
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
    }
    return {};
}

Question QuestionMaker::anagrams(const QString &alphagramme) const
{
    Question q;
    q.kind = QuizKind::Anagrams;
    q.prompt = alphagramme;
    CollectingPane pane;
    AnagramSearch(m_store).run(alphagramme, pane);
    q.words = sortedWords(pane.collected());
    return q;
}

Question QuestionMaker::nPlusOne(const QString &draw) const
{
    Question q;
    q.kind = QuizKind::NPlusOne;
    q.prompt = draw;
    CollectingPane pane;
    NPlusOneSearch(m_store).run(draw, pane);
    // The search's lines read "+E = WORD".
    for (const QString &line : pane.collected()) {
        const qsizetype equals = line.indexOf(QStringLiteral(" = "));
        if (!line.startsWith(QLatin1Char('+')) || equals < 0)
            continue;
        q.addedLetters += line.mid(1, equals - 1);
        q.words.append(line.mid(equals + 3));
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
    CollectingPane pane;
    PivotSearch(m_store).run(word, pane);
    for (const QString &found : pane.collected()) {
        if (WordLines::beginsWith(found, word))
            q.behindLetters += found.right(found.size() - word.size());
        if (WordLines::endsWith(found, word))
            q.frontLetters += found.left(found.size() - word.size());
    }
    q.frontLetters = sortedUnique(q.frontLetters);
    q.behindLetters = sortedUnique(q.behindLetters);
    q.words = sortedWords(pane.collected());
    return q;
}

Question QuestionMaker::longestWord(const QString &draw) const
{
    Question q;
    q.kind = QuizKind::LongestWord;
    q.prompt = draw;
    // Words of every letter of the draw are its anagrams; shorter ones come from the letter draw,
    // longest first.
    {
        CollectingPane pane;
        AnagramSearch(m_store).run(draw, pane);
        q.words = sortedWords(pane.collected());
    }
    for (int n = int(draw.size()) - 1; q.words.isEmpty() && n >= 2; --n) {
        CollectingPane pane;
        LetterDrawSearch(m_store).run(draw, QString::number(n), pane);
        q.words = sortedWords(pane.collected());
    }
    q.bestLength = q.words.isEmpty() ? 0 : int(q.words.first().size());
    return q;
}
