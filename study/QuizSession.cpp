/*
 * Keeps one result slot per question, empty until answered, and recounts the scores from those
 * slots on every call, so a replaced answer needs no other update.
 */
#include "study/QuizSession.h"

const CheckResult &QuizSession::answer(const QString &typed, const WordLookup &isWord)
{
    m_results[m_index] = checkAnswer(current(), typed, isWord);
    return *m_results[m_index];
}

// Changes only the verdict: found and missed words stay as checked, so the word totals ignore the
// mark.
void QuizSession::mark(bool right)
{
    if (answered())
        m_results[m_index]->full = right;
}

bool QuizSession::next()
{
    // Stops at size(), where finished() becomes true.
    if (m_index < size())
        ++m_index;
    return !finished();
}

int QuizSession::answeredCount() const
{
    int n = 0;
    for (const auto &r : m_results)
        n += r.has_value() ? 1 : 0;
    return n;
}

int QuizSession::fullCount() const
{
    int n = 0;
    for (const auto &r : m_results)
        n += r.has_value() && r->full ? 1 : 0;
    return n;
}

int QuizSession::wordsFound() const
{
    int n = 0;
    for (const auto &r : m_results)
        n += r.has_value() ? int(r->found.size()) : 0;
    return n;
}

int QuizSession::wordsExpected() const
{
    int n = 0;
    for (const auto &r : m_results)
        n += r.has_value() ? int(r->found.size() + r->missed.size()) : 0;
    return n;
}
