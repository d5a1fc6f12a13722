/*
 * Produces damaged copies of a real dictionary store, one per way of being damaged, together with
 * the data-driven test rows that say how each copy must be refused. A test function calls addRows
 * for the columns and rows, then passes a row's damage and size to make, which writes the file and
 * returns the configuration to open it with. Damage is done either on the raw bytes or by running
 * SQL on a keyed copy. The real store's bytes come in as a parameter and are never altered, so
 * each row starts from the same intact content.
 */
#include "tests/support/BadStores.h"

#include "dictionary/WordLengths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>
#include <sqlite3.h>

namespace BadStores {

namespace {

// A failed check marks the running test as failed but returns only from this helper, so make still
// carries on and returns its configuration. Empty bytes are valid input: opening alone creates the
// file, and 0 bytes written equals a size of 0. The file is closed when f goes out of scope,
// before anyone opens the store.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Runs all the statements of a semicolon-separated text in order and stops at the first that
// fails, so a later statement can rely on the earlier ones. As in writeAll, a failure leaves only
// this function, and the caller still closes its connection.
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
    // The create flag matters for the plain database, whose file make has just removed; the other
    // callers open a copy already written.
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (!password.isEmpty()) {
        const QByteArray secret = password.toUtf8();
        // The key has to be given before anything reads the file, and the page size after the key
        // but still before the first read. Setting the key does not test it: a wrong one shows
        // only when a later statement reads a page.
        sqlite3_key(db, secret.constData(), int(secret.size()));
        sqlite3_exec(db, "PRAGMA cipher_page_size = 4096;", nullptr, nullptr, nullptr);
    }
    return db;
}

// The change that makes the real store hostile; each keeps tab5 answering a query (or trying to).
const char *hostileChange(Damage damage)
{
    // Dropping tab5 also drops its indexes, so those changes need no DROP INDEX. The index cases
    // do name tab5_mots, so the real store must hold an index of that name or the change fails in
    // exec.
    switch (damage) {
    case Damage::View:
        return "DROP TABLE tab5; CREATE VIEW tab5 AS SELECT mots FROM tab6;";
    case Damage::RecursiveView:
        // The recursion has no end condition: CHIEN, CHIENA, CHIENAA and so on, so reading the
        // view to its end would never finish.
        return "DROP TABLE tab5; CREATE VIEW tab5(mots) AS WITH RECURSIVE r(mots) AS "
               "(SELECT 'CHIEN' UNION ALL SELECT mots || 'A' FROM r) SELECT mots FROM r;";
    case Damage::DisguisedView:
        // Only the listing columns of the schema row are rewritten. Its sql text still says CREATE
        // VIEW tab5, so a check that trusts the type or name column sees an ordinary table called
        // autre.
        return "DROP TABLE tab5; CREATE VIEW tab5 AS SELECT mots FROM tab6; PRAGMA writable_schema = 1; "
               "UPDATE sqlite_master SET type = 'table', name = 'autre', tbl_name = 'autre', rootpage = 2 WHERE name = 'tab5'; "
               "PRAGMA writable_schema = 0;";
    case Damage::VirtualTable:
        return "DROP TABLE tab5; CREATE VIRTUAL TABLE tab5 USING fts4(mots); INSERT INTO tab5 VALUES ('CHIEN');";
    case Damage::Trigger:
        return "CREATE TRIGGER tab5_guard BEFORE DELETE ON tab5 BEGIN SELECT 1; END;";
    case Damage::WrongColumn:
        return "DROP TABLE tab5; CREATE TABLE tab5 (mot TEXT); INSERT INTO tab5 VALUES ('CHIEN');";
    case Damage::SecondColumn:
        return "DROP TABLE tab5; CREATE TABLE tab5 (mots TEXT, sens TEXT); INSERT INTO tab5 VALUES ('CHIEN', 'animal');";
    case Damage::ColumnNotText:
        return "DROP TABLE tab5; CREATE TABLE tab5 (mots BLOB); INSERT INTO tab5 VALUES (CAST('CHIEN' AS BLOB));";
    case Damage::BlobRow:
        // Text affinity does not convert blobs, so the value stays a blob in a TEXT column. Rowid
        // -1 puts the row ahead of those with positive rowids when the table is read in rowid
        // order.
        return "INSERT INTO tab5 (rowid, mots) VALUES (-1, randomblob(100000));";
    case Damage::LongTextRow:
        // 5000 zero bytes give 10000 hex digits, all 0, which become 10000 letters A: real text,
        // but far over 9 characters.
        return "INSERT INTO tab5 (rowid, mots) VALUES (-1, replace(hex(zeroblob(5000)), '0', 'A'));";
    case Damage::NullRow:
        return "INSERT INTO tab5 (rowid, mots) VALUES (-1, NULL);";
    case Damage::UnknownCollation:
        // Only the declaration in the schema changes; the stored rows and the index stay as they
        // were.
        return "PRAGMA writable_schema = 1; UPDATE sqlite_master SET sql = 'CREATE TABLE tab5 (mots TEXT COLLATE INCONNUE)' "
               "WHERE name = 'tab5'; PRAGMA writable_schema = 0;";
    case Damage::IndexOnExpression:
        return "DROP INDEX tab5_mots; CREATE INDEX tab5_mots ON tab5(upper(mots));";
    case Damage::IndexOtherName:
        return "DROP INDEX tab5_mots; CREATE INDEX mots5 ON tab5(mots);";
    case Damage::IndexOtherTable:
        return "DROP INDEX tab5_mots; CREATE INDEX tab5_mots ON tab6(mots);";
    case Damage::IndexWithCollation:
        return "DROP INDEX tab5_mots; CREATE INDEX tab5_mots ON tab5(mots COLLATE NOCASE);";
    case Damage::PartialIndex:
        // Words up to M are left out of this index, CHIEN among them, so an answer drawn from it
        // alone would miss them.
        return "DROP INDEX tab5_mots; CREATE INDEX tab5_mots ON tab5(mots) WHERE mots > 'M';";
    default:
        return "";
    }
}

} // namespace

