/*
 * Draws one tile in layers: a rounded body, the letter, then the points unless it is a joker.
 * Sizes follow the square, and the painter keeps the pen, brush and font set here, so a caller
 * must set its own afterwards.
 */
#include "study-window/TilePainter.h"

#include "board/Board.h"

#include <QFont>
#include <QPainter>

namespace TilePainter {

void paint(QPainter &painter, const QRect &square, char letter, bool joker, Look look)
{
    const QColor fill = look == Look::Pending ? QColor(255, 246, 214) : look == Look::LastMove ? QColor(255, 214, 120)
                                                                                               : QColor(242, 222, 176);
    const QColor ink = look == Look::Pending ? QColor(120, 110, 90) : QColor(40, 30, 20);
    const QRect tile = square.adjusted(1, 1, -1, -1);
    painter.setPen(QPen(look == Look::Pending ? QColor(200, 180, 120) : QColor(150, 120, 70), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(tile, 3, 3);
    QFont font = painter.font();
    font.setBold(true);
    // A square 40 high gives a tile of 38 and a letter of 22 pixels; 8 is the floor for tiny
    // squares.
    font.setPixelSize(std::max(8, tile.height() * 3 / 5));
    painter.setFont(font);
    painter.setPen(ink);
    const QChar shown = joker ? QChar(letter).toLower() : QChar(letter);
    // Narrowing the box on the right moves the letter left, clear of the points.
    painter.drawText(tile.adjusted(0, 0, -tile.width() / 6, 0), Qt::AlignCenter, QString(shown));
    if (!joker) {
        font.setBold(false);
        font.setPixelSize(std::max(6, tile.height() / 4));
        painter.setFont(font);
        painter.drawText(tile.adjusted(0, 0, -2, -1), Qt::AlignRight | Qt::AlignBottom, QString::number(Board::points(letter)));
    }
}

} // namespace TilePainter
