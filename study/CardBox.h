#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// One question in the card box.
struct Card
{
    QString key;        // Question::key()
    int box = 0;        // 0 .. CardBox::boxes() - 1
    QDate due;          // the day it is asked again
    QDateTime added;    // when it entered the box (orders cards due the same day)
};

// The Leitner card box: a question answered in full moves up one box, one missed goes back to
// box 0. A card in box b is due intervals[b] days after its last answer; box 0's interval is one
// day, so its cards come back every day.
class CardBox
{
public:
    explicit CardBox(QList<int> intervals = defaultIntervals());

    static QList<int> defaultIntervals(); // days for boxes 0..6: 1, 2, 4, 7, 14, 30, 60
    const QList<int> &intervals() const { return m_intervals; }
    int boxes() const { return int(m_intervals.size()); }
    // Intervals are at least one day each and never shorter than the box below.
    static bool validIntervals(const QList<int> &intervals);

    // A new card: box 0, due today.
    Card added(const QString &key, const QDateTime &now) const;
    // The card after an answer given today.
    Card answered(const Card &card, bool full, const QDate &today) const;
    // The cards due today or earlier, oldest due first (then the oldest added).
    static QList<Card> due(QList<Card> cards, const QDate &today);
    // A backlog spread over `days` days from today: the due cards, oldest first, an equal share
    // a day (the first days take one more when it does not divide), each with its new due day.
    static QList<Card> spread(const QList<Card> &due, const QDate &today, int days);

private:
    QList<int> m_intervals;
};
