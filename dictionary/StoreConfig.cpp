#include "StoreConfig.h"

#include "StorePasswordSetting.h"

#include <QDir>

StoreConfig StoreConfig::inDirectory(const QString &directory)
{
    return StoreConfig{QDir(directory).filePath(fileName()), configuredPassword()};
}

QString StoreConfig::configuredPassword()
{
    const QByteArray fromEnvironment = qgetenv("ORLAVI_DB_PASSWORD");
    if (!fromEnvironment.isEmpty())
        return QString::fromUtf8(fromEnvironment);
    return QStringLiteral(ORLAVI_DB_PASSWORD_DEFAULT);
}
