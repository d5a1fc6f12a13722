/*
 * Applies the card box rules to what the database holds: cards are read afresh, CardBox works out
 * their new state from the clock, and the result is written back. The one state kept between calls
 * is the last answer with its card as it stood before, which a correction needs.
 */
#include "study/StudyProgress.h"

#include "study/Clock.h"
#include "study/ProgressDatabase.h"
#include "study/QuizBuilder.h"

#include <algorithm>

StudyProgress::StudyProgress(ProgressDatabase &db, const Clock &clock) : m_db(db), m_clock(clock) {}

CardBox StudyProgress::cardBox() const
{
    return CardBox(m_db.intervals());
}

void StudyProgress::record(const QString &key, bool full)
{
    const std::optional<Card> before = m_db.card(key);
    // Stays empty for a question outside the box: the answer is recorded, but no card is created.
    std::optional<Card> after;
    if (before)
        after = cardBox().answered(*before, full, m_clock.today());
    const qint64 id = m_db.recordAnswer(key, m_clock.now(), full, after);
    m_last = Last{id, key, before};
}

void StudyProgress::correctLast(bool full)
{
    if (!m_last)
        return;
    std::optional<Card> after;
    // Starting from the earlier card makes repeated marks replace one another instead of moving
    // the card twice.
    if (m_last->before)
        after = cardBox().answered(*m_last->before, full, m_clock.today());
    m_db.correctAnswer(m_last->id, full, after);
}

bool StudyProgress::inBox(const QString &key) const
{
    return m_db.card(key).has_value();
}

void StudyProgress::add(const QString &key)
{
    // Without this test, a card already in a higher box would be replaced by a new one.
    if (!inBox(key))
        m_db.putCard(cardBox().added(key, m_clock.now()));
}

void StudyProgress::setIntervals(const QList<int> &intervals)
{
    if (CardBox::validIntervals(intervals))
        m_db.setIntervals(intervals);
}

QList<Card> StudyProgress::due() const
{
    return CardBox::due(m_db.cards(), m_clock.today());
}

int StudyProgress::startRank(const QuizOptions &options) const
{
    const int first = std::max(1, options.firstRank);
    const int done = m_db.resumeRank(QuizKinds::id(options.kind), options.length, first, options.lastRank);
    // For ranks 1 to 200, a finished rank of 40 resumes at 41, while 200 starts again at 1.
    if (done < first || (options.lastRank > 0 && done >= options.lastRank))
        return first;
    return done + 1;
}

void StudyProgress::finished(const QuizOptions &options, int rank)
{
    // The first rank is raised to 1 as in startRank, so both use the same values to find the
    // entry.
    m_db.setResumeRank(QuizKinds::id(options.kind), options.length, std::max(1, options.firstRank), options.lastRank, rank);
}

QList<Card> StudyProgress::cards() const
{
    return m_db.cards();
}

void StudyProgress::remove(const QString &key)
{
    m_db.removeCard(key);
}

void StudyProgress::backToBoxZero(const QString &key)
{
    if (std::optional<Card> card = m_db.card(key)) {
        card->box = 0;
        card->due = m_clock.today();
        m_db.putCard(*card);
    }
}

int StudyProgress::postpone(int days)
{
    const QList<Card> moved = CardBox::spread(due(), m_clock.today(), days);
    m_db.putCards(moved);
    return int(moved.size());
}
