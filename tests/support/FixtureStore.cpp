/*
 * Writes a dictionary into a temporary folder through the builder, and gives the configurations to
 * open it or the one in the build folder. The folder belongs to the FixtureStore, so the file
 * lasts no longer than that object.
 */
#include "tests/support/FixtureStore.h"

#include "tools/StoreBuilder.h"

#include <QDir>
#include <QtTest>

FixtureStore::FixtureStore(const QStringList &words)
{
    const StoreBuilder::WordList list = StoreBuilder::readWordList(words.join(QLatin1Char('\n')).toUtf8());
    StoreBuilder::writeStore(list, path(), StoreConfig::configuredPassword());
}

StoreConfig FixtureStore::config() const
{
    return StoreConfig{path(), StoreConfig::configuredPassword()};
}

QString FixtureStore::path() const
{
    return QDir(m_dir.path()).filePath(StoreConfig::fileName());
}

// Without the environment variable, this is the parent of the running program's folder, which
// needs an application object to exist first.
static QString buildDir()
{
    const QByteArray dir = qgetenv("ORLAVI_BUILD_DIR");
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/..") : QString::fromLocal8Bit(dir);
}

StoreConfig realDictionary()
{
    return StoreConfig::inDirectory(buildDir());
}

QString buildProgram(const QString &name)
{
    return QDir(buildDir()).filePath(name);
}
