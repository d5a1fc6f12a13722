// Any list of lines (one per line of the input) laid out on printed pages: as many pages as
// 240 lines need, each of at most 60 rows, each row starting with its first line's cell and
// closed by " |", "more pages" on every page but the last, nothing on a page out of range.
// The first line of the input, read as a number, is one more page number to ask for.
#include "tests/fuzz/FuzzSupport.h"

#include "printing/PrintLayout.h"

#include <climits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList lines = Fuzz::text(data, size).split(QLatin1Char('\n'));
    const int pages = PrintLayout::pageCount(lines.size());
    Fuzz::check(pages == int((lines.size() + PrintLayout::LinesPerPage - 1) / PrintLayout::LinesPerPage), "page count");

    for (int number : {INT_MIN, -1, 0, pages + 1, INT_MAX, lines.first().toInt()}) {
        if (number >= 1 && number <= pages)
            continue;
        const PrintLayout::Page outside = PrintLayout::page(lines, number);
        Fuzz::check(outside.rows.isEmpty() && !outside.morePages, "a page out of range has rows");
    }
    for (int number = 1; number <= pages; ++number) {
        const PrintLayout::Page page = PrintLayout::page(lines, number);
        const qsizetype base = qsizetype(number - 1) * PrintLayout::LinesPerPage;
        const qsizetype onPage = qMin<qsizetype>(PrintLayout::LinesPerPage, lines.size() - base);
        Fuzz::check(page.rows.size() == qMin<qsizetype>(onPage, PrintLayout::RowsPerPage), "rows on a page");
        Fuzz::check(page.morePages == (number < pages), "more pages");
        for (qsizetype r = 0; r < page.rows.size(); ++r) {
            const QString &row = page.rows.at(r);
            Fuzz::check(row.startsWith(QStringLiteral("   ") + PrintLayout::cell(lines.at(base + r))), "row starts with its first line", row);
            Fuzz::check(row.endsWith(QStringLiteral(" |")) || row.endsWith(QStringLiteral(" | ")), "row closed", row);
        }
    }
    return 0;
}
