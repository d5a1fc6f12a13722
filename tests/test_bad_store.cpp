// A damaged, foreign or missing dictionary: the program says what is wrong in French and stops
// the search (the command line with status 3); it never crashes, never hangs, and never shows a
// shorter answer as if it were the whole one. And no search ever writes to the dictionary.
#include "FixtureStore.h"
#include "StoreConfig.h"
#include "StoreError.h"
#include "WordStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>
#include <memory>
#include <sqlite3.h>

namespace {

enum class Damage {
    Missing,
    Empty,
    Truncated,       // the real store cut to `cut` bytes (negative: that many bytes less)
    RandomBytes,     // `cut` random bytes
    PlainSqlite,     // an unencrypted database with the right tables
    WrongPassword,   // the real store, read with another password
    TableMissing,    // the real store without tab5
    EveryPageFlipped, // one byte changed in every page but the first: their authentication fails
    FirstPageFlipped,
};

constexpr int PageSize = 4096;
const QString OtherPassword = QStringLiteral("ZZZZ9999ZZZZ");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray checksum(const QString &path)
{
    return QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha256).toHex();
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

QStringList allWords(WordStore &store, int length)
{
    WordStore::Answer answer = store.query(QStringLiteral("Select mots FROM tab%1 WHERE mots like '%'").arg(length));
    QStringList words;
    QString word;
    while (answer.next(word))
        words.append(word);
    return words;
}

} // namespace

