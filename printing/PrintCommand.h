#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;
class ResultListDocument;
struct PrintOutcome;

// The boxes of the print button, built here so that tests can look at them; the caller owns
// each box it is given.
namespace PrintBoxes {

// "     La liste est vide !      ", caption "Imprimer", one OK button, no icon.
std::unique_ptr<QMessageBox> emptyList(QWidget *parent);
// The request to check the printer, caption "Impression de  N page(s)", Yes and No, Yes by
// default, no icon.
std::unique_ptr<QMessageBox> confirmation(QWidget *parent, int pages);
// Why nothing was printed, with the offer to save the same pages as a PDF file (Yes / No).
std::unique_ptr<QMessageBox> printFailed(QWidget *parent, const PrintOutcome &outcome);
// The PDF file could not be written either (one OK button).
std::unique_ptr<QMessageBox> pdfFailed(QWidget *parent, const PrintOutcome &outcome);
// Where the PDF file was saved, its full path (one OK button).
std::unique_ptr<QMessageBox> pdfSaved(QWidget *parent, const QString &path);

} // namespace PrintBoxes

// Asks where to save the PDF file; an empty text when the user gives up.
using PdfFileChooser = std::function<QString(QWidget *parent)>;
QString askPdfFile(QWidget *parent);

// The print button: states the page count, asks for confirmation, prints the lines on the
// document's back end and returns once the job is over. When no printer is available or the
// job fails, says so and offers to save the same pages as a PDF file. The lines themselves
// are never changed.
void printResultList(QWidget *parent, const QStringList &lines, ResultListDocument &document,
                     const PdfFileChooser &choosePdfFile = askPdfFile);
