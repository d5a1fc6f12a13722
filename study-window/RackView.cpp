/*
 * Draws the rack as one row of square tiles scaled to the widget's height; setRack stores the
 * letters and schedules the repaint that reads them.
 */
#include "study-window/RackView.h"

#include "study-window/TilePainter.h"

#include <QPainter>

RackView::RackView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rackView"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void RackView::setRack(const QString &kept, const QString &drawn)
{
    m_kept = kept;
    m_drawn = drawn;
    // With "AB" kept and "CDE" drawn this reads "Tirage AB+CDE"; with nothing kept, "Tirage CDE".
    setAccessibleName(QStringLiteral("Tirage %1").arg(m_kept.isEmpty() ? m_drawn : m_kept + QLatin1Char('+') + m_drawn));
    update();
}

void RackView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At the hinted height of 52 a tile is 48 wide, and the gap after the kept tiles 16.
    const int size = std::min(height() - 4, 48);
    int x = 2;
    const QString tiles = m_kept + m_drawn;
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        if (i == m_kept.size() && !m_kept.isEmpty())
            x += size / 3; // the kept tiles stand apart from the new ones
        const char c = char(tiles.at(i).unicode());
        const QRect square(x, 2, size, size);
        // A '?' is painted as a plain tile with no letter.
        if (c == '?') {
            painter.setPen(QColor(150, 120, 70));
            painter.setBrush(QColor(242, 222, 176));
            painter.drawRoundedRect(square.adjusted(1, 1, -1, -1), 3, 3);
        } else {
            TilePainter::paint(painter, square, c, false, TilePainter::Look::Placed);
        }
        x += size + 2;
    }
}
