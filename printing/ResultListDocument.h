#pragma once

#include "printing/PrintJob.h"

#include <QObject>
#include <QStringList>

#include <memory>

// The print document of the result list: prints its lines 240 to a page, four columns of 60,
// on the back end it holds (the default printer unless told otherwise).
class ResultListDocument : public QObject, public PrintPageHandler
{
    Q_OBJECT

public:
    explicit ResultListDocument(QObject *parent = nullptr);
    ~ResultListDocument() override;

    // Starts a job for these lines from page 1 and returns once its last page is produced.
    PrintOutcome startJob(const QStringList &lines);
    // The same pages on another back end (a PDF file when no printer is available).
    PrintOutcome startJob(const QStringList &lines, PrintBackend &backend);

    // Pages of the current job already produced (the page being produced is this + 1).
    qint16 pagesAlreadyPrinted() const { return NB_DEJA_IMPRIME; }

    void setBackend(std::unique_ptr<PrintBackend> backend);

    // Draws the next page of the job and asks for another while one is left.
    void printPage(PrintPageEvent &event) override;

private:
    std::unique_ptr<PrintBackend> m_backend;
    QStringList m_lines; // the result list as it was when the job started
    qint16 NB_DEJA_IMPRIME = 0;
};
