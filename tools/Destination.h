#pragma once

#include <QString>
#include <sys/types.h>

class QFile;
struct stat;

namespace StoreBuilder {

// Where orlavi-dico is about to write a dictionary, once checked: the builder never follows a
// link there, never replaces a device, a FIFO, a folder, a read-only file, the word list itself,
// nor (unless told to) a file that is not already an Orlavi dictionary.
class Destination
{
public:
    // Checks `path` against the open word list `list`; throws BuildError (French message) when
    // the dictionary must not be written there. `replaceForeign`: an existing regular file that
    // does not open as an Orlavi dictionary with `password` may be replaced (--remplacer).
    static Destination check(const QString &path, const QFile &list, const QString &password, bool replaceForeign);

    const QString &path() const { return m_path; }
    // Throws BuildError when something else now stands at the path than what was checked.
    void checkUnchanged() const;

private:
    QString m_path;
    bool m_existed = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

// What is about to happen to an existing file that is not a link: replaced by a new dictionary,
// or removed as the player's own dictionary.
enum class Change { Replace, Remove };

// Throws BuildError (French message) unless the existing entry at `path`, described by `own`
// (lstat) and not a link, is a regular file that may be changed: not a folder, a device, a
// FIFO or a read-only file, and an Orlavi dictionary for `password` unless `foreignToo`.
void checkChangeable(const QString &path, const struct stat &own, const QString &password, Change change, bool foreignToo);

} // namespace StoreBuilder
