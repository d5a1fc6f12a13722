// A damaged, foreign or missing dictionary: the program says what is wrong in French and stops
// the search (the command line with status 3); it never crashes, never hangs, and never shows a
// shorter answer as if it were the whole one. And no search ever writes to the dictionary.
#include "dictionary/StoreConfig.h"
#include "dictionary/StoreError.h"
#include "dictionary/WordLengths.h"
#include "dictionary/WordStore.h"
#include "tests/support/BadStores.h"
#include "tests/support/FixtureStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

using BadStores::Damage;

namespace {

QStringList allWords(WordStore &store, int length)
{
    return store.tableWords(length);
}

// Hidden and system entries count too, so a side file of any kind shows up. Sorting by name makes
// two listings comparable with a plain QCOMPARE.
QStringList entries(const QString &directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A failed check in here marks the test as failed but returns only from this helper; the calling
// test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// What a crashed writer leaves beside a store: a rollback journal or a write-ahead log with
// their real headers, and the log's shared-memory index.
QByteArray strayFile(const QString &suffix)
{
    if (suffix == QLatin1String("-journal"))
        return QByteArray::fromHex("d9d505f920a163d7") + QByteArray::fromHex("0000000100000000") + QByteArray(4096, '\x5a');
    if (suffix == QLatin1String("-wal"))
        return QByteArray::fromHex("377f0682002de21800001000") + QByteArray(4096 + 20, '\x5a');
    return QByteArray(32768, '\0');
}

} // namespace

// initTestCase reads the shipped dictionary once, as bytes and as words. The tests on damaged
// files build theirs in m_dir from those bytes and compare what can still be read with those
// words; the tests on intact stores work on copies in directories of their own.
class TestBadStore : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_real;              // the shipped dictionary
    QByteArray m_realBytes;
    PerLength<QStringList> m_words; // its words, by length

    // The damage arrives as an int because that is the type of the table column. The name of the
    // current row is passed on too, so call this only from a data-driven test: elsewhere there is
    // no current tag.
    StoreConfig make(int damage, qint64 size)
    {
        return BadStores::make(Damage(damage), size, m_realBytes, m_dir.path(), QString::fromLatin1(QTest::currentDataTag()));
    }

