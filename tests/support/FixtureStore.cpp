#include "tests/support/FixtureStore.h"

#include "dictionary/Sqlite.h"
#include "dictionary/StoreKey.h"
#include "dictionary/WordLengths.h"
#include "tools/StoreBuilder.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <sqlite3.h>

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

RowsStore::RowsStore(int length, const QList<QByteArray> &rows)
{
    Sqlite::Connection db = Sqlite::Connection::open(QFile::encodeName(config().path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (StoreKey::keyNewStore(db.handle(), StoreConfig::configuredPassword()) != SQLITE_OK)
        qFatal("the store of rows cannot be keyed");
    for (const int n : WordLengths::all())
        db.exec(QByteArray("CREATE TABLE tab" + QByteArray::number(n) + " (mots TEXT)").constData());
    const QByteArray insert = "INSERT INTO tab" + QByteArray::number(length) + " VALUES (?)";
    for (const QByteArray &row : rows)
        db.prepare(insert.constData()).bind(1, QString::fromUtf8(row)).run();
}

StoreConfig RowsStore::config() const
{
    return StoreConfig{QDir(m_dir.path()).filePath(StoreConfig::fileName()), StoreConfig::configuredPassword()};
}

StoreConfig RowsStore::byEngine() const
{
    StoreConfig engine = config();
    engine.answerFromMemory = false;
    return engine;
}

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
