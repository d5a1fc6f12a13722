#pragma once

#include "board/Board.h"
#include "board/Move.h"

#include <QWidget>
#include <optional>
#include <vector>

// The drawn board: premium squares coloured and named, coordinates around it, tiles with their
// points, the last move highlighted and the move being typed in a lighter colour. A click on a
// square is reported, so that a move can be placed with the mouse.
class BoardView : public QWidget
{
    Q_OBJECT
public:
    explicit BoardView(QWidget *parent = nullptr);

    void setBoard(const Board &board, std::vector<Placement> lastMove);
    void setPending(std::vector<Placement> pending);
    // The square where a move placed with the mouse starts, with its direction; none to clear it.
    void setStart(std::optional<std::pair<int, int>> square, Direction direction);
    const std::vector<Placement> &pending() const { return m_pending; }

    QRect squareRect(int row, int column) const;
    QSize sizeHint() const override { return {500, 500}; }
    QSize minimumSizeHint() const override { return {330, 330}; }

signals:
    void squareClicked(int row, int column);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int cell() const;
    QPoint origin() const;

    Board m_board;
    std::vector<Placement> m_lastMove;
    std::vector<Placement> m_pending;
    std::optional<std::pair<int, int>> m_start;
    Direction m_direction = Direction::Horizontal;
};
