/*
 * Checks that finished duplicate games survive storage in a progress file. One test writes
 * old-format files with plain SQL, opens them through ProgressDatabase, saves a game and reads
 * back both the old rows and the game. The other saves two games, then checks their contents, the
 * summary list, its order and removal. In both, the saving database object goes out of scope
 * before a second one opens the same path, so the checks read what reached the file.
 */
#include "duplicate/GameArchive.h"
#include "duplicate/GameRecord.h"
#include "duplicate/GameRecordJson.h"
#include "study/ProgressDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

namespace {

// A fixed time keeps the saved date comparable: the list must give back exactly this value.
const QDateTime morning(QDate(2026, 3, 1), QTime(9, 15));

// The tables and rows of a progress file as each earlier version of the program left it.
const char *const v1Schema =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE cards(key TEXT PRIMARY KEY, box INTEGER NOT NULL, due TEXT NOT NULL, added TEXT NOT NULL);"
    "CREATE TABLE answers(id INTEGER PRIMARY KEY, key TEXT NOT NULL, answered_at TEXT NOT NULL, full INTEGER NOT NULL);"
    "CREATE TABLE settings(name TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "INSERT INTO cards VALUES('anagrammes:CEHIN', 3, '2026-03-05', '2026-03-01T09:15:00.000');"
    "INSERT INTO answers VALUES(1, 'anagrammes:CEHIN', '2026-03-01T09:15:00.000', 1);"
    "INSERT INTO settings VALUES('intervals', '1,3,9');";
// Holds only what version 2 adds, so it must run after v1Schema on the same file.
const char *const v2Schema =
    "CREATE TABLE own_lists(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, added TEXT NOT NULL);"
    "CREATE TABLE own_list_entries(list INTEGER NOT NULL REFERENCES own_lists(id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL, entry TEXT NOT NULL, PRIMARY KEY(list, position));"
    "CREATE TABLE resume_points(kind TEXT NOT NULL, length INTEGER NOT NULL, first_rank INTEGER NOT NULL,"
    " last_rank INTEGER NOT NULL, done_rank INTEGER NOT NULL, PRIMARY KEY(kind, length, first_rank, last_rank));"
    "INSERT INTO own_lists VALUES(1, 'club', '2026-03-01T09:15:00.000');"
    "INSERT INTO own_list_entries VALUES(1, 0, 'AEINRST');"
    "INSERT INTO own_list_entries VALUES(1, 1, 'EIORSTU');"
    "INSERT INTO resume_points VALUES('anagrammes', 7, 1, 500, 40);";

// Goes straight to SQLite, because opening the path with ProgressDatabase would not leave a file
// in the old layout. The connection is closed before the caller opens the file again.
void writeRaw(const QString &path, const QByteArray &sql)
{
    sqlite3 *raw = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
    QCOMPARE(sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
}

// Builds the same record on every call, so a test can compare a reopened game with a fresh copy.
// Its two turns cover a thrown back rack, a refused move, a kept joker and a scored move.
GameRecord sampleGame()
{
    GameRecord record;
    record.options = GameOptions{987654321, true, false, 120};
    TurnRecord first;
    first.number = 1;
    first.drawn = "AEINRS?";
    first.thrownBack = {"AEIOUU?"};
    first.topCoordinate = "H4";
    // The lower case i is the joker: the rack AEINRS? has only one I, and the word needs two.
    first.topWord = "SERiNAI";
    first.topScore = 66;
    first.playerMove = "h8 raines";
    first.playerScore = 0;
    first.playerReason = "le mot RAINES n'est pas dans le lexique";
    first.timeUsedMs = 61234;
    // Copying the first turn carries over its top of 66 points and its time. What differs is set
    // below, and the thrown back racks and the refusal reason have to be cleared explicitly.
    TurnRecord second = first;
    second.number = 2;
    second.kept = "?";
    second.drawn = "ELMOTU";
    second.thrownBack.clear();
    second.playerMove = "8D MOULE";
    second.playerScore = 24;
    second.playerReason.clear();
    record.turns = {first, second};
    record.finished = true;
    record.endReason = "Fin de partie : le sac est vide.";
    return record;
}

} // namespace

class TestDuplicateArchive : public QObject
{
    Q_OBJECT

private slots:
    // Files of every earlier version open with nothing lost, and take games at once.
    void olderFilesKeepEveryRecordAndTakeGames_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("version 1") << 1;
        QTest::newRow("version 2") << 2;
    }
    void olderFilesKeepEveryRecordAndTakeGames()
    {
        QFETCH(int, version);
        QTemporaryDir dir;
        const QString path = dir.filePath("entrainement.db");
        QByteArray sql = v1Schema;
        if (version >= 2)
            sql += v2Schema;
        // The version number stored in the file must agree with the tables just written, since it
        // is the file's own statement of which layout it has.
        sql += "PRAGMA user_version = " + QByteArray::number(version) + ";";
        writeRaw(path, sql);
        qint64 id = 0;
        {
            ProgressDatabase db(path);
            db.open();
            // An old file has no table of games, so an empty list here shows that opening it made
            // room for them.
            QVERIFY(db.games().isEmpty());
            id = GameArchive::save(db, sampleGame(), morning);
        }
        ProgressDatabase db(path);
        db.open();
        QCOMPARE(db.card("anagrammes:CEHIN")->box, 3);
        QCOMPARE(db.answersPerDay().size(), 1);
        QCOMPARE(db.intervals(), (QList<int>{1, 3, 9}));
        if (version >= 2) {
            QCOMPARE(db.ownLists().size(), 1);
            QCOMPARE(db.ownListEntries(db.ownLists().front().id), (QStringList{"AEINRST", "EIORSTU"}));
            // The four arguments are the key of the row inserted by v2Schema, and 40 is its
            // done_rank.
            QCOMPARE(db.resumeRank("anagrammes", 7, 1, 500), 40);
        }
        QVERIFY(GameArchive::open(db, id) == sampleGame());
    }

    void savedGameReopensIdenticalAndIsListed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("entrainement.db");
        const GameRecord game = sampleGame();
        GameRecord later = game;
        // A different seed is enough to make the two records unequal, so a mix-up of ids would
        // show.
        later.options.seed = 5;
        qint64 first = 0, second = 0;
        {
            ProgressDatabase db(path);
            db.open();
            first = GameArchive::save(db, game, morning);
            second = GameArchive::save(db, later, morning.addDays(1));
        }
        ProgressDatabase db(path);
        db.open();
        QVERIFY(GameArchive::open(db, first) == game);
        QVERIFY(GameArchive::open(db, second) == later);
        const QList<ProgressDatabase::SavedGame> games = db.games();
        QCOMPARE(games.size(), 2);
        QCOMPARE(games.at(0).id, second); // newest first
        QCOMPARE(games.at(1).seed, QString("987654321"));
        QCOMPARE(games.at(1).turns, 2);
        // Only the second turn scored for the player: 0 + 24.
        QCOMPARE(games.at(1).playerTotal, 24);
        // Both turns hold the same top: 66 + 66 = 132.
        QCOMPARE(games.at(1).topTotal, 132);
        QCOMPARE(games.at(1).playedAt, morning);
        db.removeGame(first);
        QCOMPARE(db.games().size(), 1);
        // Opening a removed game must throw rather than return an empty record.
        QVERIFY_THROWS_EXCEPTION(GameRecordJson::Error, GameArchive::open(db, first));
    }
};

QTEST_GUILESS_MAIN(TestDuplicateArchive)
#include "test_duplicate_archive.moc"
