#pragma once

#include <QByteArray>
#include <mutex>
#include <utility>
#include <vector>

// Tells, for the price of one system call, that nothing changed what a path names: the kernel
// queues a notice of every change to the file and to the entries of each folder that leads to
// it (and of every mount or unmount) during the very call that makes the change, so a wait that
// finds no notice proves that nothing changed since the last look. A write to the file says
// for sure that it changed (even when its size and times, taken within one tick of the clock,
// stay the same). After any other notice about the path (a queue overflow, any failure), the
// caller's full comparison decides, and the watch is set up anew while the path still names
// the same file.
//
// The watch is trusted only on local file systems (where no other machine writes unseen), for
// an absolute path without symbolic links, "." or ".." (a link could be retargeted unseen);
// elsewhere, and when the kernel refuses a watch, every look is the full comparison. Writes
// through a shared memory mapping of the file raise no notice: the store is written by files
// renamed into place or by plain writes.
//
// Set up when made: made before the file is opened, it sees every change after the opening.
// Safe to use from several threads at once.
class PathWatch
{
public:
    explicit PathWatch(QByteArray path);
    ~PathWatch();
    PathWatch(const PathWatch &) = delete;
    PathWatch &operator=(const PathWatch &) = delete;

    // Whether the path names the same file, unchanged: true without asking `fullCheck` while
    // the watch saw nothing, false for good once the file was written, else what
    // `fullCheck()` (the full comparison) says.
    template <typename FullCheck>
    bool unchanged(const FullCheck &fullCheck)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        switch (m_state) {
        case State::Written:
            return false;
        case State::FullCheckOnly:
            return fullCheck();
        case State::Watching:
            break;
        }
        const Look look = lookAgain();
        if (look == Look::Quiet)
            return true;
        if (look == Look::Written) {
            m_state = State::Written;
            m_watches.close();
            return false;
        }
        // The path is watched anew before the comparison: what it finds holds from then on.
        const bool same = fullCheck();
        if (!same || !m_watches.armed()) {
            // Changed: this file is done with (though the path may name it again, say once a
            // folder is renamed back, which the comparison tells). Or the watch is refused.
            m_state = State::FullCheckOnly;
            m_watches.close();
        }
        return same;
    }

    // Whether a look found that the file was written since it was opened (and so is changed,
    // whatever its size and times say).
    bool written() const;
    // Whether looks are answered by the watch (for the tests).
    bool watching() const;

private:
    enum class State { Watching, FullCheckOnly, Written };
    enum class Look { Quiet, Ask, Written };

    // One setting up of the watch: its descriptors, closed with it.
    class Watches
    {
    public:
        Watches() = default;
        ~Watches() { close(); }
        Watches(Watches &&other) noexcept { *this = std::move(other); }
        Watches &operator=(Watches &&other) noexcept;

        // False when the kernel refuses a watch or the path cannot be trusted.
        bool arm(const QByteArray &path);
        bool armed() const { return m_wait >= 0; }
        void close();
        // Reads every notice queued so far.
        Look look();

    private:
        Look classify(const char *events, long size) const;
        int m_wait = -1;    // epoll: the two below
        int m_notices = -1; // inotify
        int m_mounts = -1;  // /proc/self/mounts, ready with a priority event on a mount or unmount
        int m_fileWatch = -1;
        std::vector<std::pair<int, QByteArray>> m_folderWatches; // each folder's watch and the entry that leads on
    };

    // Quiet, or what the notices said; after a notice the path is watched anew, and the notices
    // the old watch took meanwhile are read too, so that a write is never lost between them.
    Look lookAgain();

    const QByteArray m_path;
    mutable std::mutex m_mutex; // guards what follows
    State m_state = State::FullCheckOnly;
    Watches m_watches;
};
