/*
 * Drives ProgressDatabase on real SQLite files in temporary folders and checks both the records
 * read back and the bytes left on disk. The files come from the class itself, from plain SQL run
 * through SQLite, or from bytes overwritten on purpose. A refused file has to stay as it was, log
 * and journal included, so those tests take its contents before open() and compare them
 * afterwards. Closing matters throughout: SQLite merges the write-ahead log into the file when the
 * last connection closes, so tests that read or alter the raw bytes first let the writing
 * connection go out of scope. The last test kills a separate writer program and counts what
 * survived.
 */
#include "dictionary/Sqlite.h"
#include "study/ProgressDatabase.h"
#include "study/ProgressError.h"
#include "tests/support/FixtureStore.h"

#include <QCryptographicHash>
#include <QProcess>
#include <sqlite3.h>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

namespace {
// An unreadable file gives an empty array, just like an empty file; filesAt therefore asks whether
// the file exists first.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole content of the file but leaves any log or journal beside it. QVERIFY here
// records a failure and leaves this helper, not the test that called it.
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A fixed moment, so that expected dates do not depend on the clock.
const QDateTime morning(QDate(2026, 3, 1), QTime(9, 15));

// A progress file with one card and two answers, closed.
void makeProgress(const QString &path)
{
    ProgressDatabase db(path);
    db.open();
    const Card card{"anagrammes:CEHIN", 0, morning.date(), morning};
    db.putCard(card);
    // The card passed with the answer replaces the one put just before: box 0 becomes 1, due on 3
    // March.
    db.recordAnswer(card.key, morning, true, Card{card.key, 1, morning.date().addDays(2), morning});
    // An answer without a card, given the next day: the file ends up with two answers on two days
    // but one card.
    db.recordAnswer("pivots:ARBRE", morning.addDays(1), false, std::nullopt);
}
// The names SQLite gives to the write-ahead log, its shared memory and the rollback journal.
const QStringList companions{"-wal", "-shm", "-journal"};

// The bytes of the file and of whatever stands beside it ("absent" for what does not).
QStringList filesAt(const QString &path)
{
    QStringList state;
    for (const QString &suffix : QStringList{QString()} + companions) {
        const QString file = path + suffix;
        // An entry starts with its suffix, so the one for the file itself starts with ": ".
        state.append(suffix + ": " + (QFile::exists(file) ? QString::fromLatin1(QCryptographicHash::hash(contents(file), QCryptographicHash::Sha256).toHex()) : QStringLiteral("absent")));
    }
    return state;
}

// The tables as version 1 has them, with that number in user_version.
const char ourSchema[] = "CREATE TABLE cards(key TEXT PRIMARY KEY, box INTEGER NOT NULL, due TEXT NOT NULL, added TEXT NOT NULL);"
                         "CREATE TABLE answers(id INTEGER PRIMARY KEY, key TEXT NOT NULL, answered_at TEXT NOT NULL, full INTEGER NOT NULL);"
                         "CREATE TABLE settings(name TEXT PRIMARY KEY, value TEXT NOT NULL); PRAGMA user_version = 1;";
// Box 2 appears nowhere else in these scripts, so reading it back proves that the log was read.
const char aLateCard[] = "INSERT INTO cards VALUES('anagrammes:CEHIN', 2, '2026-03-03', '2026-03-01T09:15:00.000');";

// A file written as a program would have left it when it stopped: `first` in the file itself,
// then `last` either in an uncheckpointed write-ahead log (with its shared memory) or, for a
// file in rollback mode, half written with the hot journal of that transaction beside it.
void writeInterrupted(const QString &path, const QByteArray &first, const QByteArray &last, bool journal)
{
    // The database is built in a scratch folder and copied while its connection is still open,
    // because closing it would merge or remove the very files wanted. The folder goes away at the
    // end, and the copies stay at path.
    QTemporaryDir scratch;
    const QString live = scratch.filePath("live.db");
    Sqlite::Connection db = Sqlite::Connection::open(QFile::encodeName(live), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!journal)
        db.exec("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;");
    // Outside a transaction these statements commit one by one. In write-ahead mode they reach the
    // log first, and the checkpoint below moves them into the file.
    db.exec(first.constData());
    // Empties the log after merging it, so that it afterwards holds nothing but `last`. Automatic
    // checkpoints are off, so `last` stays there.
    if (!journal)
        db.exec("PRAGMA wal_checkpoint(TRUNCATE);");
    else
        db.exec("PRAGMA cache_size=5; BEGIN;"); // small: the new pages go to the file before the end
    // In journal mode this stays uncommitted. A blob of 1000000 bytes needs about 245 pages of
    // 4096 bytes against a cache of 5, so pages spill into the file while the journal keeps what
    // undoes them.
    db.exec(last.constData());
    for (const QString &suffix : QStringList{QString()} + companions) {
        // Which companions exist depends on the mode, so the missing ones are passed over.
        if (QFile::exists(live + suffix))
            QVERIFY(QFile::copy(live + suffix, path + suffix));
    }
    // Comes after the copying: rolling back earlier would undo the half-written state the copies
    // must show.
    if (journal)
        db.exec("ROLLBACK;");
}
} // namespace

