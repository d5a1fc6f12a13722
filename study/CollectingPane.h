#pragma once

#include "search/MemoryResultPane.h"

#include <QStringList>

// A result pane without a window that also keeps, in the order the store gave them, every line a
// search put into its work list, even when the search empties the work list before it returns.
// The study engine reads a search's answer from it.
class CollectingPane final : public MemoryResultPane
{
public:
    void addToWorkList(const QString &line) override;
    const QStringList &collected() const { return m_collected; }

private:
    QStringList m_collected;
};

// The same for a bare reading of the store (no search around it): the lines are only kept,
// never sorted, so reading a whole table stays cheap.
class TableReadingPane final : public ResultPane
{
public:
    void clearBoth() override { m_lines.clear(); }
    void clearVisible() override {}
    bool addLine(const QString &) override { return true; }
    void addToWorkList(const QString &line) override { m_lines.append(line); }
    QStringList workList() const override { return m_lines; } // store order
    void clearWorkList() override { m_lines.clear(); }
    void setFontSize(int) override {}
    void showBusy(bool = false) override {}
    void hideBusy() override {}
    void showCount(const QString &) override {}
    void hideCount() override {}
    void emptyCount() override {}
    QStringList visibleLines() const override { return {}; }

    const QStringList &lines() const { return m_lines; }

private:
    QStringList m_lines;
};
