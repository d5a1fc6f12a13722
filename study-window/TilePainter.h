#pragma once

#include <QColor>

class QPainter;
class QRect;

// How a tile looks on the board and on the rack: its letter in the middle, its points in the
// lower right corner (none for a joker, whose letter is written small).
namespace TilePainter {

enum class Look { Placed, LastMove, Pending };

void paint(QPainter &painter, const QRect &square, char letter, bool joker, Look look);

} // namespace TilePainter
