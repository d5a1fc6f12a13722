#include "study/AnswerCheck.h"

#include "study/AnswerText.h"
#include "study/Question.h"
#include "study/WordHooks.h"

#include <algorithm>

namespace {

// The expected answers of a question, in the form the result lists show them.
QStringList expected(const Question &q)
{
    QStringList out;
    switch (q.kind) {
    case QuizKind::NPlusOne:
        for (QChar c : q.addedLetters)
            out.append(QLatin1Char('+') + QString(c));
        out += q.words;
        break;
    case QuizKind::Pivots:
        for (QChar c : q.frontLetters)
            out.append(QString(c) + QLatin1Char('-'));
        for (QChar c : q.behindLetters)
            out.append(QLatin1Char('-') + QString(c));
        break;
    case QuizKind::Benjamins:
        for (const QString &w : q.words)
            out.append(w.left(w.size() - q.prompt.size()) + QLatin1Char('-') + q.prompt);
        break;
    case QuizKind::HookedAnagrams:
        out = q.hooked;
        break;
    case QuizKind::Anagrams:
    case QuizKind::LongestWord:
        out = q.words;
        break;
    }
    return out;
}

QString sorted(QString letters)
{
    std::sort(letters.begin(), letters.end());
    return letters;
}

QString sortedUnique(const QString &letters)
{
    QString out = sorted(letters);
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// A benjamin typed as its three letters, with or without the dash, or as its word.
QString benjaminForm(const QString &prompt, const QString &answer)
{
    QString letters = answer;
    letters.remove(QLatin1Char('-'));
    if (letters.size() == 3)
        letters += prompt;
    if (letters.size() == prompt.size() + 3 && letters.endsWith(prompt))
        return letters.left(3) + QLatin1Char('-') + prompt;
    return answer;
}

// The piece of a hooked answer that is made of the draw's letters; -1 when none is.
qsizetype drawPiece(const QString &prompt, const QStringList &pieces)
{
    const QString letters = sorted(prompt);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (sorted(pieces.at(i)) == letters)
            return i;
    }
    return -1;
}

// An anagram typed with its hooks, in the form WordHooks shows; the typed form when no piece
// is made of the draw's letters.
QString hookedForm(const QString &prompt, const QString &answer)
{
    const QStringList pieces = answer.split(QLatin1Char('-'));
    const qsizetype at = drawPiece(prompt, pieces);
    if (at < 0)
        return answer;
    return WordHooks{pieces.at(at), sortedUnique(pieces.mid(0, at).join(QString())),
                     sortedUnique(pieces.mid(at + 1).join(QString()))}
        .shown();
}

// The word of a hooked answer, without its hooks; empty when no piece is made of the draw.
QString hookedWord(const QString &prompt, const QString &answer)
{
    const QStringList pieces = answer.split(QLatin1Char('-'));
    const qsizetype at = drawPiece(prompt, pieces);
    return at < 0 ? QString() : pieces.at(at);
}

// One typed answer in the form of expected(); the typed form when it has no other.
QString canonical(const Question &q, const QString &answer)
{
    if (q.kind == QuizKind::NPlusOne && answer.size() == 1)
        return QLatin1Char('+') + answer;
    if (q.kind == QuizKind::Pivots) {
        // A hooked word names its hook.
        if (answer.size() == q.prompt.size() + 1 && answer.endsWith(q.prompt))
            return answer.left(1) + QLatin1Char('-');
        if (answer.size() == q.prompt.size() + 1 && answer.startsWith(q.prompt))
            return QLatin1Char('-') + answer.right(1);
        if (answer.size() == 1)
            return answer; // a letter without its side is never a hook
    }
    if (q.kind == QuizKind::Benjamins)
        return benjaminForm(q.prompt, answer);
    if (q.kind == QuizKind::HookedAnagrams)
        return hookedForm(q.prompt, answer);
    return answer;
}

// Whether every letter of `part` is among those of `whole`, each as often.
bool within(const QString &part, const QString &whole)
{
    QString left = whole;
    for (QChar c : part) {
        const qsizetype at = left.indexOf(c);
        if (at < 0)
            return false;
        left.remove(at, 1);
    }
    return true;
}

// Whether a wrong answer is made of letters the question gives.
bool fitsTheDraw(const Question &q, const QString &form)
{
    switch (q.kind) {
    case QuizKind::Anagrams: return sorted(form) == sorted(q.prompt);
    case QuizKind::NPlusOne: return form.startsWith(QLatin1Char('+')) || (form.size() == q.prompt.size() + 1 && within(q.prompt, form));
    case QuizKind::Pivots: return form.size() == 2 && form.contains(QLatin1Char('-')); // a hook that makes no word
    case QuizKind::LongestWord: return within(form, q.prompt);
    case QuizKind::Benjamins: return form.size() == q.prompt.size() + 4 && form.endsWith(QLatin1Char('-') + q.prompt);
    case QuizKind::HookedAnagrams: return !hookedWord(q.prompt, form).isEmpty();
    }
    return false;
}

} // namespace

CheckResult checkAnswer(const Question &question, const QString &typed, const WordLookup &isWord)
{
    CheckResult result;
    const QStringList right = expected(question);
    QStringList given;
    for (const QString &answer : AnswerText::answers(typed)) {
        const QString form = canonical(question, answer);
        if (given.contains(form)) {
            if (!result.repeated.contains(form))
                result.repeated.append(form);
            continue;
        }
        given.append(form);
        if (right.contains(form)) {
            result.found.append(form);
            continue;
        }
        result.wrong.append(form);
        if (question.kind == QuizKind::HookedAnagrams && question.words.contains(hookedWord(question.prompt, form)))
            result.wrongHooks.append(form);
        else if (!fitsTheDraw(question, form))
            result.notInDraw.append(form);
        else if (question.kind == QuizKind::LongestWord && isWord && isWord(form))
            result.tooShort.append(form);
        else
            result.notWords.append(form);
    }
    for (const QString &r : right) {
        if (!result.found.contains(r))
            result.missed.append(r);
    }
    if (question.kind == QuizKind::LongestWord)
        result.full = !result.found.isEmpty() && result.wrong.isEmpty();
    else
        result.full = !right.isEmpty() && result.missed.isEmpty() && result.wrong.isEmpty();
    return result;
}
