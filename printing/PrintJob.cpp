/*
 * Drives a page handler over a QPrinter, whether it stands for the default printer or a PDF file.
 * Each back end only prepares the printer; runPrintJob then sets the margins, calls the handler
 * once per page and turns the result into an outcome. The handler draws through PrintSurface,
 * which takes positions in hundredths of an inch and converts them to the printer's dots.
 */
#include "printing/PrintJob.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

int toDots(int hundredths, int dotsPerInch)
{
    // 150 hundredths at 600 dots per inch give 900 dots; dividing by 100.0 keeps the fraction for
    // qRound.
    return qRound(hundredths * dotsPerInch / 100.0);
}

QString refusedMessage(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return QStringLiteral("Le fichier « %1 » ne peut pas être écrit.").arg(printer.outputFileName());
    return QStringLiteral("L'imprimante « %1 » n'accepte pas le travail d'impression.").arg(printer.printerName());
}

PrintOutcome failed(const QString &message, int pages)
{
    return {PrintOutcome::Status::Failed, message, pages};
}

} // namespace

PrintSurface::PrintSurface(QPainter &painter, int dotsPerInchX, int dotsPerInchY)
    : m_painter(painter), m_dpiX(dotsPerInchX), m_dpiY(dotsPerInchY)
{
}

void PrintSurface::drawText(const QString &text, const QFont &font, const QColor &colour, int xHundredths, int yHundredths)
{
    m_painter.setFont(font);
    m_painter.setPen(colour);
    // Measured for the printer rather than the screen, whose resolution would give another ascent.
    // The caller gives the top of the text but QPainter places the baseline, so the ascent is
    // added.
    const QFontMetricsF metrics(font, m_painter.device());
    const QPointF baseline(toDots(xHundredths, m_dpiX), toDots(yHundredths, m_dpiY) + metrics.ascent());
    m_painter.drawText(baseline, text);
}

PrintOutcome runPrintJob(QPrinter &printer, PrintPageHandler &handler)
{
    printer.setFullPage(false);
    // The smallest margins the printer allows; with full page off, positions count from the corner
    // inside them.
    printer.setPageMargins(printer.pageLayout().minimumMargins(), printer.pageLayout().units());

    QPainter painter;
    if (!painter.begin(&printer))
        return failed(refusedMessage(printer), 0);

    int pages = 0;
    for (;;) {
        PrintSurface surface(painter, printer.logicalDpiX(), printer.logicalDpiY());
        PrintPageEvent event{surface};
        handler.printPage(event);
        ++pages;
        // The handler runs at least once, and a new page is begun only when it asks for more, so
        // no blank sheet follows the last one.
        if (!event.hasMorePages)
            break;
        if (!printer.newPage()) {
            painter.end();
            // The page just drawn is already counted: a failure to begin page 3 reports 2.
            return failed(QStringLiteral("L'impression s'est interrompue après la page %1.").arg(pages), pages);
        }
    }
    // The painter is ended first, since that completes the job, and only then is the printer's
    // state read for a late error or a cancelled job.
    if (!painter.end() || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return failed(refusedMessage(printer), pages);
    return {PrintOutcome::Status::Printed, QString(), pages};
}

PrintOutcome DefaultPrinterBackend::print(PrintPageHandler &handler)
{
    if (QPrinterInfo::availablePrinters().isEmpty())
        return {PrintOutcome::Status::NoPrinter, QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur."), 0};
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    // Printers can be installed without one being the default; this too counts as NoPrinter, with
    // its own message.
    if (defaultPrinter.isNull())
        return {PrintOutcome::Status::NoPrinter, QStringLiteral("Aucune imprimante par défaut n'est choisie sur cet ordinateur."), 0};
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    return runPrintJob(printer, handler);
}

PrintOutcome PdfFileBackend::print(PrintPageHandler &handler)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_path);
    return runPrintJob(printer, handler);
}
