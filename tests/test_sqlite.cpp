/*
 * Exercises the SQLite wrapper against real database files: rows read by stepping, failures turned
 * into exceptions, and transactions undone unless committed. Each test works in its own temporary
 * folder, so no state passes from one to another. The folder is declared before the connection
 * because locals are destroyed in reverse order, and the connection must go before its file is
 * removed.
 */
#include "dictionary/Sqlite.h"

#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

namespace {

Sqlite::Connection openFresh(const QTemporaryDir &dir)
{
    return Sqlite::Connection::open(QFile::encodeName(dir.filePath(QStringLiteral("essai.db"))),
                                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

// Needs a table named t. count(*) gives one row even for an empty table, so -1 can't be mistaken
// for a real count.
qint64 rowCount(Sqlite::Connection &db)
{
    Sqlite::Statement count = db.prepare("SELECT count(*) FROM t");
    if (!count.step())
        return -1;
    return count.integer(0);
}

} // namespace

class TestSqlite : public QObject
{
    Q_OBJECT

private slots:
    void stepReadsEveryRowThenEnds()
    {
        QTemporaryDir dir;
        Sqlite::Connection db = openFresh(dir);
        db.exec("CREATE TABLE t(k TEXT PRIMARY KEY); INSERT INTO t VALUES ('A'), ('B')");
        Sqlite::Statement s = db.prepare("SELECT k FROM t ORDER BY k");
        QStringList seen;
        while (s.step())
            seen.append(s.text(0));
        QCOMPARE(seen, (QStringList{"A", "B"}));
    }

    // A failed step is never taken for the end of the answer.
    void failuresThrowWithTheEngineCode_data()
    {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<int>("primary");
        QTest::newRow("constraint") << QByteArray("INSERT INTO t VALUES ('A')") << SQLITE_CONSTRAINT;
        QTest::newRow("unknown table") << QByteArray("SELECT * FROM absent") << SQLITE_ERROR;
    }
    void failuresThrowWithTheEngineCode()
    {
        QFETCH(QByteArray, sql);
        QFETCH(int, primary);
        QTemporaryDir dir;
        Sqlite::Connection db = openFresh(dir);
        db.exec("CREATE TABLE t(k TEXT PRIMARY KEY); INSERT INTO t VALUES ('A')");
        try {
            // The view copies nothing, so sql must outlive the call. The unknown table and the
            // repeated key may fail at different steps, and the try covers both prepare and run.
            Sqlite::Statement s = db.prepare(std::string_view(sql.constData(), size_t(sql.size())));
            s.run();
            QFAIL("no error thrown");
        } catch (const Sqlite::Error &error) {
            // SQLite's extended code for a repeated primary key is 1555; its low byte, 19, is
            // SQLITE_CONSTRAINT.
            QCOMPARE(error.primary(), primary);
        }
    }

    void openRefusedThrows()
    {
        QTemporaryDir dir;
        // SQLite creates no missing folders, so this path can't be opened.
        QVERIFY_THROWS_EXCEPTION(Sqlite::Error, Sqlite::Connection::open(QFile::encodeName(dir.filePath("absent/x.db")),
                                                                         SQLITE_OPEN_READONLY));
    }

    void transactionRollsBackUnlessCommitted()
    {
        QTemporaryDir dir;
        Sqlite::Connection db = openFresh(dir);
        db.exec("CREATE TABLE t(k TEXT PRIMARY KEY)");
        try {
            // Declared inside the try so that unwinding destroys it, and rolls back, before the
            // rows are counted.
            Sqlite::Transaction transaction(db, Sqlite::Transaction::Kind::Immediate);
            db.prepare("INSERT INTO t VALUES (?)").bind(1, QStringLiteral("A")).run();
            db.prepare("INSERT INTO t VALUES (?)").bind(1, QStringLiteral("A")).run(); // the key again
            transaction.commit();
            QFAIL("no error thrown");
        } catch (const Sqlite::Error &) {
        }
        // The first insert had succeeded; without the rollback this would be 1.
        QCOMPARE(rowCount(db), 0);
        {
            // The same connection must accept a new transaction after the rollback.
            Sqlite::Transaction transaction(db);
            db.prepare("INSERT INTO t VALUES (?)").bind(1, qint64(7)).run();
            transaction.commit();
        }
        QCOMPARE(rowCount(db), 1);
    }
};

QTEST_GUILESS_MAIN(TestSqlite)
#include "test_sqlite.moc"
