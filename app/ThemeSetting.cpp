/*
 * Keeps one theme entry in an INI file through QSettings. Both read and write first check that the
 * path holds a regular file of limited size, and write also checks that the present content looks
 * like settings before QSettings may rewrite it.
 */
#include "app/ThemeSetting.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace ThemeSetting {

namespace {

// QSettings takes the part before the slash as the section, so the file holds asd under [cdesk].
const QString Key = QStringLiteral("cdesk/asd");

// A regular file (a link is followed) small enough to be a settings file.
bool isSaneFile(const QFileInfo &info)
{
    return info.isFile() && info.size() <= MaxFileSize;
}

} // namespace

QString file()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Orlavi/cpanel.ini");
}

QString read(const QString &file)
{
    if (!isSaneFile(QFileInfo(file)))
        return QString();
    const QSettings settings(file, QSettings::IniFormat);
    return settings.value(Key).toString();
}

bool readsAsSettings(const QByteArray &bytes)
{
    for (QByteArray line : bytes.split('\n')) {
        // Trimming also drops the carriage return of a CRLF line, which would otherwise hide a
        // closing bracket.
        line = line.trimmed();
        // A single = anywhere is enough for an entry, so "asd=3" passes while "bonjour" makes the
        // whole text fail; an empty file passes.
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#') || line.contains('='))
            continue;
        if (line.startsWith('[') && line.endsWith(']'))
            continue;
        return false;
    }
    return true;
}

WriteResult write(const QString &file, int number)
{
    const QFileInfo info(file);
    if (info.exists()) {
        if (!isSaneFile(info))
            return WriteResult::Failed;
        // Through a link too: what the player keeps there is read before anything is written.
        QFile current(file);
        if (!current.open(QIODevice::ReadOnly))
            return WriteResult::Failed;
        // The read is bounded as well, in case the file has grown since its size was checked.
        if (!readsAsSettings(current.read(MaxFileSize + 1)))
            return WriteResult::NotSettings;
    }
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(Key, QString::number(number));
    // setValue only changes the value in memory; sync writes it out, so the status tells of the
    // write only after this call.
    settings.sync();
    return settings.status() == QSettings::NoError ? WriteResult::Written : WriteResult::Failed;
}

} // namespace ThemeSetting
