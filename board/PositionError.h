#pragma once

#include <stdexcept>
#include <string>

// A position, a draw or a move that cannot be read or is not legal. The French message names
// the line and column of the fault when there is one (1-based; 0 when it does not apply).
class PositionError : public std::runtime_error
{
public:
    PositionError(const std::string &message, int line = 0, int column = 0)
        : std::runtime_error(message), m_line(line), m_column(column)
    {
    }
    int line() const { return m_line; }
    int column() const { return m_column; }

private:
    int m_line;
    int m_column;
};
