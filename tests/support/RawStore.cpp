/*
 * Writes a keyed store directly through SQLite, one table per word length, and can switch a
 * configuration to answers read by the engine.
 */
#include "tests/support/RawStore.h"

#include "dictionary/Sqlite.h"
#include "dictionary/StoreKey.h"
#include "dictionary/WordLengths.h"

#include <QFile>
#include <QtTest>
#include <sqlite3.h>

StoreConfig writeRawStore(const QString &path, const QMap<int, QStringList> &rowsByTable)
{
    Sqlite::Connection db = Sqlite::Connection::open(QFile::encodeName(path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The key is set before the first table is created, so that no page is written without it.
    if (StoreKey::keyNewStore(db.handle(), StoreConfig::configuredPassword()) != SQLITE_OK)
        qFatal("the raw store cannot be keyed");
    for (int length : WordLengths::all()) {
        const std::string table = "tab" + std::to_string(length);
        db.exec(("CREATE TABLE " + table + " (mots TEXT)").c_str());
        // A length without rows gives an empty list and so an empty table. Binding the text keeps
        // quotes in a row from being read as SQL.
        for (const QString &row : rowsByTable.value(length))
            db.prepare("INSERT INTO " + table + " VALUES (?)").bind(1, row).run();
    }
    return StoreConfig{path, StoreConfig::configuredPassword()};
}

StoreConfig answeredByEngine(StoreConfig config)
{
    config.answerFromMemory = false;
    return config;
}
