/*
 * Turns a flat list of lines into the row texts of one numbered page, touching no printer: the
 * page number is checked against the page count, then each row gathers its cells and joins them.
 */
#include "printing/PrintLayout.h"

namespace PrintLayout {

int pageCount(qsizetype lineCount)
{
    if (lineCount <= 0)
        return 0;
    // Rounds up without a special case for full pages: 240 lines give 239 / 240 + 1 = 1, and 241
    // give 240 / 240 + 1 = 2.
    return int((lineCount - 1) / LinesPerPage) + 1;
}

QString confirmationCaption(int pages)
{
    return QStringLiteral("Impression de  %1 page(s)").arg(pages);
}

QString cell(const QString &line)
{
    QString text = line.toUpper();
    if (text.size() < CellWidth)
        text += QString(CellWidth - text.size(), QLatin1Char(' '));
    return text;
}

QString rowText(const QStringList &cells)
{
    const QString ending = cells.size() == 1 ? QStringLiteral(" | ") : QStringLiteral(" |");
    return QStringLiteral("   ") + cells.join(QStringLiteral(" | ")) + ending;
}

Page page(const QStringList &lines, int pageNumber)
{
    Page result;
    const int pages = pageCount(lines.size());
    if (pageNumber < 1 || pageNumber > pages)
        return result;

    const qsizetype base = qsizetype(pageNumber - 1) * LinesPerPage;
    // With 250 lines, page 2 has base 240 and 10 lines, so ten rows of one cell.
    const int onPage = pageNumber < pages ? LinesPerPage : int(lines.size() - base);
    const int rows = qMin(onPage, RowsPerPage);
    result.rows.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        for (int index = r; index < onPage; index += RowsPerPage)
            cells.append(cell(lines.at(base + index)));
        result.rows.append(rowText(cells));
    }
    result.morePages = pageNumber < pages;
    return result;
}

} // namespace PrintLayout
