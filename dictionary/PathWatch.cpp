#include "dictionary/PathWatch.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/inotify.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

constexpr uint32_t FileEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF | IN_DONT_FOLLOW;
// The events for the entry that leads on, and the folder's own move or removal.
constexpr uint32_t FolderEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;
// Without any of these, an event about a folder is about one of its entries.
constexpr uint32_t WatchGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

constexpr uint64_t NoticesReady = 1;
constexpr uint64_t MountsReady = 2;

// File systems whose every change passes through this kernel: the changes made by other
// machines to network file systems (and those made behind a FUSE server) raise no notice here.
bool localFileSystem(const char *path)
{
    struct statfs info {};
    if (::statfs(path, &info) != 0)
        return false;
    switch (static_cast<uint32_t>(info.f_type)) {
    case 0xEF53U:     // ext2, ext3, ext4
    case 0x58465342U: // xfs
    case 0x9123683EU: // btrfs
    case 0x01021994U: // tmpfs
    case 0xF2F52010U: // f2fs
    case 0x794C7630U: // overlayfs
        return true;
    default:
        return false;
    }
}

// Resolving the path gives the path itself only without links, "." or "..".
bool trustedPath(const QByteArray &path)
{
    char resolved[PATH_MAX];
    if (!::realpath(path.constData(), resolved) || path != resolved)
        return false;
    for (qsizetype slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1)) {
        if (!localFileSystem(path.left(slash).constData()))
            return false;
    }
    return localFileSystem("/") && localFileSystem(path.constData());
}

void closeIfOpen(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

PathWatch::PathWatch(QByteArray path)
    : m_path(std::move(path))
{
    m_state = m_watches.arm(m_path) ? State::Watching : State::FullCheckOnly;
    if (m_state == State::FullCheckOnly)
        m_watches.close();
}

PathWatch::~PathWatch() = default;

bool PathWatch::written() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state == State::Written;
}

bool PathWatch::watching() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state == State::Watching;
}

PathWatch::Look PathWatch::lookAgain()
{
    const Look look = m_watches.look();
    if (look != Look::Ask)
        return look;
    Watches fresh;
    if (!fresh.arm(m_path))
        fresh.close();
    const Look meanwhile = m_watches.look();
    m_watches = std::move(fresh);
    return meanwhile == Look::Written ? Look::Written : Look::Ask;
}

PathWatch::Watches &PathWatch::Watches::operator=(Watches &&other) noexcept
{
    if (this != &other) {
        close();
        std::swap(m_wait, other.m_wait);
        std::swap(m_notices, other.m_notices);
        std::swap(m_mounts, other.m_mounts);
        std::swap(m_fileWatch, other.m_fileWatch);
        std::swap(m_folderWatches, other.m_folderWatches);
    }
    return *this;
}

void PathWatch::Watches::close()
{
    closeIfOpen(m_wait);
    closeIfOpen(m_notices);
    closeIfOpen(m_mounts);
    m_fileWatch = -1;
    m_folderWatches.clear();
}

bool PathWatch::Watches::arm(const QByteArray &path)
{
    close();
    if (!path.startsWith('/'))
        return false;
    m_wait = ::epoll_create1(EPOLL_CLOEXEC);
    m_notices = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    m_mounts = ::open("/proc/self/mounts", O_RDONLY | O_CLOEXEC);
    if (m_wait < 0 || m_notices < 0 || m_mounts < 0)
        return false;
    epoll_event notices{};
    notices.events = EPOLLIN;
    notices.data.u64 = NoticesReady;
    epoll_event mounts{};
    mounts.events = EPOLLPRI;
    mounts.data.u64 = MountsReady;
    if (::epoll_ctl(m_wait, EPOLL_CTL_ADD, m_notices, &notices) != 0 || ::epoll_ctl(m_wait, EPOLL_CTL_ADD, m_mounts, &mounts) != 0)
        return false;

    // From the root down: once a folder is watched, its entry that leads on cannot be replaced
    // unnoticed, so the watch of the next folder (or of the file) is the one on the path.
    qsizetype slash = 0;
    while (true) {
        const qsizetype next = path.indexOf('/', slash + 1);
        const QByteArray folder = slash == 0 ? QByteArray("/") : path.left(slash);
        const QByteArray entry = path.mid(slash + 1, next < 0 ? -1 : next - slash - 1);
        const int wd = ::inotify_add_watch(m_notices, folder.constData(), FolderEvents);
        if (wd < 0 || entry.isEmpty())
            return false;
        // The same folder twice (through a bind mount) would share one watch: not followed.
        for (const auto &watched : m_folderWatches) {
            if (watched.first == wd)
                return false;
        }
        m_folderWatches.emplace_back(wd, entry);
        if (next < 0)
            break;
        slash = next;
    }
    m_fileWatch = ::inotify_add_watch(m_notices, path.constData(), FileEvents);
    if (m_fileWatch < 0)
        return false;
    for (const auto &watched : m_folderWatches) {
        if (watched.first == m_fileWatch)
            return false;
    }
    // Checked once everything is watched, so that what they find holds from now on.
    return trustedPath(path);
}

PathWatch::Look PathWatch::Watches::look()
{
    if (!armed())
        return Look::Ask;
    epoll_event ready[2];
    const int count = ::epoll_wait(m_wait, ready, 2, 0);
    if (count == 0)
        return Look::Quiet;
    if (count < 0)
        return Look::Ask;
    Look look = Look::Quiet;
    for (int i = 0; i < count; ++i) {
        if (ready[i].data.u64 != NoticesReady)
            look = Look::Ask;
    }
    // Notices about other entries of the folders are read and let go.
    alignas(inotify_event) char events[4096 + sizeof(inotify_event) + NAME_MAX + 1];
    while (true) {
        const ssize_t size = ::read(m_notices, events, sizeof events);
        if (size < 0 && errno == EAGAIN)
            return look;
        if (size <= 0)
            return std::max(look, Look::Ask);
        look = std::max(look, classify(events, long(size)));
        if (look == Look::Written)
            return look;
    }
}

PathWatch::Look PathWatch::Watches::classify(const char *events, long size) const
{
    Look look = Look::Quiet;
    for (long at = 0; at + long(sizeof(inotify_event)) <= size;) {
        inotify_event event;
        std::memcpy(&event, events + at, sizeof event);
        const char *name = events + at + sizeof(inotify_event);
        at += long(sizeof(inotify_event)) + long(event.len);
        if (at > size)
            return std::max(look, Look::Ask);
        if (event.wd == m_fileWatch && (event.mask & IN_MODIFY) != 0)
            return Look::Written;
        if (event.wd == m_fileWatch || (event.mask & (IN_Q_OVERFLOW | WatchGone)) != 0) {
            look = Look::Ask;
            continue;
        }
        const int wd = event.wd;
        const auto folder = std::find_if(m_folderWatches.begin(), m_folderWatches.end(),
                                         [wd](const auto &watched) { return watched.first == wd; });
        if (folder == m_folderWatches.end() || event.len == 0 || folder->second == name)
            look = Look::Ask;
    }
    return look;
}
