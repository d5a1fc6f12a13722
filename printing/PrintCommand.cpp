/*
 * Runs the dialogue around printing a list. printResultList stops at an empty list or a refused
 * confirmation, then starts the job on the document's own back end. Only if that does not print
 * does it offer a PDF, sending the same lines through the same document to a file back end. The
 * boxes are built separately from being shown, and each is destroyed once answered.
 */
#include "printing/PrintCommand.h"

#include "printing/PrintLayout.h"
#include "printing/ResultListDocument.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// Common builder for the boxes below: it sets the default button and puts French captions on Yes
// and No where the box has them.
std::unique_ptr<QMessageBox> box(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text,
                                 QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    auto message = std::make_unique<QMessageBox>(icon, caption, text, buttons, parent);
    message->setDefaultButton(defaultButton);
    // French captions whatever translations the toolkit has loaded.
    if (QAbstractButton *yes = message->button(QMessageBox::Yes))
        yes->setText(QStringLiteral("&Oui"));
    // button() gives null for a button the box lacks, as in those with only OK.
    if (QAbstractButton *no = message->button(QMessageBox::No))
        no->setText(QStringLiteral("&Non"));
    return message;
}

// Shows the box modally; it is deleted on return.
int ask(std::unique_ptr<QMessageBox> message)
{
    return message->exec();
}

} // namespace

namespace PrintBoxes {

std::unique_ptr<QMessageBox> emptyList(QWidget *parent)
{
    return box(parent, QMessageBox::NoIcon, QStringLiteral("Imprimer"), QStringLiteral("     La liste est vide !      "),
               QMessageBox::Ok, QMessageBox::Ok);
}

std::unique_ptr<QMessageBox> confirmation(QWidget *parent, int pages)
{
    return box(parent, QMessageBox::NoIcon, PrintLayout::confirmationCaption(pages),
               QStringLiteral("Veuillez vous assurer que votre imprimante est prête SVP \r\n Lancer l'impression ?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
}

std::unique_ptr<QMessageBox> printFailed(QWidget *parent, const PrintOutcome &outcome)
{
    // With no printer, the outcome's message is already a full sentence and only the consequence
    // is added; for a failed job it is the reason that follows the introduction.
    const QString reason = outcome.status == PrintOutcome::Status::NoPrinter
                               ? outcome.message + QStringLiteral("\nLa liste n'a pas été imprimée.")
                               : QStringLiteral("L'impression a échoué : ") + outcome.message;
    return box(parent, QMessageBox::Warning, QStringLiteral("Imprimer"),
               reason + QStringLiteral("\n\nVoulez-vous enregistrer les mêmes pages dans un fichier PDF ?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
}

std::unique_ptr<QMessageBox> pdfFailed(QWidget *parent, const PrintOutcome &outcome)
{
    return box(parent, QMessageBox::Warning, QStringLiteral("Imprimer"),
               QStringLiteral("Le fichier PDF n'a pas pu être enregistré.\n") + outcome.message, QMessageBox::Ok,
               QMessageBox::Ok);
}

std::unique_ptr<QMessageBox> pdfSaved(QWidget *parent, const QString &path)
{
    return box(parent, QMessageBox::Information, QStringLiteral("Imprimer"),
               QStringLiteral("La liste a été enregistrée dans le fichier PDF :\n")
                   + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
               QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace PrintBoxes

QString askPdfFile(QWidget *parent)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder may be unknown, or named by the system without existing; the home
    // folder then serves as the starting place.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(parent, QStringLiteral("Enregistrer la liste en PDF"), folder, QStringLiteral("Fichiers PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf")); // the dialog itself confirms overwriting
    dialog.selectFile(QStringLiteral("liste-orlavi.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void printResultList(QWidget *parent, const QStringList &lines, ResultListDocument &document, const PdfFileChooser &choosePdfFile)
{
    if (lines.isEmpty()) {
        ask(PrintBoxes::emptyList(parent));
        return;
    }
    // The page count comes from the number of lines alone, before any printing. Any answer but
    // Yes, including closing the box, ends the command.
    if (ask(PrintBoxes::confirmation(parent, PrintLayout::pageCount(lines.size()))) != QMessageBox::Yes)
        return;

    const PrintOutcome outcome = document.startJob(lines);
    if (outcome.printed())
        return;
    // The failure box is also the question: its text gives the reason, and Yes leads on to the
    // PDF.
    if (ask(PrintBoxes::printFailed(parent, outcome)) != QMessageBox::Yes)
        return;

    const QString path = choosePdfFile(parent);
    // An empty path means the user gave up choosing, so the command ends without another box.
    if (path.isEmpty())
        return;
    PdfFileBackend pdf(path);
    // The back end given here replaces the document's own for this job, so the layout is the same
    // and only the destination differs.
    const PrintOutcome saved = document.startJob(lines, pdf);
    ask(saved.printed() ? PrintBoxes::pdfSaved(parent, path) : PrintBoxes::pdfFailed(parent, saved));
}
