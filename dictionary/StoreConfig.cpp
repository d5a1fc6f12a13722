#include "dictionary/StoreConfig.h"

#include "dictionary/SecretBytes.h"
#include "dictionary/StorePasswordSetting.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>

StoreConfig StoreConfig::inDirectory(const QString &directory)
{
    return StoreConfig{QDir(directory).filePath(fileName()), configuredPassword()};
}

StoreConfig StoreConfig::located(const QString &explicitPath, const QString &programDirectory)
{
    if (!explicitPath.isEmpty())
        return StoreConfig{explicitPath, configuredPassword()};
    const QString own = userDictionaryPath();
    // Only a name that is surely free gives way to the shipped dictionary. Anything standing
    // there counts, a broken link and an unreadable file included, and so does a folder on the
    // way that cannot be searched (the file may be behind it): opening then names that file.
    struct stat info {};
    if (::lstat(QFile::encodeName(own).constData(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR))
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
    // From here on the process holds the password as text (and soon the engine's keys).
    SecretBytes::keepProcessOutOfCoreDumps();
    const QByteArray fromEnvironment = qgetenv("ORLAVI_DB_PASSWORD");
    if (!fromEnvironment.isEmpty())
        return QString::fromUtf8(fromEnvironment);
    // Unmasked once: every store configuration of the process then shares this one copy.
    static const QString built = [] {
        static const unsigned char masked[] = {ORLAVI_DB_PASSWORD_MASKED};
        // Volatile: unmasked here, at run time, never by the compiler into the program.
        static const volatile unsigned char mask[] = {ORLAVI_DB_PASSWORD_MASK};
        QString password(qsizetype(sizeof masked), Qt::Uninitialized);
        for (std::size_t i = 0; i < sizeof masked; ++i)
            password[qsizetype(i)] = QChar(char16_t(masked[i] ^ mask[i]));
        return password;
    }();
    return built;
}
