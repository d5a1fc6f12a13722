#pragma once

#include "dictionary/PathWatch.h"
#include "dictionary/Sqlite.h"

#include <QByteArray>
#include <QString>
#include <sys/types.h>

// The store file, opened once. Its header and size are read from this open file, and the
// database engine is handed the same open file (it opens /proc/self/fd/N, and is kept from
// resolving that name back to the path), so a store replaced by a rename at any moment is read
// whole from the old file or the new one, never half of each. The engine takes the file as
// immutable: it takes no lock, and looks for, reads or creates no journal, write-ahead log or
// shared-memory file beside the store.
class StoreFile
{
public:
    // Opens the file at `path` for reading; throws StoreError when nothing stands there or it
    // is not a regular file that can be read. `shown` is the path as the messages show it.
    StoreFile(const QString &path, const QString &shown);
    ~StoreFile();
    StoreFile(const StoreFile &) = delete;
    StoreFile &operator=(const StoreFile &) = delete;

    qint64 size() const { return m_size; }
    // The first `count` bytes of the file (fewer when it is shorter).
    QByteArray header(int count) const;
    // Opens the engine read-only on this very file where /proc names it, on the path itself
    // otherwise; throws Sqlite::Error when the engine refuses.
    Sqlite::Connection openEngine() const;
    // Whether the path still names this file; false once another file was renamed over it.
    bool stillAtPath() const;
    // Whether the path still names this file, and it has not changed since it was opened; in
    // one system call while a watch of the path saw nothing. Safe from several threads at once.
    bool unchangedAtPath() const;
    // Whether a look found the file written since it was opened: what was read of it is stale,
    // even should its size and times (taken within one tick of the clock) be the same.
    bool writtenSinceOpened() const { return m_watch.written(); }
    // Whether looks are answered by a watch of the path (for the tests).
    bool watchedAtPath() const { return m_watch.watching(); }

    // What tells this file from any other, and from itself once changed: its device, inode,
    // size, and last change times (the inode's change time moves with any write, link or
    // rename, and cannot be set back by its owner).
    struct Identity
    {
        dev_t device = 0;
        ino_t inode = 0;
        qint64 size = 0;
        qint64 modified = 0; // nanoseconds
        qint64 changed = 0;  // nanoseconds
        bool operator==(const Identity &) const = default;
    };
    const Identity &identity() const { return m_identity; }
    // Whether the engine reads this very open file (through /proc), so that what was found of
    // a file of this identity holds for what the engine reads.
    bool engineReadsThisFile() const { return m_engineReadsThisFile; }

private:
    // The file at the path compared with this one: one stat() of the path.
    bool sameIdentityAtPath() const;

    QByteArray m_nativePath;
    QByteArray m_engineUri;
    int m_fd = -1;
    qint64 m_size = 0;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    Identity m_identity;
    bool m_engineReadsThisFile = false;
    // Set up before the file is opened, so that it sees every change after the opening.
    mutable PathWatch m_watch;
};
