/*
 * Gathers result lines and work-list lines in pending buffers and passes them to two list models
 * in batches. Adding lines starts a zero-delay timer whose timeout calls flush(); showing a count
 * or hiding the busy label flushes at once. Visible lines keep their order of arrival, while
 * work-list lines are sorted and merged into the ordered list. Reading methods take the pending
 * lines into account, so callers need not flush first.
 */
#include "results/WindowResultPane.h"

#include "results/LineListModel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

WindowResultPane::WindowResultPane(QListView *result, QListView *hidelist, QLabel *count, QLabel *busy, QObject *parent)
    : QObject(parent)
    , m_resultView(result)
    , m_hideView(hidelist)
    , m_count(count)
    , m_busy(busy)
    , m_resultModel(new LineListModel(result))
    , m_hideModel(new LineListModel(hidelist))
{
    m_resultView->setModel(m_resultModel);
    m_hideView->setModel(m_hideModel);
    m_resultView->setUniformItemSizes(true);
    m_hideView->setUniformItemSizes(true);
    m_resultModel->setRowHeight(rowHeightFor(m_resultView->font().pointSizeF()));
    // A line wider than the list shows whole, the list scrolling sideways to it.
    m_resultView->setTextElideMode(Qt::ElideNone);
    m_hideModel->setRowHeight(16);

    m_flushTimer.setSingleShot(true);
    // A zero interval fires when the event loop next runs, so lines added in one stretch of code
    // share one batch.
    m_flushTimer.setInterval(0);
    connect(&m_flushTimer, &QTimer::timeout, this, &WindowResultPane::flush);
}

WindowResultPane::~WindowResultPane() = default;

int WindowResultPane::rowHeightFor(double points)
{
    // Halves round away from zero: 12 points give 18 pixels, 11 points give 16.5 and so 17.
    return int(std::lround(1.5 * points));
}

void WindowResultPane::clearBoth()
{
    clearVisible();
    clearWorkList();
}

void WindowResultPane::clearVisible()
{
    // Pending lines go too, or the next flush would put the old answer into the emptied list.
    m_pendingLines.clear();
    m_resultModel->clear();
    // Without this reset, a shorter next answer would never be measured and its rows would keep
    // width 0.
    m_widestLine.clear();
    m_resultModel->setRowWidth(0);
    // The next answer is shown from its first line, whatever the last one was scrolled to.
    m_resultView->verticalScrollBar()->setValue(0);
    m_resultView->horizontalScrollBar()->setValue(0);
}

bool WindowResultPane::addLine(const QString &line)
{
    // Lines still waiting count towards the capacity, as they will all reach the model.
    if (m_resultModel->lines().size() + m_pendingLines.size() >= Capacity)
        return false;
    m_pendingLines.append(line);
    scheduleFlush();
    return true;
}

qsizetype WindowResultPane::addLines(const TextLines &lines)
{
    // With 5 places left and 8 lines offered, the first 5 are taken and 5 is returned, which tells
    // the caller that the list is full.
    const qsizetype room = qMax<qsizetype>(0, Capacity - m_resultModel->lines().size() - m_pendingLines.size());
    const qsizetype taken = qMin(room, lines.size());
    m_pendingLines.append(lines, taken);
    if (taken > 0)
        scheduleFlush();
    return taken;
}

void WindowResultPane::addToWorkList(const QString &line)
{
    m_pendingWork.append(line);
    m_hideViewCurrent = false;
    scheduleFlush();
}

void WindowResultPane::addToWorkList(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    m_pendingWork.append(lines);
    m_hideViewCurrent = false;
    scheduleFlush();
}

void WindowResultPane::mergePendingWork() const
{
    if (m_pendingWork.isEmpty())
        return;
    m_order.sortStable(m_pendingWork);
    // Marks the border between the two sorted runs, so it is read before the append. With A, C in
    // the list and B, A pending, the runs are A, C and A, B, and the merge gives A, A, B, C.
    const qsizetype middle = m_work.size();
    m_work.append(m_pendingWork);
    m_pendingWork.clear();
    // Lines already in the list stay ahead of equal newcomers.
    std::inplace_merge(m_work.begin(), m_work.begin() + middle, m_work.end(),
                       [this](const QString &a, const QString &b) { return m_order.less(a, b); });
}

