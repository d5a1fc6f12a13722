#pragma once

#include "extras/Launcher.h"

#include <QSet>
#include <QStringList>

// A launcher that opens nothing: it records each call as one line ("openUrl <address>" or
// "<program> <argument> ...") and answers as told (every call succeeds unless refused).
class RecordingLauncher final : public Launcher
{
public:
    bool openUrl(const QString &address) override
    {
        calls << QStringLiteral("openUrl ") + address;
        return !refused.contains(QStringLiteral("openUrl"));
    }
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        calls << (QStringList{program} + arguments).join(QLatin1Char(' '));
        return !refused.contains(program);
    }

    QStringList calls;
    // "openUrl" or a program name: those calls fail.
    QSet<QString> refused;
};
