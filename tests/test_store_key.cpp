// The store key: the derivation agrees with the crypto library's and with the engine's own, a
// key known ahead of time serves only its own password and salt, and neither the password nor
// the shipped dictionary's key is in plain sight in a built program.
#include "dictionary/StoreConfig.h"
#include "dictionary/StoreError.h"
#include "dictionary/StoreKey.h"
#include "dictionary/WordStore.h"
#include "tests/support/FixtureStore.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>
#include <openssl/evp.h>
#include <sqlite3.h>

namespace {

QByteArray saltOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(StoreKey::SaltSize) : QByteArray();
}

QByteArray bytesOf(const SecretBytes &secret)
{
    return QByteArray(secret.chars(), qsizetype(secret.size()));
}

// Opens the store with the password as the engine's passphrase: the engine derives the key
// itself, as any other reader of the file would. The number of tables, or -1 when refused.
int tablesThroughTheEngine(const QString &path, const QString &password)
{
    sqlite3 *db = nullptr;
    const QByteArray native = QFile::encodeName(path);
    int tables = -1;
    if (sqlite3_open_v2(native.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        const QByteArray secret = password.toUtf8();
        sqlite3_key(db, secret.constData(), int(secret.size()));
        sqlite3_exec(db, StoreKey::PageSizePragma, nullptr, nullptr, nullptr);
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            tables = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return tables;
}

// Whether the store opens and answers through the program's own access.
QString openFailure(const StoreConfig &config)
{
    try {
        WordStore store(config);
        store.open();
        QString word;
        store.query(QStringLiteral("Select mots FROM tab2 WHERE mots like '%'")).next(word);
        return QString();
    } catch (const StoreError &error) {
        return error.message();
    }
}

QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes;
    for (QChar c : text) {
        const char low = char(c.unicode() & 0xff);
        const char high = char(c.unicode() >> 8);
        bytes += bigEndian ? QByteArray{&high, 1} + low : QByteArray{&low, 1} + high;
    }
    return bytes;
}

} // namespace

