#include "study/AnswerCheck.h"

#include "study/AnswerText.h"
#include "study/Question.h"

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

} // namespace

CheckResult checkAnswer(const Question &question, const QString &typed)
{
    CheckResult result;
    const QStringList right = expected(question);
    for (const QString &answer : AnswerText::answers(typed)) {
        const QString form = canonical(question, answer);
        if (right.contains(form)) {
            if (!result.found.contains(form))
                result.found.append(form);
        } else if (!result.wrong.contains(form)) {
            result.wrong.append(form);
        }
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
