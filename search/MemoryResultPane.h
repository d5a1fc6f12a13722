#pragma once

#include "search/ResultPane.h"
#include "search/WorkListOrder.h"

// The result pane without a window: for the command line and the tests.
class MemoryResultPane : public ResultPane
{
public:
    void clearBoth() override;
    void clearVisible() override;
    bool addLine(const QString &line) override;
    qsizetype addLines(const TextLines &lines) override;
    void addToWorkList(const QString &line) override;
    void addToWorkList(const QStringList &lines) override;
    void addToWorkList(const TextLines &lines) override;
    QStringList workList() const override;
    void clearWorkList() override
    {
        m_work.clear();
        m_pendingWork.clear();
        m_workSorted = true;
    }
    void setFontSize(int points) override { m_fontSize = points; }
    void showBusy(bool drawNow = false) override;
    void hideBusy() override { m_busyVisible = false; }
    void showCount(const QString &text) override;
    void hideCount() override { m_countVisible = false; }
    void emptyCount() override { m_countText.clear(); }
    QStringList visibleLines() const override { return m_lines.toStringList(); }

    int fontSize() const { return m_fontSize; }
    bool busyVisible() const { return m_busyVisible; }
    bool busyDrawnAtOnce() const { return m_busyDrawnAtOnce; }
    bool countVisible() const { return m_countVisible; }
    const QString &countText() const { return m_countText; }
    void setCapacity(int capacity) { m_capacity = capacity; } // tests of the full list

private:
    // The lines given as one text join the others when lines come another way, or when the
    // work list is read: until then they are shared, not copied.
    void takePendingWork() const;

    WorkListOrder m_order;
    TextLines m_lines;
    // Lines are appended and put in order when read: equal lines keep their order of arrival.
    mutable QStringList m_work;
    mutable TextLines m_pendingWork; // after those of m_work
    mutable bool m_workSorted = true;
    int m_capacity = Capacity;
    int m_fontSize = 12;
    bool m_busyVisible = false;
    bool m_busyDrawnAtOnce = false;
    bool m_countVisible = false;
    QString m_countText = QStringLiteral("nb_anag");
};
