#pragma once

#include "search/ResultPane.h"
#include "search/WorkListOrder.h"

#include <QObject>
#include <QTimer>

class QLabel;
class QListView;
class LineListModel;

// The result pane bound to the window: the visible list `result`, the hidden sorted list
// `hidelist`, the count label `nb_anag` and the busy label `Label8`.
//
// Lines are gathered while a search runs and handed to the lists in one batch: when the
// caller flushes, when the pane is read or a label changes, and at the latest when the event
// loop resumes. The work list is sorted once per batch (a stable sort, merged with what the
// list already holds), never line by line.
class WindowResultPane : public QObject, public ResultPane
{
    Q_OBJECT

public:
    WindowResultPane(QListView *result, QListView *hidelist, QLabel *count, QLabel *busy, QObject *parent = nullptr);
    ~WindowResultPane() override;

    void clearBoth() override;
    void clearVisible() override;
    bool addLine(const QString &line) override;
    qsizetype addLines(const TextLines &lines) override;
    void addToWorkList(const QString &line) override;
    void addToWorkList(const QStringList &lines) override;
    using ResultPane::addToWorkList; // lines in one text, through the list above
    QStringList workList() const override;
    void clearWorkList() override;
    void setFontSize(int points) override;
    void showBusy(bool drawNow = false) override;
    void hideBusy() override;
    void showCount(const QString &text) override;
    void hideCount() override;
    void emptyCount() override;
    QStringList visibleLines() const override;

    // Hands the gathered lines to both lists now.
    void flush();

    // The row height of `result` for a font size in points: 18 pixels at 12 points.
    static int rowHeightFor(double points);

private:
    void scheduleFlush();
    void mergePendingWork() const;
    // Widens the rows of `result` to its widest line (measured in the list's font).
    void fitRowWidth(const TextLines &added);
    void measureWidestLine();

    QListView *m_resultView;
    QListView *m_hideView;
    QLabel *m_count;
    QLabel *m_busy;
    LineListModel *m_resultModel;
    LineListModel *m_hideModel;
    WorkListOrder m_order;

    TextLines m_pendingLines;
    // The longest line of `result`, by its number of characters (the font is fixed-pitch).
    QString m_widestLine;
    // The work list in order, and the lines added since it was last put in order.
    mutable QStringList m_work;
    mutable QStringList m_pendingWork;
    bool m_hideViewCurrent = true;
    QTimer m_flushTimer;
};
