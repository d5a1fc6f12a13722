#pragma once

#include <QString>
#include <QStringList>

// How the lines of the result list are laid out on printed pages: 240 lines a page, in four
// columns of 60 rows, each line in capitals in a cell of 16 characters. Pure text: the
// printer back end only draws the rows it is given.
namespace PrintLayout {

inline constexpr int LinesPerPage = 240;
inline constexpr int RowsPerPage = 60;
inline constexpr int ColumnsPerPage = LinesPerPage / RowsPerPage;
inline constexpr int CellWidth = 16;
// Vertical step between rows, in hundredths of an inch: row r (from 1) has its top at RowStep * r.
inline constexpr int RowStep = 18;

// Pages needed for lineCount lines: 0 for none, 1 for 1 to 240, 2 for 241 to 480, ...
int pageCount(qsizetype lineCount);

// The caption of the confirmation box: "Impression de  N page(s)" (two spaces before N).
QString confirmationCaption(int pages);

// One line as printed: in capitals (accented small letters become accented capitals), padded
// with spaces to 16 characters. A longer line is kept whole and pushes the rest of its row right.
QString cell(const QString &line);

// Three spaces, the cells joined by " | ", then " |" after two to four cells or " | " after one.
QString rowText(const QStringList &cells);

// Top of row r (from 1) in hundredths of an inch from the top of the printable area.
inline constexpr int rowTop(int row) { return RowStep * row; }

struct Page
{
    QStringList rows;       // row texts, top to bottom; empty past the last page
    bool morePages = false; // another page follows this one
};

// Page p (from 1) of the given lines. Row r holds the page's lines r, r + 60, r + 120 and
// r + 180 as far as they exist, so the lines run down the first column, then the next.
Page page(const QStringList &lines, int pageNumber);

} // namespace PrintLayout