    // Starts the program and returns at once, so several can run side by side; the caller waits.
    // The path goes in as an argument and the password through the environment. The test object is
    // the parent, but callers delete the process earlier, which also detaches it from the parent.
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
        m_realBytes = BadStores::readAll(m_real);
        // The file must be longer than sixteen pages and a whole number of pages, so a page offset
        // into m_realBytes never meets a partial page at its end.
        QVERIFY2(m_realBytes.size() > 16 * BadStores::PageSize, qPrintable(m_real));
        QCOMPARE(m_realBytes.size() % BadStores::PageSize, 0);
        WordStore store(realDictionary());
        store.open();
        // These lists are the reference for badFiles. Requiring words at each length keeps a later
        // comparison from passing because both sides are empty.
        for (int length : WordLengths::all()) {
            m_words[length] = allWords(store, length);
            QVERIFY(!m_words[length].isEmpty());
        }
    }

    // The same rows serve commandLine, so each kind of damage is tried both through the store
    // class and through the program.
    void badFiles_data() { BadStores::addRows(); }

    // Through the store itself: each table reads whole or fails, never shorter.
    void badFiles()
    {
        QFETCH(int, damage);
        QFETCH(qint64, size);
        QFETCH(bool, failsAtOpen);
        QFETCH(QString, message);
        const StoreConfig config = make(damage, size);
        // Both snapshots are taken after the damaged file is made and before it is opened, so any
        // later difference comes from the reading. m_dir is shared by the rows, hence a listing
        // from before instead of a fixed one.
        const QByteArray before = BadStores::checksum(config.path);
        const QStringList filesBefore = entries(m_dir.path());

        WordStore store(config);
        QStringList failures;
        // A refusal to open is noted, not fatal, because some rows open well and fail only when a
        // table is read.
        try {
            store.open();
        } catch (const StoreError &error) {
            failures.append(error.message());
        }
        QCOMPARE(store.isOpen(), !failsAtOpen);
        // The try block sits inside the loop, so one unreadable table does not keep the others
        // from being read. If the store did not open, the loop does not run at all.
        for (int length = 2; store.isOpen() && length <= 9; ++length) {
            try {
                const QStringList words = allWords(store, length);
                // A table that reads without an error must equal the reference exactly. A list cut
                // short by the damage fails here instead of passing as an answer.
                QCOMPARE(words, m_words[length]);
            } catch (const StoreError &error) {
                failures.append(error.message());
            }
        }
        // Each row must produce at least one error: one from a refused opening, or up to eight
        // from the tables for lengths 2 to 9. Otherwise the damage was never noticed.
        QVERIFY(!failures.isEmpty());
        for (const QString &failure : failures) {
            QVERIFY2(failure.startsWith(message), qPrintable(failure));
            // The message starts with the row's text and ends with the full path in native form.
            // Between them neither password may appear.
            QVERIFY2(failure.endsWith(QDir::toNativeSeparators(QFileInfo(config.path).absoluteFilePath())), qPrintable(failure));
            QVERIFY(!failure.contains(StoreConfig::configuredPassword()));
            QVERIFY(!failure.contains(BadStores::otherPassword()));
        }
        // The store object still exists at this point, so a side file that lasted only as long as
        // the connection would be seen as well.
        QCOMPARE(BadStores::checksum(config.path), before);
        QCOMPARE(entries(m_dir.path()), filesBefore);
    }

    // At the command line, every subcommand: the message on standard error, nothing on standard
    // output, status 3. Each input reaches the table of five-letter words (the one missing above);
    // the word check reads the row of its word alone.
    void commandLine_data() { badFiles_data(); }
    // Runs eight commands on one damaged file, then checks each in turn. The checksum and the
    // listing are compared only after the last has ended, so they cover them all.
    void commandLine()
    {
        QFETCH(int, damage);
        QFETCH(qint64, size);
        QFETCH(QString, message);
        const StoreConfig config = make(damage, size);
        const QByteArray before = BadStores::checksum(config.path);
        const QStringList filesBefore = entries(m_dir.path());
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
            // The pointer deletes the process even when a check returns early. Processes not yet
            // reached stay children of the test object.
            std::unique_ptr<QProcess> process(processes.at(i));
            // The time limit turns a hang into a failed test.
            QVERIFY2(process->waitForFinished(60000), "orlavi-mots did not end");
            const QString err = QString::fromUtf8(process->readAllStandardError());
            // The exit code means something only after a normal exit, so a crash is ruled out
            // before the code is looked at.
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            // The word check reads a single row, which some damage does not touch. It must then
            // succeed with its usual line and a silent standard error, and the checks for failure
            // below are skipped.
            if (arguments.first() == QLatin1String("verifier") && !BadStores::wordCheckMeets(Damage(damage))) {
                QCOMPARE(process->exitCode(), 0);
                QCOMPARE(process->readAllStandardOutput(), QByteArray("   mot valable\n"));
                QCOMPARE(err, QString());
                continue;
            }
            QVERIFY2(process->exitCode() == 3, qPrintable(arguments.join(' ') + ": " + QString::number(process->exitCode()) + " " + err));
            const QByteArray out = process->readAllStandardOutput();
            // With --json standard output is not empty: it holds an object whose erreur, plus a
            // newline, is exactly the text on standard error, program name included.
            if (arguments.contains("--json")) {
                // One object still, with the status and the same error.
                const QJsonObject object = QJsonDocument::fromJson(out).object();
                QCOMPARE(object.value("statut").toInt(), 3);
                QCOMPARE(object.value("erreur").toString() + '\n', err);
            } else {
                QCOMPARE(out, QByteArray());
            }
            QVERIFY2(err.startsWith(QStringLiteral("orlavi-mots : ") + message), qPrintable(err));
            // Ending in a newline and containing just one means the error is a single line.
            QVERIFY(err.endsWith('\n') && err.count('\n') == 1);
            QVERIFY(!err.contains(StoreConfig::configuredPassword()));
            QVERIFY(!err.contains(BadStores::otherPassword()));
        }
        QCOMPARE(BadStores::checksum(config.path), before);
        QCOMPARE(entries(m_dir.path()), filesBefore);
    }

    // What a crashed writer leaves beside a read-only store is never read, never refused and
    // never added to: the searches answer as on the store alone, and no file changes or appears.
    void strayFilesBesideAReadOnlyStore_data()
    {
        QTest::addColumn<QStringList>("suffixes");
        QTest::newRow("-journal") << QStringList{"-journal"};
        QTest::newRow("-wal") << QStringList{"-wal"};
        QTest::newRow("-shm") << QStringList{"-shm"};
        QTest::newRow("-wal and -shm") << QStringList{"-wal", "-shm"};
        QTest::newRow("all three") << QStringList{"-journal", "-wal", "-shm"};
    }
    void strayFilesBesideAReadOnlyStore()
    {
        QFETCH(QStringList, suffixes);
        QTemporaryDir dir;
        const QString copy = dir.filePath(StoreConfig::fileName());
        QVERIFY(QFile::copy(m_real, copy));
        for (const QString &suffix : std::as_const(suffixes))
            writeFile(copy + suffix, strayFile(suffix));
        const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        // Checksums are kept by file name, for the store and its stray files alike, so a change to
        // any of them can be traced to its name.
        QHash<QString, QByteArray> before;
        for (const QString &name : entries(dir.path())) {
            QVERIFY(QFile::setPermissions(dir.filePath(name), readOnly));
            before.insert(name, BadStores::checksum(dir.filePath(name)));
        }
        // The directory loses its write permission last, once the files have been created in it.
        // It keeps the execute permission, without which the files inside could not be opened.
        QVERIFY(QFile::setPermissions(dir.path(), readOnly | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
        // The same arguments run on the shipped dictionary and on the copy with stray files, so
        // the expected output need not be written out here.
        const StoreConfig original{m_real, StoreConfig::configuredPassword()};
        const StoreConfig beside{copy, StoreConfig::configuredPassword()};
        const QList<QStringList> runs = {{"verifier", "chien"}, {"anagrammes", "chien"}, {"rallonges", "arbre"}};
        for (const QStringList &arguments : runs) {
            std::unique_ptr<QProcess> expected(runCommandLine(original, arguments));
            std::unique_ptr<QProcess> process(runCommandLine(beside, arguments));
            QVERIFY(expected->waitForFinished(60000) && process->waitForFinished(60000));
            // The reference run must succeed first; otherwise two identical failures would compare
            // as equal.
            QCOMPARE(expected->exitCode(), 0);
            QVERIFY2(process->exitCode() == 0, qPrintable(arguments.join(' ') + ": " + QString::fromUtf8(process->readAllStandardError())));
            QCOMPARE(process->readAllStandardOutput(), expected->readAllStandardOutput());
        }
        // Write permission comes back so that QTemporaryDir can remove its contents when it goes
        // out of scope.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QStringList names = before.keys();
        // A QHash returns its keys in no set order, while entries sorts by name.
        names.sort();
        QCOMPARE(entries(dir.path()), names);
        for (const QString &name : entries(dir.path()))
            QVERIFY2(before.value(name) == BadStores::checksum(dir.filePath(name)), qPrintable(name));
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
            {"top", {{"CHEVAUX"}, {"--nombre", "2", "ENRTS??"}, {"LEMIRNT", "--nombre", "2"}}},
            {"partie", {{"--graine", "1"}}},
        };
        // The subcommands are taken from the program's own help, not from the table above, so one
        // that is in the help but not in the table fails the test by name.
        QProcess help;
        help.start(buildProgram(QStringLiteral("orlavi-mots")), QStringList{"--help"});
        QVERIFY(help.waitForFinished(60000));
        const QString usage = QString::fromUtf8(help.readAllStandardOutput() + help.readAllStandardError());
        QStringList names;
        const QRegularExpression commandLine(QStringLiteral("^  ([a-z0-9]+) "), QRegularExpression::MultilineOption);
        // Only the text between the two headings is searched. A line opening with two spaces, a
        // lowercase name and a space gives that name: "  top " gives top. An indented option does
        // not match, since a dash is not in the pattern.
        for (auto it = commandLine.globalMatch(usage.section(QStringLiteral("Commandes :"), 1).section(QStringLiteral("Options :"), 0, 0));
             it.hasNext();)
            names.append(it.next().captured(1));
        // If the help changed its headings or indentation, no name would be found and the loop
        // below would pass without running anything.
        QVERIFY2(!names.isEmpty(), qPrintable(usage));

        QTemporaryDir dir;
        const QString copy = dir.filePath(StoreConfig::fileName());
        QVERIFY(QFile::copy(m_real, copy));
        // The board lexicon beside it, read by top and never written either.
        const QString lexicon = QStringLiteral("lexique.gaddag");
        QVERIFY(QFile::copy(QFileInfo(m_real).dir().filePath(lexicon), dir.filePath(lexicon)));
        const QByteArray lexiconBefore = BadStores::checksum(dir.filePath(lexicon));
        const StoreConfig config{copy, StoreConfig::configuredPassword()};
        // One snapshot serves all the runs. They go one at a time and are compared after each, so
        // the first difference belongs to the run just made.
        const QByteArray before = BadStores::checksum(copy);
        const QStringList filesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &name : std::as_const(names)) {
            QVERIFY2(runs.contains(name), qPrintable("no arguments for the subcommand " + name));
            for (const QStringList &arguments : runs.value(name)) {
                QProcess *process = runCommandLine(config, QStringList{name} + arguments);
                QVERIFY(process->waitForFinished(60000));
                // Status 1 is accepted beside 0, because what matters is the file and not the
                // answer. A status of 3, the store failure, would mean the store had not been read
                // properly.
                QVERIFY2(process->exitCode() == 0 || process->exitCode() == 1,
                         qPrintable(name + ": " + QString::fromUtf8(process->readAllStandardError())));
                QCOMPARE(BadStores::checksum(copy), before);
                QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), filesBefore);
                delete process;
            }
        }
        // This compares with the shipped file itself, not with the snapshot, so the copy is also
        // shown to have been faithful from the start.
        QCOMPARE(BadStores::checksum(copy), BadStores::checksum(m_real));
        QCOMPARE(BadStores::checksum(dir.filePath(lexicon)), lexiconBefore);
    }
};

QTEST_GUILESS_MAIN(TestBadStore)
#include "test_bad_store.moc"
