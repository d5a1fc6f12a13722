/*
 * Keeps the cards, answers, settings, own lists, resume points and duplicate games in one SQLite
 * file. open() comes first: it checks an existing file on a copy, opens the real one and brings
 * its schema up to date. The methods that read or write records then use the connection m_db
 * through guarded(), which turns an engine error into a ProgressError with a French message.
 * Writes that belong together share a transaction. saveAside() works on files alone, by their
 * path.
 */
#include "study/ProgressDatabase.h"

#include "study/ProgressError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <iterator>

namespace {

// Has the same ten characters as the start of an ISO time, so answersPerDay() can read a day cut
// from one with this format.
constexpr char DateFormat[] = "yyyy-MM-dd";

// What may stand beside the file: its write-ahead log and the log's shared memory, or the
// journal of a transaction that did not end.
const QStringList Companions{QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// The message promises an untouched file, so this error belongs to the checks made before the real
// file is opened for writing.
ProgressError damaged(const QString &path)
{
    return ProgressError(ProgressError::Reason::Damaged,
                         QStringLiteral("Le fichier de progression est endommagé ou n'est pas un fichier de l'entraînement :\n%1\n"
                                        "Il n'a pas été modifié.").arg(shown(path)));
}

ProgressError unusable(const QString &what, const QString &path)
{
    return ProgressError(ProgressError::Reason::Unusable, QStringLiteral("%1 :\n%2").arg(what, shown(path)));
}

// The French words for an engine failure on the open file.
ProgressError failure(const Sqlite::Error &error, const QString &path)
{
    // The text is chosen by the primary result code; a code without a case of its own gets the
    // general write error.
    switch (error.primary()) {
    case SQLITE_FULL:
        return unusable(QStringLiteral("Le fichier de progression ne peut pas être écrit (le disque est plein)"), path);
    case SQLITE_READONLY:
        return unusable(QStringLiteral("Le fichier de progression ne peut pas être écrit (il est en lecture seule)"), path);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return unusable(QStringLiteral("Le fichier de progression ne peut pas être écrit (un autre programme s'en sert)"), path);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return unusable(QStringLiteral("Le fichier de progression est endommagé et ne peut plus être lu"), path);
    case SQLITE_IOERR:
        return unusable(QStringLiteral("Le fichier de progression ne peut pas être lu ou écrit (erreur du disque)"), path);
    default:
        return unusable(QStringLiteral("Le fichier de progression ne peut pas être écrit (erreur d'écriture)"), path);
    }
}

// Columns are read by position, so a SELECT that feeds this must list key, box, due and added in
// that order.
Card cardFrom(const Sqlite::Statement &s)
{
    return Card{s.text(0), int(s.integer(1)), QDate::fromString(s.text(2), QLatin1String(DateFormat)),
                QDateTime::fromString(s.text(3), Qt::ISODateWithMs)};
}

// SQLite keeps this number in the file itself, and it is 0 until somebody sets it.
qint64 userVersion(Sqlite::Connection &db)
{
    Sqlite::Statement version = db.prepare("PRAGMA user_version");
    return version.step() ? version.integer(0) : 0;
}

// The key is the table's primary key, so a card already there is replaced and not doubled. No
// transaction is opened here: callers that write more than one row bring their own.
void writeCard(Sqlite::Connection &db, const Card &card)
{
    db.prepare("INSERT OR REPLACE INTO cards(key, box, due, added) VALUES(?, ?, ?, ?)")
        .bind(1, card.key)
        .bind(2, qint64(card.box))
        .bind(3, card.due.toString(QLatin1String(DateFormat)))
        .bind(4, card.added.toString(Qt::ISODateWithMs))
        .run();
}

// The size and last change of the file and of what stands beside it: what tells a copy taken
// while another program wrote to it.
QList<qint64> stateOf(const QString &path)
{
    QList<qint64> state;
    for (const QString &suffix : QStringList{QString()} + Companions) {
        const QFileInfo info(path + suffix);
        // A missing file counts as -1, which tells it from an empty one of size 0, so a log that
        // appears or goes between two calls shows as a change.
        state << (info.exists() ? info.size() : -1) << info.lastModified().toMSecsSinceEpoch();
    }
    return state;
}

void checkOneCopy(const QString &path, void (*validate)(Sqlite::Connection &, const QString &));

// Opens a copy of the file, with its log or journal, in a folder of its own: the engine may
// recover the copy (replay the log, roll the journal back) while nothing of the player's
// changes. Throws ProgressError when what the copy shows is not a progress file of ours. A
// copy refused while the file changed under it (another program answering) is taken again.
void checkOnACopy(const QString &path, void (*validate)(Sqlite::Connection &, const QString &))
{
    for (int attempt = 1;; ++attempt) {
        const QList<qint64> before = stateOf(path);
        try {
            checkOneCopy(path, validate);
            return;
        } catch (const ProgressError &) {
            // The refusal stands on the third try, or when the files did not change meanwhile,
            // since the copy then showed the file as it is. Otherwise the copy may mix two
            // moments, such as a file from before a write with a log from after it, and a new one
            // is taken.
            if (attempt == 3 || stateOf(path) == before)
                throw;
        }
    }
}

void checkOneCopy(const QString &path, void (*validate)(Sqlite::Connection &, const QString &))
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw unusable(QStringLiteral("Le fichier de progression ne peut pas être vérifié (pas de dossier temporaire)"), path);
    const QString copy = folder.filePath(QStringLiteral("progression.db"));
    // The -shm file is left out because the engine rebuilds that index from the log.
    for (const QString &suffix : QStringList{QString(), QStringLiteral("-wal"), QStringLiteral("-journal")}) {
        if (!suffix.isEmpty() && !QFileInfo::exists(path + suffix))
            continue;
        // QFile::copy also copies the permissions, so a read-only file would give a copy the
        // engine cannot recover; the owner gets both rights on the copy.
        if (!QFile::copy(path + suffix, copy + suffix)
            || !QFile::setPermissions(copy + suffix, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw unusable(QStringLiteral("Le fichier de progression ne peut pas être lu"), path + suffix);
    }
    // Declared after the folder and so destroyed before it: the connection lets go of the copy
    // before the folder is deleted, which matters where open files cannot be removed.
    Sqlite::Connection db;
    try {
        db = Sqlite::Connection::open(QFile::encodeName(copy), SQLITE_OPEN_READWRITE);
    } catch (const Sqlite::Error &) {
        throw damaged(path);
    }
    // Gets the path of the player's file, not the copy's, because it goes into the error messages.
    validate(db, path);
}

} // namespace

ProgressDatabase::ProgressDatabase(QString path) : m_path(std::move(path)) {}

ProgressDatabase::~ProgressDatabase()
{
    close();
}

// Runs the work and passes on its result. Exceptions other than Sqlite::Error go through
// unchanged. The return type is deduced, so this definition must stay above the first method that
// uses it.
template<typename Work>
auto ProgressDatabase::guarded(Work &&work) const
{
    try {
        return work();
    } catch (const Sqlite::Error &error) {
        throw failure(error, m_path);
    }
}

void ProgressDatabase::open()
{
    if (m_db.isOpen())
        return;
    const QFileInfo info(m_path);
    // A file of size zero is treated as a new one: it has no header to check, and the schema is
    // built in it from step 1.
    const bool existed = info.exists() && info.size() > 0;
    if (existed) {
        // Only a real SQLite file is ever handed to the engine, and a copy of it first.
        QFile file(m_path);
        // The 16 bytes include the zero that ends the header text, hence the explicit length;
        // without it QByteArray would stop at the zero and hold 15.
        if (!file.open(QIODevice::ReadOnly) || file.read(16) != QByteArray("SQLite format 3\0", 16))
            throw damaged(m_path);
        checkOnACopy(m_path, &ProgressDatabase::validate);
    } else if (!QDir().mkpath(info.absolutePath())) {
        throw unusable(QStringLiteral("Le dossier du fichier de progression ne peut pas être créé"), info.absolutePath());
    }

    try {
        m_db = Sqlite::Connection::open(QFile::encodeName(m_path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    } catch (const Sqlite::Error &) {
        throw unusable(QStringLiteral("Le fichier de progression ne peut pas être ouvert"), m_path);
    }
    try {
        guarded([this, existed] {
            // Set before the other statements so that they too wait up to two seconds for a lock
            // held by another program.
            m_db.setBusyTimeout(2000);
            m_db.exec("PRAGMA journal_mode=WAL");
            // With a write-ahead log, FULL syncs the log at each commit, so a recorded answer
            // outlasts a power cut; NORMAL could lose the last ones.
            m_db.exec("PRAGMA synchronous=FULL");
            // SQLite wants this on each connection. Without it ON DELETE CASCADE does nothing, and
            // the entries of a removed or replaced own list would stay behind.
            m_db.exec("PRAGMA foreign_keys=ON");
            upgradeSchema(existed ? int(userVersion(m_db)) : 0);
        });
    } catch (...) {
        // Drops the half-prepared connection, so that a later open() starts afresh and does not
        // return at its first test.
        m_db = Sqlite::Connection();
        throw;
    }
}

// Reads only: the version, a quick check of every page, and our tables.
void ProgressDatabase::validate(Sqlite::Connection &db, const QString &path)
{
    try {
        const qint64 found = userVersion(db);
        // Tested before the tables, since a newer file may have tables that tablesOf() does not
        // know and would be reported as damaged.
        if (found > SchemaVersion) {
            throw ProgressError(ProgressError::Reason::NewerVersion,
                                QStringLiteral("Le fichier de progression vient d'une version plus récente d'Orlavi "
                                               "(schéma %1, cette version lit le schéma %2) :\n%3\nIl n'a pas été modifié.")
                                    .arg(found)
                                    .arg(SchemaVersion)
                                    .arg(shown(path)));
        }
        Sqlite::Statement quick = db.prepare("PRAGMA quick_check");
        // quick_check answers with the single row "ok" when it finds nothing, and with a row for
        // each problem otherwise, so the first row is enough.
        if (!quick.step() || quick.text(0) != QLatin1String("ok"))
            throw damaged(path);
        // The names must match exactly, and one table too many is refused as well. That is why the
        // schema has to do without AUTOINCREMENT, which would make SQLite add a table of its own,
        // sqlite_sequence, to this list.
        Sqlite::Statement tables = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
        QStringList names;
        while (tables.step())
            names.append(tables.text(0));
        names.sort();
        // An unversioned file is ours only while it is empty; a versioned one has all the tables
        // of its version.
        if (names != tablesOf(int(found)))
            throw damaged(path);
    } catch (const Sqlite::Error &) {
        throw damaged(path);
    }
}

// The schema, one step per version: step n turns a file of version n - 1 into version n, in one
// transaction, keeping every record. A new version adds its step at the end of this list (and
// its tables to tablesOf()), then raises SchemaVersion; older files climb every step in turn.
namespace {
// Step n stands at index n - 1. Neighbouring literals join into one string and the comma ends a
// step, so the first element holds three statements. A step that files have already been through
// must stay as it is, because they will not run it again.
const char *const schemaSteps[] = {
    // 1: the card box, every answer, the settings.
    "CREATE TABLE cards(key TEXT PRIMARY KEY, box INTEGER NOT NULL, due TEXT NOT NULL, added TEXT NOT NULL);"
    "CREATE TABLE answers(id INTEGER PRIMARY KEY, key TEXT NOT NULL, answered_at TEXT NOT NULL, full INTEGER NOT NULL);"
    "CREATE TABLE settings(name TEXT PRIMARY KEY, value TEXT NOT NULL);",
    // 2: the player's own lists and, for each quiz kind, length and range of ranks, the last
    // rank finished.
    "CREATE TABLE own_lists(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, added TEXT NOT NULL);"
    "CREATE TABLE own_list_entries(list INTEGER NOT NULL REFERENCES own_lists(id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL, entry TEXT NOT NULL, PRIMARY KEY(list, position));"
    "CREATE TABLE resume_points(kind TEXT NOT NULL, length INTEGER NOT NULL, first_rank INTEGER NOT NULL,"
    " last_rank INTEGER NOT NULL, done_rank INTEGER NOT NULL, PRIMARY KEY(kind, length, first_rank, last_rank));",
    // 3: the duplicate games, each with its summary and its whole record.
    "CREATE TABLE duplicate_games(id INTEGER PRIMARY KEY, played_at TEXT NOT NULL, seed TEXT NOT NULL,"
    " turns INTEGER NOT NULL, player_total INTEGER NOT NULL, top_total INTEGER NOT NULL,"
    " record TEXT NOT NULL);",
};
static_assert(std::size(schemaSteps) == ProgressDatabase::SchemaVersion, "one step per schema version");
} // namespace

// The tables add up from version to version: 0 gives none, 1 gives three, 2 gives six and 3 gives
// seven. Sorted, because validate() compares the list with a sorted one.
QStringList ProgressDatabase::tablesOf(int version)
{
    QStringList names;
    if (version >= 1)
        names << QStringLiteral("answers") << QStringLiteral("cards") << QStringLiteral("settings");
    if (version >= 2)
        names << QStringLiteral("own_list_entries") << QStringLiteral("own_lists") << QStringLiteral("resume_points");
    if (version >= 3)
        names << QStringLiteral("duplicate_games");
    names.sort();
    return names;
}

// A file at version 1 runs schemaSteps[1] and then schemaSteps[2]; one already at SchemaVersion
// runs nothing.
void ProgressDatabase::upgradeSchema(int from)
{
    for (int version = from + 1; version <= SchemaVersion; ++version) {
        Sqlite::Transaction transaction(m_db, Sqlite::Transaction::Kind::Immediate);
        m_db.exec(schemaSteps[version - 1]);
        m_db.exec(QByteArrayLiteral("PRAGMA user_version = ").append(QByteArray::number(version)).constData());
        transaction.commit();
    }
}

void ProgressDatabase::close()
{
    m_db = Sqlite::Connection();
}

QList<Card> ProgressDatabase::cards() const
{
    return guarded([this] {
        QList<Card> out;
        // The key settles the order of cards added at the same millisecond, so two readings agree.
        Sqlite::Statement s = m_db.prepare("SELECT key, box, due, added FROM cards ORDER BY added, key");
        while (s.step())
            out.append(cardFrom(s));
        return out;
    });
}

std::optional<Card> ProgressDatabase::card(const QString &key) const
{
    // The return type is written out because a Card and nullopt give the compiler no common type
    // to deduce.
    return guarded([&]() -> std::optional<Card> {
        Sqlite::Statement s = m_db.prepare("SELECT key, box, due, added FROM cards WHERE key = ?");
        s.bind(1, key);
        if (s.step())
            return cardFrom(s);
        return std::nullopt;
    });
}

void ProgressDatabase::putCard(const Card &card)
{
    guarded([&] { writeCard(m_db, card); });
}

// The rows of this key in answers stay, so the counts per day do not change.
void ProgressDatabase::removeCard(const QString &key)
{
    guarded([&] { m_db.prepare("DELETE FROM cards WHERE key = ?").bind(1, key).run(); });
}

// Stores the answer and, if one is given, the card's new state in a single transaction, so that
// the history and the box cannot disagree. The id returned is what correctAnswer() needs to change
// this row later.
qint64 ProgressDatabase::recordAnswer(const QString &key, const QDateTime &at, bool full, const std::optional<Card> &cardAfter)
{
    return guarded([&] {
        Sqlite::Transaction transaction(m_db, Sqlite::Transaction::Kind::Immediate);
        m_db.prepare("INSERT INTO answers(key, answered_at, full) VALUES(?, ?, ?)")
            .bind(1, key)
            .bind(2, at.toString(Qt::ISODateWithMs))
            .bind(3, qint64(full ? 1 : 0))
            .run();
        // Must be read before writeCard(), whose own INSERT would replace the last row id with the
        // card's.
        const qint64 id = m_db.lastInsertRowid();
        if (cardAfter)
            writeCard(m_db, *cardAfter);
        transaction.commit();
        return id;
    });
}

// Changes the verdict of a recorded answer and leaves its time, so it still counts for the same
// day. A card given here overwrites the stored one; without one the box is not touched.
void ProgressDatabase::correctAnswer(qint64 id, bool full, const std::optional<Card> &cardAfter)
{
    guarded([&] {
        Sqlite::Transaction transaction(m_db, Sqlite::Transaction::Kind::Immediate);
        m_db.prepare("UPDATE answers SET full = ? WHERE id = ?").bind(1, qint64(full ? 1 : 0)).bind(2, id).run();
        if (cardAfter)
            writeCard(m_db, *cardAfter);
        transaction.commit();
    });
}

QList<int> ProgressDatabase::intervals() const
{
    return guarded([this] {
        Sqlite::Statement s = m_db.prepare("SELECT value FROM settings WHERE name = 'intervals'");
        if (s.step()) {
            QList<int> out;
            // toInt() gives 0 for a part that is not a number, and validIntervals() refuses 0, so
            // "1,x,4" is dropped as a whole for the default intervals.
            for (const QString &part : s.text(0).split(QLatin1Char(',')))
                out.append(part.toInt());
            if (CardBox::validIntervals(out))
                return out;
        }
        return CardBox::defaultIntervals();
    });
}

// Stored as one text such as "1,2,4,7"; intervals() checks the rule when it reads it back.
void ProgressDatabase::setIntervals(const QList<int> &intervals)
{
    QStringList parts;
    for (int days : intervals)
        parts.append(QString::number(days));
    guarded([&] {
        m_db.prepare("INSERT OR REPLACE INTO settings(name, value) VALUES('intervals', ?)").bind(1, parts.join(QLatin1Char(','))).run();
    });
}

QList<ProgressDatabase::Day> ProgressDatabase::answersPerDay() const
{
    return guarded([this] {
        QList<Day> out;
        // The first ten characters of the stored time are its day. full is 0 or 1, so its sum is
        // the number of full answers: three answers of which two are full give 3 and 2. A day
        // without answers has no row.
        Sqlite::Statement s =
            m_db.prepare("SELECT substr(answered_at, 1, 10) AS day, count(*), sum(full) FROM answers GROUP BY day ORDER BY day");
        while (s.step())
            out.append(Day{QDate::fromString(s.text(0), QLatin1String(DateFormat)), int(s.integer(1)), int(s.integer(2))});
        return out;
    });
}

// A box without cards has no entry in the map, so a caller must take a missing key for 0.
QMap<int, int> ProgressDatabase::cardsPerBox() const
{
    return guarded([this] {
        QMap<int, int> out;
        Sqlite::Statement s = m_db.prepare("SELECT box, count(*) FROM cards GROUP BY box");
        while (s.step())
            out[int(s.integer(0))] = int(s.integer(1));
        return out;
    });
}

// The database gives the id, which is returned. The record is stored as text, so it has to be
// valid UTF-8 for gameRecord() to give back the same bytes.
qint64 ProgressDatabase::putGame(const SavedGame &summary, const QByteArray &record)
{
    return guarded([&] {
        m_db.prepare("INSERT INTO duplicate_games(played_at, seed, turns, player_total, top_total, record) VALUES(?, ?, ?, ?, ?, ?)")
            .bind(1, summary.playedAt.toString(Qt::ISODateWithMs))
            .bind(2, summary.seed)
            .bind(3, qint64(summary.turns))
            .bind(4, qint64(summary.playerTotal))
            .bind(5, qint64(summary.topTotal))
            .bind(6, QString::fromUtf8(record))
            .run();
        return m_db.lastInsertRowid();
    });
}

QList<ProgressDatabase::SavedGame> ProgressDatabase::games() const
{
    return guarded([this] {
        QList<SavedGame> out;
        // Newest first, with the id deciding between games of the same time. The record column is
        // left out so that listing does not load whole games; gameRecord() fetches one by its id.
        Sqlite::Statement s = m_db.prepare(
            "SELECT id, played_at, seed, turns, player_total, top_total FROM duplicate_games ORDER BY played_at DESC, id DESC");
        while (s.step())
            out.append(SavedGame{s.integer(0), QDateTime::fromString(s.text(1), Qt::ISODateWithMs), s.text(2), int(s.integer(3)),
                                 int(s.integer(4)), int(s.integer(5))});
        return out;
    });
}

// An id that is not in the table gives an empty record, not an error.
QByteArray ProgressDatabase::gameRecord(qint64 id) const
{
    return guarded([&] {
        Sqlite::Statement s = m_db.prepare("SELECT record FROM duplicate_games WHERE id = ?");
        s.bind(1, id);
        return s.step() ? s.text(0).toUtf8() : QByteArray();
    });
}

void ProgressDatabase::removeGame(qint64 id)
{
    guarded([&] { m_db.prepare("DELETE FROM duplicate_games WHERE id = ?").bind(1, id).run(); });
}

// Renames the file within its folder and returns the new path: "box.db" becomes
// "box-yyyyMMdd-HHmmss.db" with the time filled in. No connection may have the file open
// meanwhile, as its log is moved away too.
QString ProgressDatabase::saveAside(const QString &path, const QDateTime &now)
{
    const QFileInfo info(path);
    QString aside;
    const auto taken = [&aside] {
        // An empty name counts as taken, which makes the loop below build the first one. A
        // companion left under the candidate name rules it out as well, since the engine would
        // take it for the moved file's own.
        if (aside.isEmpty() || QFileInfo::exists(aside))
            return true;
        for (const QString &extra : Companions) {
            if (QFileInfo::exists(aside + extra))
                return true;
        }
        return false;
    };
    // The first try has no number; the next ones end in -1, -2 and so on, for a name already used
    // in the same second.
    for (int n = 0; taken(); ++n) {
        aside = info.dir().filePath(info.completeBaseName() + now.toString(QStringLiteral("-yyyyMMdd-HHmmss"))
                                    + (n > 0 ? QStringLiteral("-%1").arg(n) : QString()) + QLatin1Char('.') + info.suffix());
    }
    // The companions go first and come back when the file cannot follow them: a log left
    // behind would be replayed into the fresh file, and a file without its log would read as
    // an older state of itself.
    QStringList moved;
    const auto putBack = [&] {
        for (const QString &extra : moved)
            QFile::rename(aside + extra, path + extra);
    };
    for (const QString &extra : Companions) {
        if (!QFileInfo::exists(path + extra))
            continue;
        // The companions moved so far are in the list and go back, so a failure leaves the set
        // together under its old name.
        if (!QFile::rename(path + extra, aside + extra)) {
            putBack();
            throw unusable(QStringLiteral("Le fichier de progression ne peut pas être mis de côté"), path + extra);
        }
        moved.append(extra);
    }
    if (!QFile::rename(path, aside)) {
        putBack();
        throw unusable(QStringLiteral("Le fichier de progression ne peut pas être mis de côté"), path);
    }
    return aside;
}

// One transaction for the whole list: a failure does not leave a backlog half rescheduled, and the
// disk is synced once and not for each card.
void ProgressDatabase::putCards(const QList<Card> &cards)
{
    guarded([&] {
        Sqlite::Transaction transaction(m_db, Sqlite::Transaction::Kind::Immediate);
        for (const Card &c : cards)
            writeCard(m_db, c);
        transaction.commit();
    });
}

// 0 means that nothing is finished yet. The range is part of the key, so ranks 1 to 100 and 1 to
// 200 of the same kind and length keep separate places.
int ProgressDatabase::resumeRank(const QString &kind, int length, int firstRank, int lastRank) const
{
    return guarded([&] {
        Sqlite::Statement s =
            m_db.prepare("SELECT done_rank FROM resume_points WHERE kind = ? AND length = ? AND first_rank = ? AND last_rank = ?");
        s.bind(1, kind).bind(2, qint64(length)).bind(3, qint64(firstRank)).bind(4, qint64(lastRank));
        return s.step() ? int(s.integer(0)) : 0;
    });
}

// Overwrites the rank stored for the same four values, even with a lower one.
void ProgressDatabase::setResumeRank(const QString &kind, int length, int firstRank, int lastRank, int doneRank)
{
    guarded([&] {
        m_db.prepare("INSERT OR REPLACE INTO resume_points(kind, length, first_rank, last_rank, done_rank) VALUES(?, ?, ?, ?, ?)")
            .bind(1, kind)
            .bind(2, qint64(length))
            .bind(3, qint64(firstRank))
            .bind(4, qint64(lastRank))
            .bind(5, qint64(doneRank))
            .run();
    });
}

QString ProgressDatabase::setting(const QString &name) const
{
    return guarded([&] {
        Sqlite::Statement s = m_db.prepare("SELECT value FROM settings WHERE name = ?");
        s.bind(1, name);
        return s.step() ? s.text(0) : QString();
    });
}

// The intervals live in this table too, under the name 'intervals', so that name belongs to
// setIntervals().
void ProgressDatabase::setSetting(const QString &name, const QString &value)
{
    guarded([&] { m_db.prepare("INSERT OR REPLACE INTO settings(name, value) VALUES(?, ?)").bind(1, name).bind(2, value).run(); });
}

QList<ProgressDatabase::OwnList> ProgressDatabase::ownLists() const
{
    return guarded([this] {
        QList<OwnList> out;
        // In the inner SELECT, id means the list of the outer row, because own_list_entries has no
        // column of that name; adding one would change the count. A list without entries is still
        // shown, with 0.
        Sqlite::Statement s =
            m_db.prepare("SELECT id, name, (SELECT count(*) FROM own_list_entries WHERE list = id) FROM own_lists ORDER BY name");
        while (s.step())
            out.append(OwnList{s.integer(0), s.text(1), int(s.integer(2))});
        return out;
    });
}

// An unknown id and a list without entries both give an empty result.
QStringList ProgressDatabase::ownListEntries(qint64 id) const
{
    return guarded([&] {
        QStringList out;
        Sqlite::Statement s = m_db.prepare("SELECT entry FROM own_list_entries WHERE list = ? ORDER BY position");
        s.bind(1, id);
        while (s.step())
            out.append(s.text(0));
        return out;
    });
}

// Replaces a list of the same name: the old row goes, its entries with it by the cascade, and the
// new one is built in the same transaction, so a failure does not cost the player the old list.
// Use the returned id from then on, as the earlier one may no longer be valid.
qint64 ProgressDatabase::putOwnList(const QString &name, const QStringList &entries, const QDateTime &added)
{
    return guarded([&] {
        Sqlite::Transaction transaction(m_db, Sqlite::Transaction::Kind::Immediate);
        m_db.prepare("DELETE FROM own_lists WHERE name = ?").bind(1, name).run();
        m_db.prepare("INSERT INTO own_lists(name, added) VALUES(?, ?)").bind(1, name).bind(2, added.toString(Qt::ISODateWithMs)).run();
        // Kept before the entries are written, because their inserts change the last row id.
        const qint64 id = m_db.lastInsertRowid();
        Sqlite::Statement entry = m_db.prepare("INSERT INTO own_list_entries(list, position, entry) VALUES(?, ?, ?)");
        for (qsizetype i = 0; i < entries.size(); ++i) {
            entry.bind(1, id).bind(2, qint64(i)).bind(3, entries.at(i));
            entry.run();
            // One prepared statement serves all entries; it must be reset before new values can be
            // bound.
            entry.reset();
        }
        entry.finalize();
        transaction.commit();
        return id;
    });
}

// The entries go with the list through ON DELETE CASCADE, which works because open() turned
// foreign keys on.
void ProgressDatabase::removeOwnList(qint64 id)
{
    guarded([&] { m_db.prepare("DELETE FROM own_lists WHERE id = ?").bind(1, id).run(); });
}
