#include "study/AnswerCheck.h"

#include "study/AnswerText.h"
#include "study/Question.h"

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
    case QuizKind::Anagrams:
    case QuizKind::LongestWord:
        out = q.words;
        break;
    }
    return out;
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
    return answer;
}

QString sorted(QString letters)
{
    std::sort(letters.begin(), letters.end());
    return letters;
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
        if (!fitsTheDraw(question, form))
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
