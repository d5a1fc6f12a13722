#pragma once

#include "study/AnswerCheck.h"
#include "study/Question.h"

#include <QList>
#include <optional>

// One quiz being played: its questions in order, the answer given to each, and the score.
class QuizSession
{
public:
    explicit QuizSession(QList<Question> questions = {}) : m_questions(std::move(questions)), m_results(m_questions.size()) {}

    int size() const { return int(m_questions.size()); }
    int index() const { return m_index; }
    bool finished() const { return m_index >= size(); }
    const Question &current() const { return m_questions.at(m_index); }
    const QList<Question> &questions() const { return m_questions; }
    // A question made once the quiz is running (le mot le plus long: the draw comes last).
    void replaceCurrent(const Question &question) { m_questions[m_index] = question; }

    // Checks the answer to the current question and keeps it; a second check replaces the first.
    const CheckResult &answer(const QString &typed, const WordLookup &isWord = {});
    bool answered() const { return !finished() && m_results.at(m_index).has_value(); }
    const CheckResult &result() const { return *m_results.at(m_index); }
    const std::optional<CheckResult> &resultAt(int index) const { return m_results.at(index); }
    // The player's own mark: right or wrong whatever was typed.
    void mark(bool right);
    // To the next question; false at the end of the quiz.
    bool next();

    int answeredCount() const;
    int fullCount() const;    // questions answered in full
    int wordsFound() const;   // right answers given, over the quiz
    int wordsExpected() const;

private:
    QList<Question> m_questions;
    QList<std::optional<CheckResult>> m_results;
    int m_index = 0;
};
