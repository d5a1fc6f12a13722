#pragma once

#include <QString>

class QColor;
class QFont;
class QPainter;
class QPrinter;

// One page of a print job as the page handler sees it: text is placed by its top-left corner at
// a position in hundredths of an inch from the top-left corner of the printable area.
class PrintSurface
{
public:
    PrintSurface(QPainter &painter, int dotsPerInchX, int dotsPerInchY);
    void drawText(const QString &text, const QFont &font, const QColor &colour, int xHundredths, int yHundredths);

private:
    QPainter &m_painter;
    int m_dpiX;
    int m_dpiY;
};

// What the page handler receives for each page: the surface, and the more-pages flag, clear
// on every page; setting it asks the job for one more page.
struct PrintPageEvent
{
    PrintSurface &graphics;
    bool hasMorePages = false;
};

class PrintPageHandler
{
public:
    virtual ~PrintPageHandler() = default;
    virtual void printPage(PrintPageEvent &event) = 0;
};

struct PrintOutcome
{
    enum class Status { Printed, NoPrinter, Failed };
    Status status = Status::Printed;
    QString message; // French, for the user; empty when printed
    int pages = 0;   // pages produced

    bool printed() const { return status == Status::Printed; }
};

// Runs a whole job on a printer the caller has set up: the handler is called once per page
// until it leaves the more-pages flag clear. Returns once the last page is produced.
// The page margins are set to the device's own minimum, so the drawing origin is the
// top-left corner of the printable area.
PrintOutcome runPrintJob(QPrinter &printer, PrintPageHandler &handler);

// Where a job goes.
class PrintBackend
{
public:
    virtual ~PrintBackend() = default;
    virtual PrintOutcome print(PrintPageHandler &handler) = 0;
};

// The system's default printer, with its default paper; no dialog.
class DefaultPrinterBackend : public PrintBackend
{
public:
    PrintOutcome print(PrintPageHandler &handler) override;
};

// A PDF file with the same pages (tests, and the way out when no printer is available).
class PdfFileBackend : public PrintBackend
{
public:
    explicit PdfFileBackend(QString path) : m_path(std::move(path)) {}
    PrintOutcome print(PrintPageHandler &handler) override;

private:
    QString m_path;
};
