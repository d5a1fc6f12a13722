/*
 * Decides whether a path may receive a new dictionary or have its old one removed, throwing
 * BuildError with a French message at the first rule broken. Destination::check runs before a
 * build: it records the existence, device and inode that lstat reports, refuses the word list and
 * links, then leaves the remaining rules to checkChangeable, which serves removals as well. A path
 * where lstat finds nothing passes at once. checkUnchanged later compares the path with that
 * record, so it is meaningful only on an object returned by check.
 */
#include "tools/Destination.h"

#include "dictionary/StoreError.h"
#include "dictionary/WordLengths.h"
#include "dictionary/WordStore.h"
#include "tools/StoreBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace StoreBuilder {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Gives a phrase with its article, to fit the message "%1 est %2, pas un fichier ordinaire".
// Callers rule out regular files first; one would fall through to the last phrase.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("un dossier");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("un périphérique");
    if (S_ISFIFO(mode))
        return QStringLiteral("un tube nommé (FIFO)");
    if (S_ISSOCK(mode))
        return QStringLiteral("une prise réseau locale (socket)");
    return QStringLiteral("un fichier spécial");
}

// Empty when the file opens as an Orlavi dictionary with its eight tables; otherwise why not.
QString whyNotADictionary(const QString &path, const QString &password)
{
    try {
        WordStore store(StoreConfig{path, password});
        store.open();
        // Opening is not enough: the table of each length is queried too, and a StoreError from
        // any of them becomes the reason returned. Each result is closed at once, as its rows are
        // not needed.
        for (int length : WordLengths::all())
            store.query(WordStore::tableQuery(length)).close();
        return QString();
    } catch (const StoreError &error) {
        return error.message();
    }
}

} // namespace

Destination Destination::check(const QString &path, const QFile &list, const QString &password, bool replaceForeign)
{
    Destination destination;
    destination.m_path = path;
    const QByteArray native = QFile::encodeName(path);
    struct stat own {};
    if (::lstat(native.constData(), &own) != 0)
        return destination; // nothing there (or out of reach): writing will say so if it fails

    destination.m_existed = true;
    destination.m_device = own.st_dev;
    destination.m_inode = own.st_ino;

    // The list itself, whatever the spelling of either path, through a link or a hard link.
    struct stat input {}, target {};
    // Device and inode together identify a file, so two spellings or two hard links compare equal.
    // stat follows links where lstat does not: for a link to the list, own describes the link and
    // target the list. This test therefore comes before the link test, and such a link gets the
    // message about the list.
    if (::fstat(list.handle(), &input) == 0 && ::stat(native.constData(), &target) == 0 && input.st_dev == target.st_dev
        && input.st_ino == target.st_ino)
        throw BuildError(QStringLiteral("Le dictionnaire à écrire %1 est la liste de mots elle-même : rien n'a été écrit, "
                                        "la liste est intacte. Choisissez un autre fichier pour le dictionnaire.")
                             .arg(shown(path)));
    // Must precede checkChangeable, which expects no link: its kindOf would call one "un fichier
    // spécial".
    if (S_ISLNK(own.st_mode))
        throw BuildError(QStringLiteral("%1 est un lien symbolique (vers %2) : orlavi-dico ne suit pas les liens et ne les "
                                        "remplace pas. Rien n'a été écrit ; donnez le chemin du fichier lui-même.")
                             .arg(shown(path), shown(QFileInfo(path).symLinkTarget())));
    checkChangeable(path, own, password, Change::Replace, replaceForeign);
    return destination;
}

void checkChangeable(const QString &path, const struct stat &own, const QString &password, Change change, bool foreignToo)
{
    const bool replacing = change == Change::Replace;
    const QString nothingDone = replacing ? QStringLiteral("rien n'a été écrit") : QStringLiteral("rien n'a été retiré");
    if (!S_ISREG(own.st_mode))
        throw BuildError(QStringLiteral("%1 est %2, pas un fichier ordinaire : %3.").arg(shown(path), kindOf(own.st_mode), nothingDone));
    // access follows links, so it judges the same entry as own only because callers have already
    // excluded them.
    const QByteArray native = QFile::encodeName(path);
    // A file without any write permission stays as it is, even for the superuser.
    if (::access(native.constData(), W_OK) != 0 || (own.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw BuildError(QStringLiteral("%1 est en lecture seule ou ne vous appartient pas : %2.")
                             .arg(shown(path), replacing ? QStringLiteral("il n'a pas été remplacé, rien n'a été écrit") : nothingDone));
    // foreignToo waives only the dictionary test below; the type and permission rules above have
    // already been applied.
    if (foreignToo)
        return;
    const QString why = whyNotADictionary(path, password);
    if (why.isEmpty())
        return;
    if (replacing)
        throw BuildError(QStringLiteral("%1 existe et n'est pas un dictionnaire d'Orlavi : il n'a pas été remplacé, rien "
                                        "n'a été écrit. Ajoutez --remplacer pour l'écraser quand même.\n(%2)")
                             .arg(shown(path), why));
    throw BuildError(QStringLiteral("%1 n'est pas un dictionnaire d'Orlavi : rien n'a été retiré. S'il est à vous, déplacez-le "
                                    "ou supprimez-le vous-même.\n(%2)")
                         .arg(shown(path), why));
}

// Compares identity, not contents. A file that appeared where there was none, one that vanished,
// and one swapped for another inode all throw; a path empty both times passes, without its zeroed
// device and inode being looked at.
void Destination::checkUnchanged() const
{
    struct stat now {};
    const bool exists = ::lstat(QFile::encodeName(m_path).constData(), &now) == 0;
    if (exists != m_existed || (exists && (now.st_dev != m_device || now.st_ino != m_inode)))
        throw BuildError(QStringLiteral("%1 a changé pendant la construction : il n'a pas été remplacé, rien n'a été écrit.")
                             .arg(shown(m_path)));
}

} // namespace StoreBuilder
