/*
 * Holds the lines and page counter of one job and acts as the page handler its back end calls.
 * startJob sets both and hands over control; each printPage call draws the page after the counter,
 * says whether another follows, and moves the counter on.
 */
#include "printing/ResultListDocument.h"

#include "fonts/Fonts.h"
#include "printing/PrintLayout.h"

#include <QColor>
#include <QFont>

namespace {

// Courier New where it is installed, otherwise another fixed-pitch face: the columns line up
// only when every character has the same width.
QFont printFont()
{
    QFont font = Fonts::courierNew(12);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

} // namespace

ResultListDocument::ResultListDocument(QObject *parent) : QObject(parent), m_backend(std::make_unique<DefaultPrinterBackend>())
{
    setObjectName(QStringLiteral("PrintDocument1"));
}

ResultListDocument::~ResultListDocument() = default;

void ResultListDocument::setBackend(std::unique_ptr<PrintBackend> backend)
{
    m_backend = std::move(backend);
}

PrintOutcome ResultListDocument::startJob(const QStringList &lines)
{
    return startJob(lines, *m_backend);
}

PrintOutcome ResultListDocument::startJob(const QStringList &lines, PrintBackend &backend)
{
    // Both fields must be ready before print(), which calls back into printPage. Afterwards only
    // the lines are dropped; the counter keeps the job's total until the next start.
    m_lines = lines;
    NB_DEJA_IMPRIME = 0;
    PrintOutcome outcome = backend.print(*this);
    m_lines.clear();
    return outcome;
}

void ResultListDocument::printPage(PrintPageEvent &event)
{
    const int pageNumber = NB_DEJA_IMPRIME + 1;
    // With no lines the page count is 0, so even page 1 draws nothing and the flag stays clear.
    if (pageNumber > PrintLayout::pageCount(m_lines.size()))
        return;

    const PrintLayout::Page page = PrintLayout::page(m_lines, pageNumber);
    const QFont font = printFont();
    for (int r = 0; r < page.rows.size(); ++r)
        event.graphics.drawText(page.rows.at(r), font, Qt::black, 0, PrintLayout::rowTop(r + 1));
    event.hasMorePages = page.morePages;
    ++NB_DEJA_IMPRIME;
}
