/*
 * Computes the schedule of the card box. added() and answered() return a new state of a card,
 * due() picks the cards to ask and spread() gives a backlog new days; nothing here stores a card.
 */
#include "study/CardBox.h"

#include <algorithm>

// A list that breaks the rule gives way to the default one, so m_intervals is not empty and
// answered() has a box to index.
CardBox::CardBox(QList<int> intervals) : m_intervals(validIntervals(intervals) ? std::move(intervals) : defaultIntervals()) {}

QList<int> CardBox::defaultIntervals()
{
    return {1, 2, 4, 7, 14, 30, 60};
}

bool CardBox::validIntervals(const QList<int> &intervals)
{
    if (intervals.isEmpty())
        return false;
    for (qsizetype i = 0; i < intervals.size(); ++i) {
        if (intervals.at(i) < 1 || (i > 0 && intervals.at(i) < intervals.at(i - 1)))
            return false;
    }
    return true;
}

Card CardBox::added(const QString &key, const QDateTime &now) const
{
    return Card{key, 0, now.date(), now};
}

Card CardBox::answered(const Card &card, bool full, const QDate &today) const
{
    Card next = card;
    // The top box keeps its cards: with the default seven, box 6 gives min(7, 6) = 6, due in 60
    // days.
    next.box = full ? std::min(card.box + 1, boxes() - 1) : 0;
    next.due = today.addDays(m_intervals.at(next.box));
    return next;
}

QList<Card> CardBox::due(QList<Card> cards, const QDate &today)
{
    cards.erase(std::remove_if(cards.begin(), cards.end(), [&](const Card &c) { return c.due > today; }), cards.end());
    std::stable_sort(cards.begin(), cards.end(), [](const Card &a, const Card &b) {
        return a.due != b.due ? a.due < b.due : a.added < b.added;
    });
    return cards;
}

QList<Card> CardBox::spread(const QList<Card> &due, const QDate &today, int days)
{
    QList<Card> out;
    if (due.isEmpty() || days < 1)
        return out;
    const qsizetype perDay = due.size() / days;
    // Ten cards over 4 days: 2 a day with 2 left over, so 3, 3, 2, 2.
    const qsizetype longer = due.size() % days; // days that take one more
    qsizetype i = 0;
    for (int day = 0; day < days && i < due.size(); ++day) {
        const qsizetype share = perDay + (day < longer ? 1 : 0);
        for (qsizetype n = 0; n < share; ++n, ++i) {
            Card c = due.at(i);
            c.due = today.addDays(day);
            out.append(c);
        }
    }
    return out;
}
