#pragma once

#include "study/CardBox.h"

#include <QList>
#include <QString>
#include <optional>

class Clock;
class ProgressDatabase;
struct QuizOptions;

// What the study window does with the player's answers: each one kept, and the card of a
// question in the box moved; the player's own mark replacing the last verdict; questions added
// to the box; the box's intervals and the questions due.
class StudyProgress
{
public:
    StudyProgress(ProgressDatabase &db, const Clock &clock);

    // Keeps an answer; its card, when the question is in the box, moves up or back to box 0.
    void record(const QString &key, bool full);
    // The player marks the last answer right or wrong after all: the card moves from where it
    // stood before that answer.
    void correctLast(bool full);

    bool inBox(const QString &key) const;
    // Adds the question to the box (box 0, due today); nothing when it is there already.
    void add(const QString &key);

    CardBox cardBox() const;
    void setIntervals(const QList<int> &intervals); // ignored when not valid
    QList<Card> due() const; // oldest first
    QList<Card> cards() const;
    void remove(const QString &key);
    // The card starts again from box 0, due today.
    void backToBoxZero(const QString &key);
    // Spreads the cards due today or earlier over `days` days from today (CardBox::spread);
    // returns how many moved.
    int postpone(int days);

    // Where a quiz in probability order begins: after the last rank the player finished in the
    // same kind, length and range of ranks, back at the range's first rank past its end.
    int startRank(const QuizOptions &options) const;
    // The player finished the question of that rank in such a quiz.
    void finished(const QuizOptions &options, int rank);

    ProgressDatabase &database() { return m_db; }

private:
    ProgressDatabase &m_db;
    const Clock &m_clock;
    struct Last
    {
        qint64 id = 0;
        QString key;
        std::optional<Card> before;
    };
    std::optional<Last> m_last;
};
