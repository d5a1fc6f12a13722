/*
 * Opens the progress database at a path and, when that fails, lets the player choose how to go on.
 * Each way out returns a database on which open has succeeded: the file itself, a fresh file after
 * the old one was set aside, or one held in memory. Failures of the file are caught and shown
 * here, so the caller need not handle them.
 */
#include "study-window/ProgressOpening.h"

#include "study/ProgressDatabase.h"
#include "study/ProgressError.h"

#include <QDateTime>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

namespace {
// SQLite's name for a database without a file: what is written to it is gone once the object is
// destroyed.
std::unique_ptr<ProgressDatabase> inMemory()
{
    auto db = std::make_unique<ProgressDatabase>(QStringLiteral(":memory:"));
    db->open();
    return db;
}
} // namespace

std::unique_ptr<ProgressDatabase> openProgress(const QString &path, const QDateTime &now, QWidget *parent)
{
    auto db = std::make_unique<ProgressDatabase>(path);
    try {
        db->open();
        return db;
    } catch (const ProgressError &e) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Orlavi"), e.message(), QMessageBox::NoButton, parent);
        box.setObjectName(QStringLiteral("progressRefusedBox"));
        // The box offers what its buttons do, and nothing else.
        const bool canSaveAside = e.reason() != ProgressError::Reason::Unusable;
        box.setInformativeText(canSaveAside ? QStringLiteral("Vous pouvez mettre ce fichier de côté (il est renommé avec la date et "
                                                             "l'heure) et recommencer avec une progression vide, ou continuer sans "
                                                             "enregistrer cette séance.")
                                            : QStringLiteral("Vous pouvez continuer sans enregistrer cette séance."));
        QPushButton *aside = canSaveAside ? box.addButton(QStringLiteral("Mettre de côté et recommencer"), QMessageBox::AcceptRole)
                                          : nullptr;
        QPushButton *without = box.addButton(QStringLiteral("Continuer sans enregistrer"), QMessageBox::RejectRole);
        // Entrée pressed without reading leaves the file untouched.
        box.setDefaultButton(without);
        box.exec();
        // Closing the box in any other way counts as going on without saving. The pointer is null
        // when setting aside was not offered.
        if (aside && box.clickedButton() == aside) {
            try {
                // The old file must be moved first, or opening the same path would meet it again.
                // If either step throws, the message is shown and control falls to the database in
                // memory.
                const QString saved = ProgressDatabase::saveAside(path, now);
                db = std::make_unique<ProgressDatabase>(path);
                db->open();
                QMessageBox::information(parent, QStringLiteral("Orlavi"),
                                         QStringLiteral("L'ancien fichier de progression est gardé sous le nom :\n%1")
                                             .arg(QDir::toNativeSeparators(saved)));
                return db;
            } catch (const ProgressError &again) {
                QMessageBox::warning(parent, QStringLiteral("Orlavi"), again.message());
            }
        }
    }
    return inMemory();
}
