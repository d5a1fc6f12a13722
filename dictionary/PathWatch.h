#pragma once

#include <QByteArray>
#include <mutex>
#include <utility>
#include <vector>

// Tells, for the price of one system call, that nothing changed what a path names: the kernel
// queues a notice of every change to the file and to the entries of each folder that leads to
// it (and of every mount or unmount) during the very call that makes the change, so a wait that
// finds no notice proves that nothing changed since the last look. Whenever the watch cannot
// tell (a notice about the path, a queue overflow, any failure), the caller's full comparison
// decides, and the watch is set up anew while the path still names the same file.
//
// The watch is trusted only on local file systems (where no other machine writes unseen), for
// an absolute path without symbolic links, "." or ".." (a link could be retargeted unseen);
// elsewhere, and when the kernel refuses a watch, every look is the full comparison. Writes
// through a shared memory mapping of the file raise no notice: the store is written by files
// renamed into place or by plain writes.
//
// Safe to use from several threads at once; set up on the first look, not before.
class PathWatch
{
public:
    explicit PathWatch(QByteArray path);
    ~PathWatch();
    PathWatch(const PathWatch &) = delete;
    PathWatch &operator=(const PathWatch &) = delete;

    // Whether the path names the same file, unchanged: true without asking `fullCheck` while
    // the watch saw nothing, else what `fullCheck()` (the full comparison) says.
    template <typename FullCheck>
    bool unchanged(const FullCheck &fullCheck)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state == State::Watching && quiet())
            return true;
        if (m_state == State::FullCheckOnly)
            return fullCheck();
        // Set up before the comparison: a change after it is then noticed at the next look.
        const bool armed = arm();
        const bool same = fullCheck();
        if (armed && same) {
            m_state = State::Watching;
        } else {
            // Changed: this file is done with (and a path that names it again, say once a
            // folder is renamed back, is told by the comparison). Or the watch cannot be had.
            disarm();
            m_state = State::FullCheckOnly;
        }
        return same;
    }

    // Whether the last look was answered by the watch being set up (for the tests).
    bool watching() const;

private:
    enum class State { NotYet, Watching, FullCheckOnly };
    // True when no notice about the path came since the watch was set up.
    bool quiet();
    bool arm();
    bool trustedPath() const;
    bool relevant(const char *events, long size) const;
    void disarm();

    const QByteArray m_path;
    mutable std::mutex m_mutex; // guards what follows
    State m_state = State::NotYet;
    int m_wait = -1;    // epoll: the two below
    int m_notices = -1; // inotify
    int m_mounts = -1;  // /proc/self/mounts, ready with a priority event on a mount or unmount
    int m_fileWatch = -1;
    std::vector<std::pair<int, QByteArray>> m_folderWatches; // each folder's watch and the entry that leads on
};
