#include "tests/support/BadStores.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>
#include <sqlite3.h>

namespace BadStores {

namespace {

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

void exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    QVERIFY2(rc == SQLITE_OK, error ? error : sql);
    sqlite3_free(error);
}

// Opens the file read-write, with the store's key when `password` is given.
sqlite3 *openForWriting(const QString &path, const QString &password)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (!password.isEmpty()) {
        const QByteArray secret = password.toUtf8();
        sqlite3_key(db, secret.constData(), int(secret.size()));
        sqlite3_exec(db, "PRAGMA cipher_page_size = 4096;", nullptr, nullptr, nullptr);
    }
    return db;
}

} // namespace

QString otherPassword()
{
    return QStringLiteral("ZZZZ9999ZZZZ");
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray checksum(const QString &path)
{
    return QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha256).toHex();
}

void addRows()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("failsAtOpen");
    QTest::addColumn<QString>("message");
    const QString introuvable = QStringLiteral("Le dictionnaire est introuvable : ");
    const QString endommage = QStringLiteral("Le dictionnaire est endommagé (fichier tronqué ou abîmé) : ");
    const QString refuse = QStringLiteral("Le dictionnaire refuse le mot de passe, ou ce fichier n'est pas un dictionnaire d'Orlavi : ");
    auto row = [](const char *name, Damage d, qint64 size, bool atOpen, const QString &message) {
        QTest::newRow(name) << int(d) << size << atOpen << message;
    };
    row("missing", Damage::Missing, 0, true, introuvable);
    row("empty", Damage::Empty, 0, true, QStringLiteral("Le dictionnaire est vide : "));
    row("cut to 10 bytes", Damage::Truncated, 10, true, endommage);
    row("cut inside the first page", Damage::Truncated, 1000, true, endommage);
    row("cut to the first page", Damage::Truncated, PageSize, true, endommage);
    row("cut to two pages", Damage::Truncated, 2 * PageSize, true, endommage);
    row("cut to 100 pages", Damage::Truncated, 100 * PageSize, true, endommage);
    row("cut in the middle of a page", Damage::Truncated, 200 * PageSize + 1234, true, endommage);
    row("last page missing", Damage::Truncated, -PageSize, true, endommage);
    row("last byte missing", Damage::Truncated, -1, true, endommage);
    row("random bytes, whole pages", Damage::RandomBytes, 4 * PageSize, true, refuse);
    row("random bytes, odd size", Damage::RandomBytes, 5000, true, endommage);
    row("plain unencrypted database", Damage::PlainSqlite, 0, true,
        QStringLiteral("Ce fichier n'est pas un dictionnaire protégé d'Orlavi : "));
    row("wrong password", Damage::WrongPassword, 0, true, refuse);
    row("first page damaged", Damage::FirstPageFlipped, 0, true, refuse);
    row("every page but the first damaged", Damage::EveryPageFlipped, 0, false, endommage);
    row("table tab5 missing", Damage::TableMissing, 0, false,
        QStringLiteral("Le dictionnaire est incomplet (la table tab5 manque) : "));
}

StoreConfig make(Damage damage, qint64 size, const QByteArray &realStore, const QString &directory, const QString &name)
{
    QString fileName = name;
    fileName.replace(QLatin1Char(' '), QLatin1Char('_')).replace(QLatin1Char(','), QLatin1Char('_'));
    const QString path = QDir(directory).filePath(fileName + QStringLiteral(".db"));
    QFile::remove(path);
    StoreConfig config{path, StoreConfig::configuredPassword()};
    switch (damage) {
    case Damage::Missing:
        break;
    case Damage::Empty:
        writeAll(path, QByteArray());
        break;
    case Damage::Truncated:
        writeAll(path, realStore.left(size >= 0 ? size : realStore.size() + size));
        break;
    case Damage::RandomBytes: {
        QByteArray bytes(size, '\0');
        QRandomGenerator generator(20261220);
        for (char &b : bytes)
            b = char(generator.bounded(256));
        writeAll(path, bytes);
        break;
    }
    case Damage::PlainSqlite: {
        sqlite3 *db = openForWriting(path, QString());
        for (int length = 2; length <= 9; ++length)
            exec(db, QStringLiteral("CREATE TABLE tab%1 (mots TEXT); INSERT INTO tab%1 VALUES ('%2');")
                         .arg(length).arg(QString(length, QLatin1Char('A'))).toUtf8().constData());
        sqlite3_close(db);
        break;
    }
    case Damage::WrongPassword:
        writeAll(path, realStore);
        config.password = otherPassword();
        break;
    case Damage::TableMissing: {
        writeAll(path, realStore);
        sqlite3 *db = openForWriting(path, config.password);
        exec(db, "DROP TABLE tab5;");
        sqlite3_close(db);
        break;
    }
    case Damage::EveryPageFlipped:
    case Damage::FirstPageFlipped: {
        QByteArray bytes = realStore;
        for (qsizetype page = damage == Damage::FirstPageFlipped ? 0 : 1; page * PageSize < bytes.size(); ++page) {
            bytes[page * PageSize + 100] = char(bytes[page * PageSize + 100] ^ 0x01);
            if (damage == Damage::FirstPageFlipped)
                break;
        }
        writeAll(path, bytes);
        break;
    }
    }
    return config;
}

} // namespace BadStores
