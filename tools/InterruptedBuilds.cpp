#include "tools/InterruptedBuilds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace StoreBuilder {

namespace {

// The process that wrote <name>.partiel-<pid>[-suffix], or 0 when the entry is not such a file.
pid_t builderOf(const QString &entry, const QString &prefix)
{
    if (!entry.startsWith(prefix))
        return 0;
    const QString rest = entry.mid(prefix.size());
    qsizetype digits = 0;
    while (digits < rest.size() && rest.at(digits).isDigit() && rest.at(digits).unicode() < 128)
        ++digits;
    if (digits == 0 || digits > 9 || (digits < rest.size() && rest.at(digits) != QLatin1Char('-')))
        return 0;
    return pid_t(rest.left(digits).toInt());
}

bool processIsGone(pid_t pid)
{
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Prepared before any signal may come: the handler only calls unlink() and raise().
constexpr std::array<const char *, 4> Companions{"", "-journal", "-wal", "-shm"};
char preparedPaths[Companions.size()][PATH_MAX];
constexpr std::array<int, 3> HandledSignals{SIGINT, SIGTERM, SIGHUP};
struct sigaction previousActions[HandledSignals.size()];
bool installed[HandledSignals.size()];

extern "C" void removeTemporaryAndEnd(int signal)
{
    const int savedErrno = errno;
    for (const char *path : preparedPaths) {
        if (path[0] != '\0')
            ::unlink(path);
    }
    errno = savedErrno;
    // The action was reset to the default on entry (SA_RESETHAND): raised again, the signal is
    // delivered as soon as this handler returns, and ends the process as it would have.
    ::raise(signal);
}

} // namespace

QStringList removeLeftovers(const QString &destination)
{
    const QFileInfo target(destination);
    const QString prefix = target.fileName() + QStringLiteral(".partiel-");
    QDir folder = target.absoluteDir();
    QStringList removed;
    const QStringList entries = folder.entryList({prefix + QLatin1Char('*')}, QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        const pid_t pid = builderOf(entry, prefix);
        if (pid <= 0 || pid == ::getpid() || !processIsGone(pid))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(entry));
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (::unlink(path.constData()) == 0)
            removed.append(entry);
    }
    return removed;
}

InterruptCleanup::InterruptCleanup(const QString &temporary)
{
    const QByteArray base = QFile::encodeName(temporary);
    for (std::size_t i = 0; i < Companions.size(); ++i) {
        const QByteArray path = base + Companions[i];
        if (path.size() < qsizetype(sizeof preparedPaths[i]))
            std::memcpy(preparedPaths[i], path.constData(), std::size_t(path.size()) + 1);
    }
    struct sigaction action {};
    action.sa_handler = removeTemporaryAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : HandledSignals)
        sigaddset(&action.sa_mask, signal);
    // A signal that the process was started to ignore (nohup, a background job) stays ignored.
    for (std::size_t i = 0; i < HandledSignals.size(); ++i) {
        installed[i] = ::sigaction(HandledSignals[i], nullptr, &previousActions[i]) == 0
                       && previousActions[i].sa_handler != SIG_IGN
                       && ::sigaction(HandledSignals[i], &action, nullptr) == 0;
    }
}

InterruptCleanup::~InterruptCleanup()
{
    for (std::size_t i = 0; i < HandledSignals.size(); ++i) {
        if (installed[i])
            ::sigaction(HandledSignals[i], &previousActions[i], nullptr);
    }
    for (char *path : preparedPaths)
        path[0] = '\0';
}

} // namespace StoreBuilder