class TestBadStore : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_real;              // the shipped dictionary
    QByteArray m_realBytes;
    QList<QStringList> m_words;  // its words, by length (index 0 for length 2)

    // The damaged file for one row, and the password to read it with.
    StoreConfig make(Damage damage, qint64 cut, const QString &name)
    {
        const QString path = m_dir.filePath(name + QStringLiteral(".db"));
        QFile::remove(path);
        StoreConfig config{path, StoreConfig::configuredPassword()};
        switch (damage) {
        case Damage::Missing:
            break;
        case Damage::Empty:
            writeAll(path, QByteArray());
            break;
        case Damage::Truncated:
            writeAll(path, m_realBytes.left(cut >= 0 ? cut : m_realBytes.size() + cut));
            break;
        case Damage::RandomBytes: {
            QByteArray bytes(cut, '\0');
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
            writeAll(path, m_realBytes);
            config.password = OtherPassword;
            break;
        case Damage::TableMissing: {
            writeAll(path, m_realBytes);
            sqlite3 *db = openForWriting(path, config.password);
            exec(db, "DROP TABLE tab5;");
            sqlite3_close(db);
            break;
        }
        case Damage::EveryPageFlipped:
        case Damage::FirstPageFlipped: {
            QByteArray bytes = m_realBytes;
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

    QProcess *runCommandLine(const StoreConfig &config, const QStringList &arguments)
    {
        auto *process = new QProcess(this);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORLAVI_DB_PASSWORD"), config.password);
        process->setProcessEnvironment(environment);
        process->start(buildProgram(QStringLiteral("orlavi-mots")), QStringList{"--dico", config.path} + arguments);
        return process;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_real = realDictionary().path;
        m_realBytes = readAll(m_real);
        QVERIFY2(m_realBytes.size() > 16 * PageSize, qPrintable(m_real));
        QCOMPARE(m_realBytes.size() % PageSize, 0);
        WordStore store(realDictionary());
        store.open();
        for (int length = 2; length <= 9; ++length) {
            m_words.append(allWords(store, length));
            QVERIFY(!m_words.last().isEmpty());
        }
    }

    void badFiles_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<qint64>("cut");
        QTest::addColumn<bool>("failsAtOpen");
        QTest::addColumn<QString>("message");
        const QString introuvable = QStringLiteral("Le dictionnaire est introuvable : ");
        const QString endommage = QStringLiteral("Le dictionnaire est endommagé (fichier tronqué ou abîmé) : ");
        const QString refuse = QStringLiteral("Le dictionnaire refuse le mot de passe, ou ce fichier n'est pas un dictionnaire d'Orlavi : ");
        auto row = [](const char *name, Damage d, qint64 cut, bool atOpen, const QString &message) {
            QTest::newRow(name) << int(d) << cut << atOpen << message;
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
            QStringLiteral("La recherche est impossible : la table tab5 manque dans le dictionnaire "));
    }

    // Through the store itself: each table reads whole or fails, never shorter.
    void badFiles()
    {
        QFETCH(int, damage);
        QFETCH(qint64, cut);
        QFETCH(bool, failsAtOpen);
        QFETCH(QString, message);
        const StoreConfig config = make(Damage(damage), cut, QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        const QByteArray before = checksum(config.path);

        WordStore store(config);
        QStringList failures;
        try {
            store.open();
        } catch (const StoreError &error) {
            failures.append(error.message());
        }
        QCOMPARE(store.isOpen(), !failsAtOpen);
        for (int length = 2; store.isOpen() && length <= 9; ++length) {
            try {
                const QStringList words = allWords(store, length);
                QCOMPARE(words, m_words.at(length - 2));
            } catch (const StoreError &error) {
                failures.append(error.message());
            }
        }
        QVERIFY(!failures.isEmpty());
        for (const QString &failure : failures) {
            QVERIFY2(failure.startsWith(message), qPrintable(failure));
            QVERIFY2(failure.endsWith(QDir::toNativeSeparators(QFileInfo(config.path).absoluteFilePath())), qPrintable(failure));
            QVERIFY(!failure.contains(StoreConfig::configuredPassword()));
            QVERIFY(!failure.contains(OtherPassword));
        }
        QCOMPARE(checksum(config.path), before);
    }

    // At the command line, every subcommand: the message on standard error, nothing on standard
    // output, status 3. Each input reaches the table of five-letter words (the one missing above).
    void commandLine_data() { badFiles_data(); }
    void commandLine()
    {
        QFETCH(int, damage);
        QFETCH(qint64, cut);
        QFETCH(QString, message);
        const StoreConfig config = make(Damage(damage), cut, QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        const QList<QStringList> runs = {
            {"verifier", "chien"}, {"anagrammes", "chien"}, {"--json", "anagrammes", "chien"}, {"n1", "chie"},
            {"pivots", "arbr"}, {"rallonges", "arb"}, {"tirage", "chienne", "5"},
            {"structure", "--positions", "c????", "--mini", "5", "--maxi", "5"},
        };
        QList<QProcess *> processes; // all at once, each with its own reading of the file
        for (const QStringList &arguments : runs)
            processes.append(runCommandLine(config, arguments));
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const QStringList &arguments = runs.at(i);
            std::unique_ptr<QProcess> process(processes.at(i));
            QVERIFY2(process->waitForFinished(60000), "orlavi-mots did not end");
            const QString err = QString::fromUtf8(process->readAllStandardError());
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QVERIFY2(process->exitCode() == 3, qPrintable(arguments.join(' ') + ": " + QString::number(process->exitCode()) + " " + err));
            QCOMPARE(process->readAllStandardOutput(), QByteArray());
            QVERIFY2(err.startsWith(QStringLiteral("orlavi-mots : ") + message), qPrintable(err));
            QVERIFY(err.endsWith('\n') && err.count('\n') == 1);
            QVERIFY(!err.contains(StoreConfig::configuredPassword()));
            QVERIFY(!err.contains(OtherPassword));
        }
    }

    // Every subcommand, on a copy of the real store: the file is the same to the byte afterwards
    // and nothing was created beside it (no journal, no temporary file).
    void searchesNeverWriteTheStore()
    {
        // The arguments each subcommand is run with; a new subcommand must be added here.
        const QHash<QString, QList<QStringList>> runs = {
            {"anagrammes", {{"chien"}, {"a??"}, {"x"}}},
            {"verifier", {{"chien"}, {"zzzz"}}},
            {"n1", {{"chien"}, {"ab?"}}},
            {"pivots", {{"arbre"}, {"ab?"}}},
            {"rallonges", {{"arbre"}, {"a"}}},
            {"tirage", {{"chienne", "5"}, {"abc", "2.5"}}},
            {"structure", {{"--positions", "c", "--mini", "5", "--maxi", "5"}, {"--obligatoires", "ab", "--interdites", "e"}}},
        };
        QProcess help;
        help.start(buildProgram(QStringLiteral("orlavi-mots")), QStringList{"--help"});
        QVERIFY(help.waitForFinished(60000));
        const QString usage = QString::fromUtf8(help.readAllStandardOutput() + help.readAllStandardError());
        QStringList names;
        const QRegularExpression commandLine(QStringLiteral("^  ([a-z0-9]+) "), QRegularExpression::MultilineOption);
        for (auto it = commandLine.globalMatch(usage.section(QStringLiteral("Commandes :"), 1).section(QStringLiteral("Options :"), 0, 0));
             it.hasNext();)
            names.append(it.next().captured(1));
        QVERIFY2(!names.isEmpty(), qPrintable(usage));

        QTemporaryDir dir;
        const QString copy = dir.filePath(StoreConfig::fileName());
        QVERIFY(QFile::copy(m_real, copy));
        const StoreConfig config{copy, StoreConfig::configuredPassword()};
        const QByteArray before = checksum(copy);
        const QStringList filesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &name : std::as_const(names)) {
            QVERIFY2(runs.contains(name), qPrintable("no arguments for the subcommand " + name));
            for (const QStringList &arguments : runs.value(name)) {
                QProcess *process = runCommandLine(config, QStringList{name} + arguments);
                QVERIFY(process->waitForFinished(60000));
                QVERIFY2(process->exitCode() == 0 || process->exitCode() == 1,
                         qPrintable(name + ": " + QString::fromUtf8(process->readAllStandardError())));
                QCOMPARE(checksum(copy), before);
                QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), filesBefore);
                delete process;
            }
        }
        QCOMPARE(checksum(copy), checksum(m_real));
    }
};

QTEST_GUILESS_MAIN(TestBadStore)
#include "test_bad_store.moc"
