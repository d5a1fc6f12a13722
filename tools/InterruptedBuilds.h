#pragma once

#include <QString>
#include <QStringList>

// The temporary store of a build (<destination>.partiel-<pid>, and the files SQLite adds beside
// it) must not outlive the build: removed when the build is interrupted, and, when the build was
// killed outright, by the next build of the same destination.
namespace StoreBuilder {

// Removes the files <destination>.partiel-<pid>... whose process no longer exists; the files of
// a build still running (this one or another) are left alone. Returns the names removed.
QStringList removeLeftovers(const QString &destination);

// While alive, SIGINT, SIGTERM and SIGHUP first remove the temporary store of this process and
// its companions, then end the process as the signal would have.
class InterruptCleanup
{
public:
    explicit InterruptCleanup(const QString &temporary);
    ~InterruptCleanup();
    InterruptCleanup(const InterruptCleanup &) = delete;
    InterruptCleanup &operator=(const InterruptCleanup &) = delete;
};

} // namespace StoreBuilder
