/*
 * Measures the clock time since the start less the time paused, which is added up when the last
 * pause reason goes.
 */
#include "study/PausableStopwatch.h"

#include "study/Clock.h"

#include <algorithm>

PausableStopwatch::PausableStopwatch(const Clock &clock) : m_clock(clock)
{
    restart();
}

void PausableStopwatch::restart()
{
    m_startedAt = m_clock.now();
    // A pause held across the restart counts from here, so elapsedMs() stays at 0 until it ends.
    m_pausedAt = m_startedAt;
    m_pausedMs = 0;
}

void PausableStopwatch::setPaused(int reason, bool pause)
{
    const bool wasPaused = paused();
    m_pauses = pause ? (m_pauses | reason) : (m_pauses & ~reason);
    if (!wasPaused && paused())
        m_pausedAt = m_clock.now();
    else if (wasPaused && !paused())
        m_pausedMs += m_pausedAt.msecsTo(m_clock.now());
}

qint64 PausableStopwatch::elapsedMs() const
{
    const QDateTime until = paused() ? m_pausedAt : m_clock.now();
    return std::max<qint64>(0, m_startedAt.msecsTo(until) - m_pausedMs);
}