QStringList WindowResultPane::workList() const
{
    // Puts the list in order but leaves the hidden view's flag alone, so a later flush still hands
    // the new lines to that view.
    mergePendingWork();
    return m_work;
}

void WindowResultPane::clearWorkList()
{
    m_work.clear();
    m_pendingWork.clear();
    m_hideModel->clear();
    m_hideViewCurrent = true;
}

void WindowResultPane::setFontSize(int points)
{
    QFont font = m_resultView->font();
    if (font.pointSizeF() == points)
        return;
    font.setPointSizeF(points);
    m_resultView->setFont(font);
    m_resultModel->setRowHeight(rowHeightFor(points));
    measureWidestLine();
}

void WindowResultPane::fitRowWidth(const TextLines &added)
{
    // Stays -1 unless an added line is strictly longer than the longest so far, which spares a
    // font measurement for most batches. Against a longest of 16, lines of 12, 20 and 20
    // characters select the second.
    qsizetype widest = -1;
    qsizetype width = m_widestLine.size();
    for (qsizetype i = 0; i < added.size(); ++i) {
        if (added.at(i).size() > width) {
            widest = i;
            width = added.at(i).size();
        }
    }
    if (widest < 0)
        return;
    m_widestLine = added.at(widest).toString();
    measureWidestLine();
}

void WindowResultPane::measureWidestLine()
{
    if (m_widestLine.isEmpty())
        return;
    // The item views' own margin on each side of a line's text.
    const int margin = m_resultView->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_resultView) + 1;
    const int text = QFontMetrics(m_resultView->font()).horizontalAdvance(m_widestLine);
    m_resultModel->setRowWidth(text + 2 * margin);
}

void WindowResultPane::showBusy(bool drawNow)
{
    m_busy->show();
    if (drawNow)
        m_busy->repaint(); // painted and put on screen before the caller goes on
}

void WindowResultPane::hideBusy()
{
    // The last lines reach the lists before the busy label goes.
    flush();
    m_busy->hide();
}

namespace {
// A count wider than its label (a full list's, which says so) is drawn with its letters a
// little closer, so that it shows whole on its one line; any other keeps the label's spacing.
void fitOnOneLine(QLabel *label)
{
    QFont font = label->font();
    // The label may still carry the tighter spacing of an earlier count, so the natural width is
    // measured with normal spacing.
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    const QString text = label->text();
    const int room = label->contentsRect().width() - 2 * label->margin() - 2;
    const int width = QFontMetrics(font).horizontalAdvance(text);
    // The excess is shared among the gaps between letters and rounded up to a tenth of a pixel: 7
    // pixels over the 20 gaps of 21 characters is 0.35, so 0.4. A single character has no gap to
    // divide by.
    if (width > room && text.size() > 1)
        font.setLetterSpacing(QFont::AbsoluteSpacing, -std::ceil(qreal(width - room) / qreal(text.size() - 1) * 10) / 10);
    label->setFont(font);
}
} // namespace

void WindowResultPane::showCount(const QString &text)
{
    flush();
    m_count->setText(text);
    fitOnOneLine(m_count);
    m_count->show();
}

void WindowResultPane::hideCount()
{
    m_count->hide();
}

void WindowResultPane::emptyCount()
{
    m_count->setText(QString());
}

QStringList WindowResultPane::visibleLines() const
{
    // Works on a copy, so reading the pane neither changes the model nor empties the pending
    // lines.
    TextLines lines = m_resultModel->lines();
    lines.append(m_pendingLines, m_pendingLines.size());
    return lines.toStringList();
}

void WindowResultPane::flush()
{
    m_flushTimer.stop();
    if (!m_pendingLines.isEmpty()) {
        // The width is set before the rows are inserted, so the view finds the new rows at their
        // final size.
        fitRowWidth(m_pendingLines);
        m_resultModel->append(m_pendingLines);
        m_pendingLines.clear();
    }
    if (!m_hideViewCurrent) {
        mergePendingWork();
        // The whole list is replaced because merged lines can land anywhere in it.
        m_hideModel->replace(TextLines(m_work));
        m_hideViewCurrent = true;
    }
}

void WindowResultPane::scheduleFlush()
{
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
}
