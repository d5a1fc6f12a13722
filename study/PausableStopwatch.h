#pragma once

#include <QDateTime>

class Clock;

// The time spent on one question or turn, on an injected clock, standing while any of its pause
// reasons (bits chosen by the caller) holds and running on from there once none is left.
class PausableStopwatch
{
public:
    explicit PausableStopwatch(const Clock &clock);

    // Starts again from zero now; the pauses held stay held.
    void restart();
    void setPaused(int reason, bool paused);
    bool paused() const { return m_pauses != 0; }
    bool pausedBy(int reason) const { return (m_pauses & reason) != 0; }
    qint64 elapsedMs() const;

private:
    const Clock &m_clock;
    QDateTime m_startedAt;
    QDateTime m_pausedAt;
    qint64 m_pausedMs = 0;
    int m_pauses = 0;
};