// Must differ from the configured password, or the wrong-password row would open normally.
QString otherPassword()
{
    return QStringLiteral("ZZZZ9999ZZZZ");
}

// A file that cannot be opened gives the same empty result as an empty file, so checksum cannot
// tell the two apart either.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray checksum(const QString &path)
{
    return QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha256).toHex();
}

// The columns must be declared before the first row, and the lambda streams its values in the same
// order and types: the damage as an int, the size as a qint64.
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
    // For a truncation, size is the number of bytes kept, or, when negative, the number taken off
    // the end. The real store must be longer than the largest cut, 200 pages and 1234 bytes, or
    // that row would copy it whole.
    row("cut to 10 bytes", Damage::Truncated, 10, true, endommage);
    row("cut inside the first page", Damage::Truncated, 1000, true, endommage);
    row("cut to the first page", Damage::Truncated, PageSize, true, endommage);
    row("cut to two pages", Damage::Truncated, 2 * PageSize, true, endommage);
    row("cut to 100 pages", Damage::Truncated, 100 * PageSize, true, endommage);
    row("cut in the middle of a page", Damage::Truncated, 200 * PageSize + 1234, true, endommage);
    row("last page missing", Damage::Truncated, -PageSize, true, endommage);
    row("last byte missing", Damage::Truncated, -1, true, endommage);
    // The same kind of content is expected to give two messages: whole pages pass for a store with
    // another key, while 5000 bytes, not a multiple of 4096, count as a cut file.
    row("random bytes, whole pages", Damage::RandomBytes, 4 * PageSize, true, refuse);
    row("random bytes, odd size", Damage::RandomBytes, 5000, true, endommage);
    row("plain unencrypted database", Damage::PlainSqlite, 0, true,
        QStringLiteral("Ce fichier n'est pas un dictionnaire protégé d'Orlavi : "));
    row("wrong password", Damage::WrongPassword, 0, true, refuse);
    row("first page damaged", Damage::FirstPageFlipped, 0, true, refuse);
    row("every page but the first damaged", Damage::EveryPageFlipped, 0, false, endommage);
    row("table tab5 missing", Damage::TableMissing, 0, false,
        QStringLiteral("Le dictionnaire est incomplet (la table tab5 manque) : "));
    const QString shape = QStringLiteral("Ce fichier n'a pas la forme d'un dictionnaire d'Orlavi ");
    row("tab5 a view", Damage::View, 0, true, shape + QStringLiteral("(tab5 est une vue, non une table) : "));
    row("tab5 a recursive view", Damage::RecursiveView, 0, true, shape + QStringLiteral("(tab5 est une vue, non une table) : "));
    row("tab5 a view listed as another table", Damage::DisguisedView, 0, true, shape + QStringLiteral("(tab5 est une vue, non une table) : "));
    row("tab5 a virtual table", Damage::VirtualTable, 0, true, shape + QStringLiteral("(tab5 est une table virtuelle) : "));
    row("a trigger", Damage::Trigger, 0, true, shape + QStringLiteral("(il contient un déclencheur) : "));
    const QString column = shape + QStringLiteral("(la table tab5 doit avoir pour seule colonne la colonne de texte mots) : ");
    row("tab5 with a wrong column", Damage::WrongColumn, 0, false, column);
    row("tab5 with a second column", Damage::SecondColumn, 0, false, column);
    row("tab5 with a blob column", Damage::ColumnNotText, 0, false, column);
    const QString notAWord = QStringLiteral("Le dictionnaire contient une ligne qui n'est pas un mot ");
    row("a blob row", Damage::BlobRow, 0, false, notAWord + QStringLiteral("(table tab5 : une valeur qui n'est pas du texte) : "));
    row("a null row", Damage::NullRow, 0, false, notAWord + QStringLiteral("(table tab5 : une valeur qui n'est pas du texte) : "));
    row("a long text row", Damage::LongTextRow, 0, false, notAWord + QStringLiteral("(table tab5 : un texte de plus de 9 caractères) : "));
    row("tab5 compared by an unknown collation", Damage::UnknownCollation, 0, true,
        shape + QStringLiteral("(la table tab5 compare ses mots selon un classement qui lui est propre) : "));
    const QString index = shape + QStringLiteral("(il contient un index autre que ceux des mots) : ");
    row("an index on an expression", Damage::IndexOnExpression, 0, true, index);
    row("the index of the words under another name", Damage::IndexOtherName, 0, true, index);
    row("an index named for tab5 on tab6", Damage::IndexOtherTable, 0, true, index);
    row("an index with its own collation", Damage::IndexWithCollation, 0, true, index);
    row("a partial index", Damage::PartialIndex, 0, true, index);
}

