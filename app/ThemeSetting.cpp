#include "app/ThemeSetting.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace ThemeSetting {

namespace {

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

bool write(const QString &file, int number)
{
    const QFileInfo info(file);
    if (info.exists() && !isSaneFile(info))
        return false;
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(Key, QString::number(number));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace ThemeSetting
