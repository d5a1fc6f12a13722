/*
 * Keeps a search's visible lines, work list, busy state and count in memory. Visible lines stay in
 * order of arrival and stop at the capacity. Work lines that come as TextLines wait in a pending
 * buffer, and become strings once the work list is read or lines are added as strings; reading
 * also sorts the list if it has grown since the last sort.
 */
#include "search/MemoryResultPane.h"

void MemoryResultPane::clearBoth()
{
    m_lines.clear();
    clearWorkList();
}

void MemoryResultPane::clearVisible()
{
    m_lines.clear();
}

bool MemoryResultPane::addLine(const QString &line)
{
    if (m_lines.size() >= m_capacity)
        return false;
    m_lines.append(line);
    return true;
}

qsizetype MemoryResultPane::addLines(const TextLines &lines)
{
    // With a capacity of 10 and 8 lines held, 5 offered lines give 2 taken; a full list takes 0.
    const qsizetype taken = qMin(lines.size(), qMax<qsizetype>(0, m_capacity - m_lines.size()));
    // An empty list shares the lines instead of copying them.
    m_lines.append(lines, taken);
    return taken;
}

void MemoryResultPane::addToWorkList(const QString &line)
{
    // The pending lines arrived earlier, so they go in first: the stable sort leaves lines that
    // compare equal in order of arrival.
    takePendingWork();
    m_work.append(line);
    m_workSorted = false;
}

void MemoryResultPane::addToWorkList(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    takePendingWork();
    // An empty work list shares the lines instead of copying them one by one.
    if (m_work.isEmpty())
        m_work = lines;
    else
        m_work.append(lines);
    m_workSorted = false;
}

void MemoryResultPane::addToWorkList(const TextLines &lines)
{
    if (lines.isEmpty())
        return;
    m_pendingWork.append(lines, lines.size());
    m_workSorted = false;
}

void MemoryResultPane::takePendingWork() const
{
    if (m_pendingWork.isEmpty())
        return;
    m_work.reserve(m_work.size() + m_pendingWork.size());
    for (qsizetype i = 0; i < m_pendingWork.size(); ++i)
        m_work.append(m_pendingWork.at(i).toString());
    m_pendingWork.clear();
}

QStringList MemoryResultPane::workList() const
{
    takePendingWork();
    // The sorted list replaces the stored one, so another read with nothing added in between does
    // not sort again.
    if (!m_workSorted) {
        m_order.sortStable(m_work);
        m_workSorted = true;
    }
    return m_work;
}

void MemoryResultPane::showBusy(bool drawNow)
{
    m_busyVisible = true;
    m_busyDrawnAtOnce = drawNow;
}

void MemoryResultPane::showCount(const QString &text)
{
    m_countText = text;
    m_countVisible = true;
}