// The three damages excluded here add one bad row and leave tab5's own words and index in place.
// Any other value gives true, including one added to the enumeration later.
bool wordCheckMeets(Damage damage)
{
    return damage != Damage::BlobRow && damage != Damage::NullRow && damage != Damage::LongTextRow;
}

StoreConfig make(Damage damage, qint64 size, const QByteArray &realStore, const QString &directory, const QString &name)
{
    // Row names serve as file names: "random bytes, odd size" becomes random_bytes__odd_size.db.
    // Two names differing only in spaces and commas would share a file.
    QString fileName = name;
    fileName.replace(QLatin1Char(' '), QLatin1Char('_')).replace(QLatin1Char(','), QLatin1Char('_'));
    const QString path = QDir(directory).filePath(fileName + QStringLiteral(".db"));
    // The missing case relies on this removal, and so does the plain database, whose CREATE TABLE
    // would fail on tables left from an earlier run.
    QFile::remove(path);
    StoreConfig config{path, StoreConfig::configuredPassword()};
    switch (damage) {
    case Damage::Missing:
        break;
    case Damage::Empty:
        writeAll(path, QByteArray());
        break;
    case Damage::Truncated:
        // A size of -1 keeps all but the last byte, and -PageSize all but the last page.
        writeAll(path, realStore.left(size >= 0 ? size : realStore.size() + size));
        break;
    case Damage::RandomBytes: {
        QByteArray bytes(size, '\0');
        // The fixed seed gives the same bytes on every run, so a failure can be repeated.
        QRandomGenerator generator(20261220);
        for (char &b : bytes)
            b = char(generator.bounded(256));
        writeAll(path, bytes);
        break;
    }
    case Damage::PlainSqlite: {
        // An empty password skips the key, which leaves the file unencrypted. Each table gets one
        // word of its own length, such as AAAAA in tab5.
        sqlite3 *db = openForWriting(path, QString());
        for (int length : WordLengths::all())
            exec(db, QStringLiteral("CREATE TABLE tab%1 (mots TEXT); INSERT INTO tab%1 VALUES ('%2');")
                         .arg(length).arg(QString(length, QLatin1Char('A'))).toUtf8().constData());
        sqlite3_close(db);
        break;
    }
    case Damage::WrongPassword:
        // The file is an intact copy; only the returned configuration is wrong.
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
    case Damage::View:
    case Damage::RecursiveView:
    case Damage::DisguisedView:
    case Damage::VirtualTable:
    case Damage::Trigger:
    case Damage::WrongColumn:
    case Damage::SecondColumn:
    case Damage::ColumnNotText:
    case Damage::BlobRow:
    case Damage::LongTextRow:
    case Damage::NullRow:
    case Damage::UnknownCollation:
    case Damage::IndexOnExpression:
    case Damage::IndexOtherName:
    case Damage::IndexOtherTable:
    case Damage::IndexWithCollation:
    case Damage::PartialIndex: {
        // The SQL runs under the configured password, so the real store must have been encrypted
        // with it.
        writeAll(path, realStore);
        sqlite3 *db = openForWriting(path, config.password);
        exec(db, hostileChange(damage));
        sqlite3_close(db);
        break;
    }
    case Damage::EveryPageFlipped:
    case Damage::FirstPageFlipped: {
        QByteArray bytes = realStore;
        // Page 0 alone, or every page from 1 on. Flipping one bit always changes the byte, and
        // offset 100 lies past the 16-byte salt that opens an encrypted file. With 4096-byte
        // pages, page 1 is changed at byte 4196. The loop tests only where a page starts, so the
        // store must be made of whole pages.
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
