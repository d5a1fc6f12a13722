#pragma once

#include <QStringList>

// Everything that hands an address to the desktop or starts another program goes through
// this interface, so that tests can record the calls instead of opening anything.
// Nothing is ever run through a shell: a program gets its arguments as they are.
class Launcher
{
public:
    virtual ~Launcher() = default;

    // Asks the desktop to open the address with its default handler; false when it cannot.
    virtual bool openUrl(const QString &address) = 0;

    // Starts the program, found by name on the PATH, with these arguments and does not wait
    // for it; false when it cannot be started.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
};

// The real desktop: QDesktopServices for addresses, QProcess for programs.
class DesktopLauncher final : public Launcher
{
public:
    bool openUrl(const QString &address) override;
    bool startDetached(const QString &program, const QStringList &arguments) override;
};
