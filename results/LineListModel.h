#pragma once

#include "search/TextLines.h"

#include <QAbstractListModel>
#include <QStringList>

// The lines of one list of the result pane. Lines arrive in batches: one insertion (or one
// reset) per batch, so that thousands of lines cost one signal and one layout of the view. They
// are kept in one text; a line becomes a string only when the view shows it.
class LineListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const TextLines &lines() const { return m_lines; }
    void append(const TextLines &lines);
    void replace(const TextLines &lines);
    void clear();
    // The height of every row, in pixels (the views use uniform rows).
    void setRowHeight(int pixels);
    // The width of every row, in pixels: the widest line's, so that the view scrolls sideways
    // to show a whole line rather than shortening it.
    void setRowWidth(int pixels);

private:
    void rowSizeChanged();

    TextLines m_lines;
    int m_rowHeight = 18;
    int m_rowWidth = 0;
};