class TestProgressDatabase : public QObject
{
    Q_OBJECT

    // The file header's user_version field as this program writes it.
    static QByteArray schemaVersionBytes()
    {
        // SQLite stores header numbers with the highest byte first, so a version of 2 would read
        // 0, 0, 0, 2.
        const int v = ProgressDatabase::SchemaVersion;
        const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    }

private slots:
    void schemaIsCreatedAndReopened()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a/b/entrainement.db"); // the folders are made too
        {
            makeProgress(path);
            // Opens the file makeProgress has just closed, so its tables and records must be found
            // and kept.
            ProgressDatabase db(path);
            db.open();
            QVERIFY(QFile::exists(path + "-wal")); // written ahead while open
            db.setIntervals({1, 3, 9});
        }
        QVERIFY(!QFile::exists(path + "-wal")); // merged back when the last connection closed
        const QByteArray header = contents(path);
        QCOMPARE(header.mid(60, 4), schemaVersionBytes()); // user_version: the schema version
        // Byte 18 of the SQLite header is the write version: 2 for write-ahead logging, 1 for a
        // rollback journal. The mode stays with the file after closing.
        QCOMPARE(header.at(18), char(2));                        // WAL

        ProgressDatabase db(path);
        db.open();
        const std::optional<Card> card = db.card("anagrammes:CEHIN");
        QVERIFY(card.has_value());
        // Box 1 comes from the card recorded with the answer, not from the box 0 put before it.
        QCOMPARE(card->box, 1);
        QCOMPARE(card->due, QDate(2026, 3, 3));
        QCOMPARE(card->added, morning);
        QCOMPARE(db.cards().size(), 1);
        QCOMPARE(db.intervals(), (QList<int>{1, 3, 9}));
        const QList<ProgressDatabase::Day> days = db.answersPerDay();
        // The right answer falls on 1 March and the wrong one on 2 March, so the second day has no
        // full answer.
        QCOMPARE(days.size(), 2);
        QCOMPARE(days.at(0).day, morning.date());
        QCOMPARE(days.at(0).answered, 1);
        QCOMPARE(days.at(0).full, 1);
        QCOMPARE(days.at(1).full, 0);
        // Maps a box number to its count of cards; empty boxes have no entry.
        QCOMPARE(db.cardsPerBox(), (QMap<int, int>{{1, 1}}));
    }

    void aVersionOneFileIsUpgradedKeepingEveryRecord()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("entrainement.db");
        {
            // A file as the first version of the program left it.
            sqlite3 *raw = nullptr;
            // Written through SQLite directly, so the old format does not depend on what
            // ProgressDatabase writes today.
            QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
            const char *v1 =
                "PRAGMA journal_mode=WAL;"
                "CREATE TABLE cards(key TEXT PRIMARY KEY, box INTEGER NOT NULL, due TEXT NOT NULL, added TEXT NOT NULL);"
                "CREATE TABLE answers(id INTEGER PRIMARY KEY, key TEXT NOT NULL, answered_at TEXT NOT NULL, full INTEGER NOT NULL);"
                "CREATE TABLE settings(name TEXT PRIMARY KEY, value TEXT NOT NULL);"
                "INSERT INTO cards VALUES('anagrammes:CEHIN', 3, '2026-03-05', '2026-03-01T09:15:00.000');"
                "INSERT INTO cards VALUES('pivots:ARBRE', 0, '2026-03-02', '2026-03-01T09:16:00.000');"
                "INSERT INTO answers VALUES(1, 'anagrammes:CEHIN', '2026-03-01T09:15:00.000', 1);"
                "INSERT INTO answers VALUES(2, 'pivots:ARBRE', '2026-03-02T10:00:00.000', 0);"
                "INSERT INTO settings VALUES('intervals', '1,3,9');"
                "PRAGMA user_version = 1;";
            QCOMPARE(sqlite3_exec(raw, v1, nullptr, nullptr, nullptr), SQLITE_OK);
            // Closing merges the log, so the upgrade starts from a complete file that nobody else
            // holds open.
            sqlite3_close(raw);
        }
        {
            ProgressDatabase db(path);
            db.open();
            // Both cards, both answers and the intervals must come through the upgrade with their
            // values unchanged.
            QCOMPARE(db.cards().size(), 2);
            QCOMPARE(db.card("anagrammes:CEHIN")->box, 3);
            QCOMPARE(db.card("anagrammes:CEHIN")->due, QDate(2026, 3, 5));
            QCOMPARE(db.card("pivots:ARBRE")->added, QDateTime(QDate(2026, 3, 1), QTime(9, 16)));
            QCOMPARE(db.answersPerDay().size(), 2);
            QCOMPARE(db.answersPerDay().at(0).full, 1);
            QCOMPARE(db.intervals(), (QList<int>{1, 3, 9}));
            // The new records work at once.
            db.setResumeRank("anagrammes", 7, 1, 500, 40);
            // Own lists and resume points have no table in the old file, so these two calls work
            // only if the upgrade made room for them.
            db.putOwnList("club", {"AEINRST"}, morning);
        }
        // Read after the upgrading connection has closed, when the new version number is in the
        // file itself and not just in its log.
        QCOMPARE(contents(path).mid(60, 4), schemaVersionBytes());
        ProgressDatabase again(path); // and the upgraded file opens as a file of this version
        again.open();
        QCOMPARE(again.resumeRank("anagrammes", 7, 1, 500), 40);
        QCOMPARE(again.ownLists().size(), 1);
    }

    void resumePointsSettingsAndOwnListsAreKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("entrainement.db");
        {
            ProgressDatabase db(path);
            db.open();
            // A resume point that was not stored reads as 0.
            QCOMPARE(db.resumeRank("anagrammes", 7, 1, 500), 0);
            // The first four arguments together identify the resume point and the fifth is its
            // rank, so 501 to 1000 below is a separate entry.
            db.setResumeRank("anagrammes", 7, 1, 500, 20);
            db.setResumeRank("anagrammes", 7, 1, 500, 30); // replaces
            db.setResumeRank("anagrammes", 7, 501, 1000, 510);
            db.setSetting("quiz.kind", "pivots");
            db.putOwnList("club", {"AEINRST", "CHIEN"}, morning);
            db.putOwnList("autre", {"ARBRE"}, morning);
            // The order of the entries is part of the list: it is read back as NICHE, CHIEN,
            // AEINRST, not sorted.
            db.putOwnList("club", {"NICHE", "CHIEN", "AEINRST"}, morning); // a list of the same name is replaced
        }
        ProgressDatabase db(path);
        db.open();
        QCOMPARE(db.resumeRank("anagrammes", 7, 1, 500), 30);
        QCOMPARE(db.resumeRank("anagrammes", 7, 501, 1000), 510);
        // Same range but 8 instead of 7, so neither stored rank applies.
        QCOMPARE(db.resumeRank("anagrammes", 8, 1, 500), 0);
        QCOMPARE(db.setting("quiz.kind"), QString("pivots"));
        // A setting that was not stored reads as an empty string.
        QCOMPARE(db.setting("quiz.length"), QString());
        const QList<ProgressDatabase::OwnList> lists = db.ownLists();
        QCOMPARE(lists.size(), 2);
        // "autre" is expected first, although "club" was put before it.
        QCOMPARE(lists.at(0).name, QString("autre"));
        QCOMPARE(lists.at(1).size, 3);
        QCOMPARE(db.ownListEntries(lists.at(1).id), (QStringList{"NICHE", "CHIEN", "AEINRST"}));
        // `lists` was fetched earlier and still holds the id after the removal, which lets the
        // entries be asked for once more.
        db.removeOwnList(lists.at(1).id);
        QCOMPARE(db.ownLists().size(), 1);
        QVERIFY(db.ownListEntries(lists.at(1).id).isEmpty()); // its entries went with it
    }

    void aCorrectionByThePlayerReplacesTheAnswer()
    {
        QTemporaryDir dir;
        ProgressDatabase db(dir.filePath("p.db"));
        db.open();
        // recordAnswer returns the number of the new answer, and correctAnswer needs it to find
        // the record again.
        const qint64 id = db.recordAnswer("anagrammes:CEHIN", morning, false, Card{"anagrammes:CEHIN", 0, morning.date().addDays(1), morning});
        db.correctAnswer(id, true, Card{"anagrammes:CEHIN", 1, morning.date().addDays(2), morning});
        // The answer goes from not full to full and its card from box 0 to box 1.
        QCOMPARE(db.answersPerDay().first().full, 1);
        QCOMPARE(db.card("anagrammes:CEHIN")->box, 1);
    }

    void aNewerSchemaIsRefusedAndLeftAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("entrainement.db");
        makeProgress(path);
        QByteArray bytes = contents(path);
        // The lowest of the four version bytes, at offsets 60 to 63. The file stays otherwise
        // sound, so the version is the one reason to refuse it.
        bytes[63] = char(ProgressDatabase::SchemaVersion + 1); // user_version
        write(path, bytes);
        ProgressDatabase db(path);
        try {
            db.open();
            QFAIL("opened");
        } catch (const ProgressError &e) {
            QCOMPARE(e.reason(), ProgressError::Reason::NewerVersion);
            QVERIFY2(e.message().contains("version plus récente") && e.message().contains(path), qPrintable(e.message()));
        }
        // Neither the bytes nor the folder may change: even a new log beside the file would mean
        // it had been opened for writing.
        QCOMPARE(contents(path), bytes);
        QVERIFY(!QFile::exists(path + "-wal"));
    }

    // The four kinds fail at different depths. The first two are not readable as SQLite files, the
    // third keeps a valid header but lacks its other pages, and the fourth keeps its size and a
    // readable first page.
    void aDamagedFileIsRefusedAndLeftAlone_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a text file") << "text";
        QTest::newRow("the encrypted dictionary") << "dictionary";
        QTest::newRow("only the first page") << "truncated";
        QTest::newRow("a page overwritten") << "overwritten";
    }
    void aDamagedFileIsRefusedAndLeftAlone()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString path = dir.filePath("entrainement.db");
        makeProgress(path);
        QByteArray bytes = contents(path);
        if (how == "text") {
            bytes = "cartes: CEHIN 1\n";
        } else if (how == "dictionary") {
            // The store lives until the end of this branch, so its bytes are read here.
            const FixtureStore store({"CHIEN"});
            bytes = contents(store.path());
        } else if (how == "truncated") {
            // Keeps the first page of 4096 bytes, with the header and table definitions, and drops
            // the pages they point to.
            bytes.truncate(4096);
        } else {
            // Starts 8 bytes into the second page, so that page keeps the start of its own header.
            // The byte at 4104 becomes 0x5a ^ 8 = 0x52.
            for (qsizetype i = 4096 + 8; i < bytes.size(); ++i)
                bytes[i] = char(0x5a ^ (i & 0xff));
        }
        write(path, bytes);
        ProgressDatabase db(path);
        try {
            db.open();
            QFAIL("opened");
        } catch (const ProgressError &e) {
            QCOMPARE(e.reason(), ProgressError::Reason::Damaged);
            QVERIFY2(e.message().startsWith("Le fichier de progression est endommagé"), qPrintable(e.message()));
        }
        // A refused open() leaves no connection behind.
        QVERIFY(!db.isOpen());
        QCOMPARE(contents(path), bytes);
        QVERIFY(!QFile::exists(path + "-wal"));
    }

    // What stands beside a file changes nothing until the file is known to be ours: the file
    // and its log or journal keep their bytes when it is refused, and go aside together.
    void interruptedFilesAreCheckedWithoutRecovery_data()
    {
        // `first` ends up in the file itself; `last` stays in the log or in the unfinished
        // transaction, as writeInterrupted arranges.
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("last");
        QTest::addColumn<bool>("journal");
        QTest::addColumn<QString>("damage"); // "" or "pages": the file's pages after the first overwritten
        QTest::addColumn<int>("refusal");    // -1: opened; else the ProgressError::Reason
        const QByteArray ours(ourSchema);
        QTest::newRow("ours, the last card only in the log") << ours << QByteArray(aLateCard) << false << "" << -1;
        // The higher version sits in the log alone while the file still says 1, so the check has
        // to take the log into account.
        const QByteArray newer = "PRAGMA user_version = " + QByteArray::number(ProgressDatabase::SchemaVersion + 1) + ";";
        QTest::newRow("a newer schema, with a log") << ours << newer << false << ""
                                                    << int(ProgressError::Reason::NewerVersion);
        QTest::newRow("damaged, with a log") << ours << QByteArray(aLateCard) << false << "pages" << int(ProgressError::Reason::Damaged);
        // All our tables are there with the right version, yet one extra table is enough for the
        // file not to count as ours.
        QTest::newRow("foreign tables, with a log")
            << ours + "CREATE TABLE notes(t TEXT);" << QByteArray("INSERT INTO notes VALUES('à garder');") << false << ""
            << int(ProgressError::Reason::Damaged);
        QTest::newRow("foreign, with a hot journal") << QByteArray("CREATE TABLE notes(t BLOB);")
                                                     << QByteArray("INSERT INTO notes VALUES(zeroblob(1000000));") << true << ""
                                                     << int(ProgressError::Reason::Damaged);
    }
    void interruptedFilesAreCheckedWithoutRecovery()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, last);
        QFETCH(bool, journal);
        QFETCH(QString, damage);
        QFETCH(int, refusal);
        QTemporaryDir dir;
        const QString path = dir.filePath("entrainement.db");
        writeInterrupted(path, first, last, journal);
        // Confirms that the setup left a log or a journal; without one the case would test an
        // ordinary closed file.
        QVERIFY(QFile::exists(path + (journal ? "-journal" : "-wal")));
        if (damage == "pages") {
            QByteArray bytes = contents(path);
            // The damage goes into the main file alone; its log keeps its bytes.
            for (qsizetype i = 4096 + 8; i < bytes.size(); ++i)
                bytes[i] = char(0x5a ^ (i & 0xff));
            write(path, bytes);
        }
        // Taken after the damage and before open(), so a difference later can only come from
        // ProgressDatabase.
        const QStringList before = filesAt(path);
        ProgressDatabase db(path);
        if (refusal < 0) {
            db.open();
            // The card is in the log alone, so box 2 shows that its content was taken in.
            QCOMPARE(db.card("anagrammes:CEHIN")->box, 2);
            return;
        }
        try {
            db.open();
            QFAIL("opened");
        } catch (const ProgressError &e) {
            QCOMPARE(int(e.reason()), refusal);
            QVERIFY2(e.message().endsWith("Il n'a pas été modifié."), qPrintable(e.message()));
        }
        // Covers the companions too: a recovery would change or remove the log, or roll the
        // journal back into the file.
        QCOMPARE(filesAt(path), before);

        // The log or journal must follow its file under the new name, or SQLite could no longer
        // match them.
        const QString aside = ProgressDatabase::saveAside(path, morning);
        QCOMPARE(filesAt(aside), before);
        QCOMPARE(filesAt(path), QStringList({": absent", "-wal: absent", "-shm: absent", "-journal: absent"}));
    }

    // A read that fails midway is told, never taken for fewer cards or answers.
    void aFailedReadIsNoShorterAnswer_data()
    {
        QTest::addColumn<QString>("read");
        QTest::newRow("one card") << "card";
        QTest::newRow("every card") << "cards";
        QTest::newRow("cards per box") << "cardsPerBox";
        QTest::newRow("answers per day") << "answersPerDay";
    }
    void aFailedReadIsNoShorterAnswer()
    {
        QFETCH(QString, read);
        QTemporaryDir dir;
        const QString path = dir.filePath("entrainement.db");
        {
            ProgressDatabase db(path);
            db.open();
            // Makes the file large: 2000 cards with keys from anagrammes:000000 to
            // anagrammes:001999, spread over boxes 0 to 6, and one answer for each.
            for (int i = 0; i < 2000; ++i) {
                const Card card{QString("anagrammes:%1").arg(i, 6, 10, QChar('0')), i % 7, morning.date(), morning};
                db.recordAnswer(card.key, morning, true, card);
            }
        }
        ProgressDatabase db(path);
        // Opened while the file is still sound, so the checks of open() pass and the damage is met
        // by the read itself.
        db.open();
        // Every page after the first overwritten under the open file, as a failing disk would.
        QByteArray bytes = contents(path);
        // More than 81920 bytes, so a read has to fetch pages from the disk. With a tiny file it
        // could be answered from pages already in memory.
        QVERIFY(bytes.size() > 20 * 4096);
        for (qsizetype i = 4096; i < bytes.size(); ++i)
            bytes[i] = char(0x5a ^ (i & 0xff));
        // Rewrites the same file in place, so the open connection reads the new bytes.
        write(path, bytes);
        try {
            if (read == "card")
                db.card("anagrammes:001999");
            else if (read == "cards")
                db.cards();
            else if (read == "cardsPerBox")
                db.cardsPerBox();
            else
                db.answersPerDay();
            QFAIL("read");
        } catch (const ProgressError &e) {
            // The reason is Unusable and not Damaged, because the failure comes after the file was
            // accepted.
            QCOMPARE(e.reason(), ProgressError::Reason::Unusable);
            QVERIFY2(e.message().contains(QDir::toNativeSeparators(path)), qPrintable(e.message()));
        }
    }

    void aRefusedFileCanBeSavedAsideForAFreshStart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("entrainement.db");
        write(path, "pas une base");
        // The time goes into the name with leading zeros: 8:05:09 becomes 080509.
        const QString aside = ProgressDatabase::saveAside(path, QDateTime(QDate(2026, 3, 4), QTime(8, 5, 9)));
        QCOMPARE(aside, dir.filePath("entrainement-20260304-080509.db"));
        QCOMPARE(contents(aside), QByteArray("pas une base"));
        // The file is moved and not copied, so the path is free and open() below creates a new,
        // empty database there.
        QVERIFY(!QFile::exists(path));
        ProgressDatabase db(path);
        db.open();
        QVERIFY(db.cards().isEmpty());
        // A second one the same second does not overwrite the first.
        db.close();
        write(path, "encore");
        const QString second = ProgressDatabase::saveAside(path, QDateTime(QDate(2026, 3, 4), QTime(8, 5, 9)));
        // The plain name for that second is taken, so another must be chosen. The test does not
        // fix which one, just that the first file keeps its content.
        QVERIFY(second != aside);
        QCOMPARE(contents(aside), QByteArray("pas une base"));
    }

    void aKilledProgramLosesNothingAlreadyAnswered()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("entrainement.db");
        QProcess writer;
        // The writer is expected in the folder of this test program. It prints a running number on
        // a line of its own as it records answers.
        writer.start(QCoreApplication::applicationDirPath() + "/study_progress_writer", {path});
        QVERIFY(writer.waitForStarted());
        int printed = 0;
        // Stops once 40 answers are reported, or when nothing arrives for 10 seconds or the writer
        // ends; the check on `printed` below then fails.
        while (printed < 40 && writer.waitForReadyRead(10000)) {
            while (writer.canReadLine())
                printed = writer.readLine().trimmed().toInt();
        }
        writer.kill(); // SIGKILL, between two answers or in the middle of one
        writer.waitForFinished();
        // Lines printed before the kill may still wait in the pipe. Leaving them unread would make
        // `printed` too low and the upper bound below wrong.
        while (writer.canReadLine())
            printed = writer.readLine().trimmed().toInt();
        QVERIFY(printed >= 40);

        ProgressDatabase db(path);
        db.open();
        int answered = 0;
        // Adds up the days, as the answers may span more than one.
        for (const ProgressDatabase::Day &d : db.answersPerDay())
            answered += d.answered;
        // A reported answer must be on disk already, so `printed` is the least that may be found.
        QVERIFY2(answered >= printed, qPrintable(QString("%1 written, %2 kept").arg(printed).arg(answered)));
        // The writer may have stored an answer and been killed before printing its number: with 43
        // printed, 43 or 44 are accepted.
        QVERIFY(answered <= printed + 1); // at most the answer being given when it was killed
        // The box follows the number of answers modulo 7, so 43 answers mean box 1. Another value
        // would show that an answer and its card were not stored together.
        QCOMPARE(db.card("anagrammes:AEINRST")->box, answered % 7); // the card went with its answer
    }
};

// No window is needed, but applicationDirPath() and QProcess rely on the core application object
// this macro creates.
QTEST_GUILESS_MAIN(TestProgressDatabase)
#include "test_progress_database.moc"