class TestStoreKey : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { StoreKey::setKnownKey(nullptr); }

    void derivationMatchesTheCryptoLibrary_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("expected"); // hex; empty when only the crypto library's result is known
        // The published test vectors of PBKDF2-HMAC-SHA1.
        QTest::newRow("one round") << "password" << QByteArray("salt") << 1 << 20 << QByteArray("0c60c80f961f0e71f3a9b524af6012062fe037a6");
        QTest::newRow("4096 rounds")
            << "password" << QByteArray("salt") << 4096 << 20 << QByteArray("4b007901b765489abead49d926f721d065a429c1");
        QTest::newRow("long password and salt, 25 bytes")
            << "passwordPASSWORDpassword" << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096 << 25
            << QByteArray("3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
        QTest::newRow("zero bytes inside") << QString::fromLatin1("pass\0word", 9) << QByteArray("sa\0lt", 5) << 4096 << 16
                                           << QByteArray("56fa6aa75548099dcc37d7f03425e0c3");
        // As the stores use it: a 12-character password, a 16-byte salt, 64000 rounds, 32 bytes.
        QTest::newRow("store key") << StoreConfig::configuredPassword() << QByteArray::fromHex("00ff10e0a55a0102030405060708090a")
                                   << StoreKey::Iterations << StoreKey::KeySize << QByteArray();
        QTest::newRow("accented password") << QStringLiteral("ÉTÉ99ŒUVRE") << QByteArray(16, '\x7f') << 1000 << 32 << QByteArray();
    }
    void derivationMatchesTheCryptoLibrary()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(int, size);
        QFETCH(QByteArray, expected);
        const QByteArray secret = password.toUtf8();
        QByteArray reference(size, '\0');
        QVERIFY(PKCS5_PBKDF2_HMAC_SHA1(secret.constData(), int(secret.size()), reinterpret_cast<const unsigned char *>(salt.constData()),
                                       int(salt.size()), iterations, size, reinterpret_cast<unsigned char *>(reference.data())));
        const QByteArray derived = bytesOf(StoreKey::derive(password, salt, iterations, size));
        QCOMPARE(derived.toHex(), reference.toHex());
        if (!expected.isEmpty())
            QCOMPARE(derived.toHex(), expected);
    }

    // The builder gives the engine a derived key: the file must still open with the password
    // alone, the engine deriving the key itself, and refuse another password.
    void storesOpenWithThePasswordThroughTheEngine()
    {
        const FixtureStore fixture({"AI", "CHIEN"});
        const QString password = StoreConfig::configuredPassword();
        QCOMPARE(tablesThroughTheEngine(fixture.path(), password), 8);
        QCOMPARE(tablesThroughTheEngine(fixture.path(), QStringLiteral("AUTRE0MOT0PA")), -1);
        QCOMPARE(tablesThroughTheEngine(realDictionary().path, password), 8);
    }

    // A known key is taken only for the password and salt it was derived for: checked here with
    // a wrong key registered on purpose, which must break exactly the store it names.
    void knownKeyServesOnlyItsPasswordAndSalt_data()
    {
        QTest::addColumn<bool>("sameSalt");
        QTest::addColumn<bool>("samePassword");
        QTest::addColumn<bool>("opens");
        QTest::newRow("its own store and password: used") << true << true << false;
        QTest::newRow("another store: derived") << false << true << true;
        QTest::newRow("its store with another password: derived") << true << false << true;
    }
    void knownKeyServesOnlyItsPasswordAndSalt()
    {
        QFETCH(bool, sameSalt);
        QFETCH(bool, samePassword);
        QFETCH(bool, opens);
        const QString other = QStringLiteral("AUTRE0MOT0PA");
        const QString password = samePassword ? StoreConfig::configuredPassword() : other;
        // A fresh file, written by the engine from the password, so that no key of it is remembered yet.
        QTemporaryDir dir;
        const QString path = dir.filePath(StoreConfig::fileName());
        {
            sqlite3 *db = nullptr;
            QVERIFY(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK);
            const QByteArray secret = password.toUtf8();
            sqlite3_key(db, secret.constData(), int(secret.size()));
            sqlite3_exec(db, StoreKey::PageSizePragma, nullptr, nullptr, nullptr);
            QCOMPARE(sqlite3_exec(db, "CREATE TABLE tab2 (mots TEXT); INSERT INTO tab2 VALUES ('AI');", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        const QByteArray salt = sameSalt ? saltOf(path) : QByteArray(StoreKey::SaltSize, '\x42');
        const QByteArray check = StoreKey::passwordCheck(StoreConfig::configuredPassword(), salt);
        unsigned char wrong[StoreKey::KeySize];
        unsigned char zero[StoreKey::KeySize] = {};
        for (unsigned char &byte : wrong)
            byte = static_cast<unsigned char>(QRandomGenerator::global()->bounded(256));
        const StoreKey::KnownKey known{reinterpret_cast<const unsigned char *>(check.constData()), wrong, zero};
        StoreKey::setKnownKey(&known);

        const QString failure = openFailure(StoreConfig{path, password});
        if (opens)
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        else
            QVERIFY2(failure.contains(QStringLiteral("refuse le mot de passe")), qPrintable(failure));
    }

    // The programs know the shipped dictionary's key; another password from the environment
    // must still be refused, and the right one accepted.
    void shippedDictionaryFollowsThePasswordFromTheEnvironment_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("status");
        QTest::newRow("another password") << "AUTRE0MOT0PA" << 3;
        QTest::newRow("the build's password") << StoreConfig::configuredPassword() << 0;
    }
    void shippedDictionaryFollowsThePasswordFromTheEnvironment()
    {
        QFETCH(QString, password);
        QFETCH(int, status);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORLAVI_DB_PASSWORD"), password);
        process.setProcessEnvironment(environment);
        process.start(buildProgram(QStringLiteral("orlavi-mots")), {QStringLiteral("--dico"), realDictionary().path,
                                                                     QStringLiteral("verifier"), QStringLiteral("maison")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), status);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        if (status == 3)
            QVERIFY2(err.contains(QStringLiteral("refuse le mot de passe")), qPrintable(err));
        QVERIFY(!err.contains(password));
    }

    // Neither the password (as ASCII, UTF-16 either way round) nor the shipped dictionary's key
    // (as bytes or in hexadecimal) appears in any program or test program of the build.
    void noBinaryHoldsThePasswordOrTheShippedKey()
    {
        const QString password = StoreConfig::configuredPassword();
        const SecretBytes key = StoreKey::derive(password, saltOf(realDictionary().path));
        const QByteArray keyBytes = bytesOf(key);
        const QList<QPair<QString, QByteArray>> needles{
            {QStringLiteral("password as ASCII"), password.toLatin1()},
            {QStringLiteral("password as UTF-16LE"), utf16(password, false)},
            {QStringLiteral("password as UTF-16BE"), utf16(password, true)},
            {QStringLiteral("key as bytes"), keyBytes},
            {QStringLiteral("key in hexadecimal"), keyBytes.toHex().toUpper()},
            {QStringLiteral("key in small hexadecimal"), keyBytes.toHex()},
        };
        const QDir build(QFileInfo(buildProgram(QStringLiteral("orlavi-mots"))).absolutePath());
        QStringList programs;
        for (const QString &folder : {build.path(), build.filePath(QStringLiteral("tests"))}) {
            QDirIterator it(folder, QDir::Files | QDir::Executable);
            while (it.hasNext()) {
                const QString file = it.next();
                QFile binary(file);
                if (binary.open(QIODevice::ReadOnly) && binary.read(4) == QByteArray("\x7f" "ELF"))
                    programs << file;
            }
        }
        for (const QString &name : {QStringLiteral("orlavi"), QStringLiteral("orlavi-mots"), QStringLiteral("orlavi-dico"),
                                    QStringLiteral("orlavi-bench")})
            QVERIFY2(programs.contains(build.filePath(name)), qPrintable(name));
        for (const QString &file : std::as_const(programs)) {
            QFile binary(file);
            QVERIFY(binary.open(QIODevice::ReadOnly));
            const QByteArray bytes = binary.readAll();
            for (const auto &needle : needles)
                QVERIFY2(!bytes.contains(needle.second), qPrintable(needle.first + QStringLiteral(" in ") + file));
        }
    }
};

QTEST_GUILESS_MAIN(TestStoreKey)
#include "test_store_key.moc"
