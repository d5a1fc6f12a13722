/*
 * Draws the board from values its owner hands over and reports mouse presses as row and column.
 * The setters store what they get and call update(); the drawing happens later, in paintEvent(),
 * from the stored members. Painting and hit testing both take their geometry from cell() and
 * origin(), so a press lands on the square that was drawn there; a change to one side of this must
 * be made to the other.
 */
#include "study-window/BoardView.h"

#include "study-window/TilePainter.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// A square without a premium leaves the switch and gets the plain colour at the end.
QColor premiumColour(Premium p)
{
    switch (p) {
    case Premium::TripleWord: return QColor(214, 64, 56);
    case Premium::DoubleWord: return QColor(242, 168, 168);
    case Premium::TripleLetter: return QColor(52, 120, 196);
    case Premium::DoubleLetter: return QColor(168, 212, 240);
    case Premium::None: break;
    }
    return QColor(214, 230, 206);
}

QString premiumName(Premium p)
{
    switch (p) {
    case Premium::TripleWord: return QStringLiteral("MT");
    case Premium::DoubleWord: return QStringLiteral("MD");
    case Premium::TripleLetter: return QStringLiteral("LT");
    case Premium::DoubleLetter: return QStringLiteral("LD");
    case Premium::None: break;
    }
    return {};
}

bool covers(const std::vector<Placement> &tiles, int row, int column)
{
    for (const Placement &p : tiles) {
        if (p.row == row && p.column == column)
            return true;
    }
    return false;
}

} // namespace

BoardView::BoardView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("boardView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setToolTip(QStringLiteral("Cliquez une case pour y commencer un coup, une seconde fois pour le poser verticalement."));
}

void BoardView::setBoard(const Board &board, std::vector<Placement> lastMove)
{
    m_board = board;
    m_lastMove = std::move(lastMove);
    // Pending tiles were laid on the previous board, so they go when a new one comes.
    m_pending.clear();
    update();
}

void BoardView::setPending(std::vector<Placement> pending)
{
    m_pending = std::move(pending);
    update();
}

void BoardView::setStart(std::optional<std::pair<int, int>> square, Direction direction)
{
    m_start = square;
    m_direction = direction;
    update();
}

// The shorter side is divided by 16: a widget of 500 by 500 gives 500 / 16 = 31 pixels. The floor
// of 10 keeps the result above zero, which mousePressEvent() needs because it divides by it.
int BoardView::cell() const
{
    // 15 squares and one band of coordinates on each side.
    return std::max(10, std::min(width(), height()) / (Board::Size + 1));
}

// The corner of the first square, past the label band, with the whole centred. At 500 by 500 the
// side is 31 * 16 = 496, the margin 2 and the origin 2 + 31 = 33.
QPoint BoardView::origin() const
{
    const int c = cell();
    const int side = c * (Board::Size + 1);
    return {(width() - side) / 2 + c, (height() - side) / 2 + c};
}

QRect BoardView::squareRect(int row, int column) const
{
    const int c = cell();
    return QRect(origin() + QPoint(column * c, row * c), QSize(c, c));
}

void BoardView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int c = cell();
    QFont font = painter.font();
    font.setPixelSize(std::max(7, c * 2 / 5));
    for (int i = 0; i < Board::Size; ++i) {
        painter.setFont(font);
        painter.setPen(palette().color(QPalette::WindowText));
        // Labels use the first row and column moved back by one cell, which is the band that
        // origin() leaves free.
        const QRect rowLabel = squareRect(i, 0).translated(-c, 0);
        const QRect columnLabel = squareRect(0, i).translated(0, -c);
        painter.drawText(rowLabel, Qt::AlignCenter, QString(QChar('A' + i)));
        painter.drawText(columnLabel, Qt::AlignCenter, QString::number(i + 1));
    }
    for (int r = 0; r < Board::Size; ++r) {
        for (int col = 0; col < Board::Size; ++col) {
            const QRect square = squareRect(r, col);
            const Premium premium = Board::premium(r, col);
            painter.setPen(QPen(QColor(250, 250, 245), 1));
            painter.setBrush(premiumColour(premium));
            painter.drawRect(square);
            const Tile &tile = m_board.at(r, col);
            if (!tile.empty()) {
                TilePainter::paint(painter, square, tile.letter, tile.joker,
                                   covers(m_lastMove, r, col) ? TilePainter::Look::LastMove : TilePainter::Look::Placed);
                // A tile hides the name of its square, so the text below is for empty squares.
                continue;
            }
            QFont small = font;
            small.setPixelSize(std::max(6, c / 3));
            painter.setFont(small);
            // White text for the two dark colours, dark grey for the lighter ones.
            painter.setPen(premium == Premium::TripleWord || premium == Premium::TripleLetter ? Qt::white : QColor(60, 60, 60));
            if (r == Board::Centre && col == Board::Centre)
                painter.drawText(square, Qt::AlignCenter, QStringLiteral("★"));
            else
                painter.drawText(square, Qt::AlignCenter, premiumName(premium));
        }
    }
    // Drawn after all the squares, so that a pending tile covers the square and its name.
    for (const Placement &p : m_pending)
        TilePainter::paint(painter, squareRect(p.row, p.column), p.letter, p.joker, TilePainter::Look::Pending);
    // The start mark comes last, on top of any tile; its frame is inset by a pixel because the pen
    // is three wide.
    if (m_start) {
        const QRect square = squareRect(m_start->first, m_start->second);
        painter.setPen(QPen(QColor(20, 90, 40), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(square.adjusted(1, 1, -1, -1));
        painter.setFont(font);
        painter.drawText(square, Qt::AlignCenter, m_direction == Direction::Horizontal ? QStringLiteral("→") : QStringLiteral("↓"));
    }
}

void BoardView::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint() - origin();
    const int c = cell();
    // Tested before dividing: integer division rounds towards zero, so -5 / 31 would give 0 and a
    // press on the labels would count as the first row or column.
    if (at.x() < 0 || at.y() < 0)
        return;
    const int row = at.y() / c, column = at.x() / c;
    // Presses past the last square are dropped here. At 500 by 500, a press at x 100, y 70 is 67,
    // 37 from the origin, hence column 2, row 1.
    if (row < Board::Size && column < Board::Size)
        emit squareClicked(row, column);
}
