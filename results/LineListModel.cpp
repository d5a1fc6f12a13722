/*
 * Serves a batch of text lines to a list view, one row per line, with a single size shared by
 * every row. Changes to the lines are announced as one insertion or one reset, and changes to the
 * size as one data change over the whole range.
 */
#include "results/LineListModel.h"

#include <QSize>

int LineListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant LineListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_lines.at(index.row()).toString();
    if (role == Qt::SizeHintRole)
        return QSize(m_rowWidth, m_rowHeight);
    return {};
}

void LineListModel::append(const TextLines &lines)
{
    if (lines.isEmpty())
        return;
    const int first = int(m_lines.size());
    // The last row is inclusive: 3 lines added to 10 are rows 10 to 12. An empty batch would put
    // the last row before the first, hence the early return.
    beginInsertRows(QModelIndex(), first, first + int(lines.size()) - 1);
    m_lines.append(lines, lines.size());
    endInsertRows();
}

void LineListModel::replace(const TextLines &lines)
{
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

void LineListModel::clear()
{
    if (m_lines.isEmpty())
        return;
    replace(TextLines());
}

void LineListModel::setRowHeight(int pixels)
{
    if (pixels == m_rowHeight)
        return;
    m_rowHeight = pixels;
    rowSizeChanged();
}

void LineListModel::setRowWidth(int pixels)
{
    if (pixels == m_rowWidth)
        return;
    m_rowWidth = pixels;
    rowSizeChanged();
}

void LineListModel::rowSizeChanged()
{
    // An empty list has no first or last row to name in the signal.
    if (!m_lines.isEmpty())
        emit dataChanged(index(0), index(int(m_lines.size()) - 1), {Qt::SizeHintRole});
}
