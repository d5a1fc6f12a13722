#include "dictionary/StoreConfig.h"

#include "dictionary/StorePasswordSetting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

StoreConfig StoreConfig::inDirectory(const QString &directory)
{
    return StoreConfig{QDir(directory).filePath(fileName()), configuredPassword()};
}

StoreConfig StoreConfig::located(const QString &explicitPath, const QString &programDirectory)
{
    if (!explicitPath.isEmpty())
        return StoreConfig{explicitPath, configuredPassword()};
    const QString own = userDictionaryPath();
    // A broken link or an unreadable file still counts: opening it then names that file.
    if (QFileInfo(own).exists() || QFileInfo(own).isSymLink())
        return StoreConfig{own, configuredPassword()};
    return inDirectory(programDirectory);
}

QString StoreConfig::userDictionaryPath()
{
    QString dataHome = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        dataHome = QDir::home().filePath(QStringLiteral(".local/share"));
    return QDir(dataHome).filePath(QStringLiteral("Orlavi/") + fileName());
}

QString StoreConfig::configuredPassword()
{
    const QByteArray fromEnvironment = qgetenv("ORLAVI_DB_PASSWORD");
    if (!fromEnvironment.isEmpty())
        return QString::fromUtf8(fromEnvironment);
    return QStringLiteral(ORLAVI_DB_PASSWORD_DEFAULT);
}
