/*
 * Answers one query by calling the functions of its Command in a fixed order: argumentError, then
 * run, then words if they are wanted. Refused arguments or a StoreError end it early with a status
 * and an error text; otherwise the outcome and the pane are copied into the answer.
 */
#include "cli/QueryAnswer.h"

#include "cli/Commands.h"
#include "dictionary/StoreError.h"
#include "search/InputRules.h"
#include "search/MemoryResultPane.h"

QueryAnswer answerQuery(const Command &command, QStringList arguments, const StoreConfig &store, bool withWords)
{
    QueryAnswer answer;
    // Set before any early return, so that a failed answer still has these two flags right.
    answer.readsInputField = command.readsInputField;
    answer.checksWord = command.checksWord;
    const QString argumentError = command.argumentError(arguments);
    if (!argumentError.isEmpty()) {
        answer.status = UsageError;
        answer.error = QStringLiteral("orlavi-mots %1 : %2").arg(command.name, argumentError);
        return answer;
    }
    // Done after the check, on this function's own copy; run and words then both see the cut text.
    if (command.readsInputField && !arguments.isEmpty())
        arguments[0] = InputRules::cutToInputField(arguments.at(0));

    MemoryResultPane pane;
    SearchOutcome outcome;
    try {
        outcome = command.run(arguments, store, pane);
        // After a message no words are collected, and isWord stays unset, which is not the same as
        // false.
        if (withWords && outcome.ran && outcome.message.isEmpty()) {
            answer.words = command.words(arguments, store, outcome);
            if (command.checksWord)
                answer.isWord = !answer.words.isEmpty();
        }
    } catch (const StoreError &error) {
        answer.status = StoreFailure;
        answer.error = QStringLiteral("orlavi-mots : ") + error.message();
        return answer;
    }
    answer.cleaned = outcome.cleaned;
    answer.ran = outcome.ran;
    if (outcome.ran)
        answer.lines = pane.visibleLines();
    answer.countShown = outcome.ran && pane.countVisible();
    if (answer.countShown)
        answer.count = pane.countText();
    answer.message = outcome.message;
    answer.status = outcome.message.isEmpty() ? Ran : EndedOnMessage;
    return answer;
}
