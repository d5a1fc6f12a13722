#include "dictionary/StoreFile.h"

#include "dictionary/StoreError.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file name as an SQLite URI path: every byte but the unreserved ones and "/" escaped.
QByteArray uriPath(const QByteArray &path)
{
    static const char digits[] = "0123456789ABCDEF";
    QByteArray uri;
    uri.reserve(path.size() + 8);
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '/'
            || byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            uri.append(c);
        } else {
            uri.append('%').append(digits[byte >> 4]).append(digits[byte & 0x0f]);
        }
    }
    return uri;
}

// `path` is absolute: after "file://" (an empty authority) it starts with its own "/".
QByteArray engineUriFor(const QByteArray &path)
{
    return "file://" + uriPath(path) + "?immutable=1";
}

constexpr char ProcFdPrefix[] = "/proc/self/fd/";

sqlite3_vfs *systemFileSystem = nullptr;

// The engine's own file system, but for names under /proc/self/fd: it would resolve those links
// to the path they point at (and so open whatever stands there now), where opening the name
// itself opens the very file behind the descriptor.
int fullPathnameKeepingProcFd(sqlite3_vfs *vfs, const char *name, int size, char *out)
{
    if (std::strncmp(name, ProcFdPrefix, sizeof ProcFdPrefix - 1) == 0) {
        if (int(std::strlen(name)) >= size)
            return SQLITE_CANTOPEN;
        std::strcpy(out, name);
        return SQLITE_OK;
    }
    return systemFileSystem->xFullPathname(vfs, name, size, out);
}

// Registered once; every other function (and the system's data they read) is the system's.
const char *storeFileSystem()
{
    static const char *const name = []() -> const char * {
        static sqlite3_vfs store;
        systemFileSystem = sqlite3_vfs_find(nullptr);
        if (!systemFileSystem)
            return nullptr;
        store = *systemFileSystem;
        store.zName = "orlavi-store";
        store.xFullPathname = fullPathnameKeepingProcFd;
        return sqlite3_vfs_register(&store, 0) == SQLITE_OK ? store.zName : nullptr;
    }();
    return name;
}

} // namespace

namespace {

StoreFile::Identity identityOf(const struct stat &info)
{
    return StoreFile::Identity{info.st_dev, info.st_ino, qint64(info.st_size),
                               qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                               qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

} // namespace

StoreFile::StoreFile(const QString &path, const QString &shown)
    : m_nativePath(QFile::encodeName(path))
    , m_watch(m_nativePath)
{
    // Without blocking: a FIFO or a device in place of the store is refused, not waited on.
    m_fd = ::open(m_nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (m_fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            throw StoreError(QStringLiteral("Le dictionnaire est introuvable : %1").arg(shown));
        throw StoreError(QStringLiteral("Le dictionnaire ne peut pas être lu : %1").arg(shown));
    }
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        throw StoreError(QStringLiteral("Le dictionnaire ne peut pas être lu : %1").arg(shown));
    }
    m_size = info.st_size;
    m_device = info.st_dev;
    m_inode = info.st_ino;
    m_identity = identityOf(info);

    // /proc/self/fd/N opens this same file again, whatever now stands at the path.
    const QByteArray procName = "/proc/self/fd/" + QByteArray::number(m_fd);
    struct stat named {};
    const bool procNamesIt = ::stat(procName.constData(), &named) == 0 && named.st_dev == m_device && named.st_ino == m_inode;
    m_engineReadsThisFile = procNamesIt && storeFileSystem();
    m_engineUri = engineUriFor(m_engineReadsThisFile ? procName : QFile::encodeName(QFileInfo(path).absoluteFilePath()));
}

StoreFile::~StoreFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QByteArray StoreFile::header(int count) const
{
    QByteArray bytes(count, '\0');
    qsizetype got = 0;
    while (got < count) {
        const ssize_t n = ::pread(m_fd, bytes.data() + got, size_t(count - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

Sqlite::Connection StoreFile::openEngine() const
{
    return Sqlite::Connection::open(m_engineUri, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, storeFileSystem());
}

bool StoreFile::unchangedAtPath() const
{
    return m_watch.unchanged([this] { return sameIdentityAtPath(); });
}

bool StoreFile::sameIdentityAtPath() const
{
    struct stat info {};
    return ::stat(m_nativePath.constData(), &info) == 0 && S_ISREG(info.st_mode) && identityOf(info) == m_identity;
}

bool StoreFile::stillAtPath() const
{
    struct stat info {};
    return ::stat(m_nativePath.constData(), &info) == 0 && info.st_dev == m_device && info.st_ino == m_inode;
}
