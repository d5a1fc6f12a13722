#include "study/ProgressDatabase.h"

#include "study/ProgressError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <sqlite3.h>

#include <iterator>

namespace {

constexpr char DateFormat[] = "yyyy-MM-dd";

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

ProgressError damaged(const QString &path)
{
    return ProgressError(ProgressError::Reason::Damaged,
                         QStringLiteral("Le fichier de progression est endommagé ou n'est pas un fichier de l'entraînement :\n%1\n"
                                        "Il n'a pas été modifié.").arg(shown(path)));
}

// One prepared statement, finalised when it goes.
class Statement
{
public:
    Statement(sqlite3 *db, const char *sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            m_stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool ok() const { return m_stmt != nullptr; }
    Statement &bind(int i, const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(m_stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement &bind(int i, qint64 value)
    {
        sqlite3_bind_int64(m_stmt, i, value);
        return *this;
    }
    int step() { return sqlite3_step(m_stmt); }
    // The next row: true on a row, false at the end; any other outcome is an error, never taken
    // for the end of the rows.
    bool row(const QString &path)
    {
        const int rc = m_stmt ? sqlite3_step(m_stmt) : SQLITE_ERROR;
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw ProgressError(ProgressError::Reason::Unusable,
                            QStringLiteral("Le fichier de progression ne peut pas être lu :\n%1").arg(shown(path)));
    }
    QString text(int column) const { return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column))); }
    qint64 integer(int column) const { return sqlite3_column_int64(m_stmt, column); }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

Card cardFrom(const Statement &s)
{
    return Card{s.text(0), int(s.integer(1)), QDate::fromString(s.text(2), QLatin1String(DateFormat)),
                QDateTime::fromString(s.text(3), Qt::ISODateWithMs)};
}

} // namespace

ProgressDatabase::ProgressDatabase(QString path) : m_path(std::move(path)) {}

ProgressDatabase::~ProgressDatabase()
{
    close();
}

void ProgressDatabase::check(int rc) const
{
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW)
        return;
    const QString reason = rc == SQLITE_FULL ? QStringLiteral("le disque est plein")
        : rc == SQLITE_READONLY              ? QStringLiteral("il est en lecture seule")
        : rc == SQLITE_BUSY                  ? QStringLiteral("un autre programme s'en sert")
                                             : QStringLiteral("erreur d'écriture");
    throw ProgressError(ProgressError::Reason::Unusable,
                        QStringLiteral("Le fichier de progression ne peut pas être écrit (%1) :\n%2").arg(reason, shown(m_path)));
}

void ProgressDatabase::exec(const char *sql) const
{
    check(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr));
}

void ProgressDatabase::open()
{
    if (m_db)
        return;
    const QFileInfo info(m_path);
    const bool existed = info.exists() && info.size() > 0;
    if (existed) {
        // Only a real SQLite file is ever handed to the engine.
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly) || file.read(16) != QByteArray("SQLite format 3\0", 16))
            throw damaged(m_path);
    } else if (!QDir().mkpath(info.absolutePath())) {
        throw ProgressError(ProgressError::Reason::Unusable,
                            QStringLiteral("Le dossier du fichier de progression ne peut pas être créé :\n%1").arg(shown(info.absolutePath())));
    }

    const QByteArray name = QFile::encodeName(m_path);
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
        throw ProgressError(ProgressError::Reason::Unusable,
                            QStringLiteral("Le fichier de progression ne peut pas être ouvert :\n%1").arg(shown(m_path)));
    }
    sqlite3_busy_timeout(m_db, 2000);
    try {
        if (existed)
            validateExisting();
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=FULL");
        exec("PRAGMA foreign_keys=ON");
        int version = 0;
        if (existed) {
            Statement found(m_db, "PRAGMA user_version");
            if (!found.ok() || found.step() != SQLITE_ROW)
                throw damaged(m_path);
            version = int(found.integer(0));
        }
        upgradeSchema(version);
    } catch (...) {
        sqlite3_close(m_db);
        m_db = nullptr;
        throw;
    }
}

// Reads only: the version, a quick check of every page, and our tables.
void ProgressDatabase::validateExisting()
{
    Statement version(m_db, "PRAGMA user_version");
    if (!version.ok() || version.step() != SQLITE_ROW)
        throw damaged(m_path);
    const qint64 found = version.integer(0);
    if (found > SchemaVersion) {
        throw ProgressError(ProgressError::Reason::NewerVersion,
                            QStringLiteral("Le fichier de progression vient d'une version plus récente d'Orlavi "
                                           "(schéma %1, cette version lit le schéma %2) :\n%3\nIl n'a pas été modifié.")
                                .arg(found).arg(SchemaVersion).arg(shown(m_path)));
    }
    Statement quick(m_db, "PRAGMA quick_check");
    if (!quick.ok() || quick.step() != SQLITE_ROW || quick.text(0) != QLatin1String("ok"))
        throw damaged(m_path);
    Statement tables(m_db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!tables.ok())
        throw damaged(m_path);
    QStringList names;
    while (tables.step() == SQLITE_ROW)
        names.append(tables.text(0));
    names.sort();
    // An unversioned file is ours only while it is empty; a versioned one has all the tables of
    // its version.
    if (names != tablesOf(int(found)))
        throw damaged(m_path);
}

// The schema, one step per version: step n turns a file of version n - 1 into version n, in one
// transaction, keeping every record. A new version adds its step at the end of this list (and
// its tables to tablesOf()), then raises SchemaVersion; older files climb every step in turn.
namespace {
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

void ProgressDatabase::upgradeSchema(int from)
{
    for (int version = from + 1; version <= SchemaVersion; ++version) {
        exec("BEGIN IMMEDIATE");
        try {
            exec(schemaSteps[version - 1]);
            exec(QByteArrayLiteral("PRAGMA user_version = ").append(QByteArray::number(version)).constData());
            exec("COMMIT");
        } catch (...) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
}

void ProgressDatabase::close()
{
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

QList<Card> ProgressDatabase::cards() const
{
    QList<Card> out;
    Statement s(m_db, "SELECT key, box, due, added FROM cards ORDER BY added, key");
    while (s.ok() && s.step() == SQLITE_ROW)
        out.append(cardFrom(s));
    return out;
}

std::optional<Card> ProgressDatabase::card(const QString &key) const
{
    Statement s(m_db, "SELECT key, box, due, added FROM cards WHERE key = ?");
    s.bind(1, key);
    if (s.ok() && s.step() == SQLITE_ROW)
        return cardFrom(s);
    return std::nullopt;
}

namespace {
void writeCard(sqlite3 *db, const Card &card, int &rc)
{
    Statement s(db, "INSERT OR REPLACE INTO cards(key, box, due, added) VALUES(?, ?, ?, ?)");
    s.bind(1, card.key).bind(2, qint64(card.box)).bind(3, card.due.toString(QLatin1String(DateFormat)))
        .bind(4, card.added.toString(Qt::ISODateWithMs));
    rc = s.ok() ? s.step() : SQLITE_ERROR;
}
} // namespace

void ProgressDatabase::putCard(const Card &card)
{
    int rc = SQLITE_OK;
    writeCard(m_db, card, rc);
    check(rc);
}

void ProgressDatabase::removeCard(const QString &key)
{
    Statement s(m_db, "DELETE FROM cards WHERE key = ?");
    s.bind(1, key);
    check(s.ok() ? s.step() : SQLITE_ERROR);
}

qint64 ProgressDatabase::recordAnswer(const QString &key, const QDateTime &at, bool full, const std::optional<Card> &cardAfter)
{
    exec("BEGIN IMMEDIATE");
    try {
        Statement s(m_db, "INSERT INTO answers(key, answered_at, full) VALUES(?, ?, ?)");
        s.bind(1, key).bind(2, at.toString(Qt::ISODateWithMs)).bind(3, qint64(full ? 1 : 0));
        check(s.ok() ? s.step() : SQLITE_ERROR);
        const qint64 id = sqlite3_last_insert_rowid(m_db);
        if (cardAfter)
            putCard(*cardAfter);
        exec("COMMIT");
        return id;
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void ProgressDatabase::correctAnswer(qint64 id, bool full, const std::optional<Card> &cardAfter)
{
    exec("BEGIN IMMEDIATE");
    try {
        Statement s(m_db, "UPDATE answers SET full = ? WHERE id = ?");
        s.bind(1, qint64(full ? 1 : 0)).bind(2, id);
        check(s.ok() ? s.step() : SQLITE_ERROR);
        if (cardAfter)
            putCard(*cardAfter);
        exec("COMMIT");
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

QList<int> ProgressDatabase::intervals() const
{
    Statement s(m_db, "SELECT value FROM settings WHERE name = 'intervals'");
    if (s.ok() && s.step() == SQLITE_ROW) {
        QList<int> out;
        for (const QString &part : s.text(0).split(QLatin1Char(',')))
            out.append(part.toInt());
        if (CardBox::validIntervals(out))
            return out;
    }
    return CardBox::defaultIntervals();
}

void ProgressDatabase::setIntervals(const QList<int> &intervals)
{
    QStringList parts;
    for (int days : intervals)
        parts.append(QString::number(days));
    Statement s(m_db, "INSERT OR REPLACE INTO settings(name, value) VALUES('intervals', ?)");
    s.bind(1, parts.join(QLatin1Char(',')));
    check(s.ok() ? s.step() : SQLITE_ERROR);
}

QList<ProgressDatabase::Day> ProgressDatabase::answersPerDay() const
{
    QList<Day> out;
    Statement s(m_db, "SELECT substr(answered_at, 1, 10) AS day, count(*), sum(full) FROM answers GROUP BY day ORDER BY day");
    while (s.ok() && s.step() == SQLITE_ROW)
        out.append(Day{QDate::fromString(s.text(0), QLatin1String(DateFormat)), int(s.integer(1)), int(s.integer(2))});
    return out;
}

QMap<int, int> ProgressDatabase::cardsPerBox() const
{
    QMap<int, int> out;
    Statement s(m_db, "SELECT box, count(*) FROM cards GROUP BY box");
    while (s.ok() && s.step() == SQLITE_ROW)
        out[int(s.integer(0))] = int(s.integer(1));
    return out;
}

QString ProgressDatabase::saveAside(const QString &path, const QDateTime &now)
{
    const QFileInfo info(path);
    QString aside;
    for (int n = 0; aside.isEmpty() || QFileInfo::exists(aside); ++n) {
        aside = info.dir().filePath(info.completeBaseName() + now.toString(QStringLiteral("-yyyyMMdd-HHmmss"))
                                    + (n > 0 ? QStringLiteral("-%1").arg(n) : QString()) + QLatin1Char('.') + info.suffix());
    }
    if (!QFile::rename(path, aside)) {
        throw ProgressError(ProgressError::Reason::Unusable,
                            QStringLiteral("Le fichier de progression ne peut pas être mis de côté :\n%1").arg(shown(path)));
    }
    for (const QString &extra : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(path + extra))
            QFile::rename(path + extra, aside + extra);
    }
    return aside;
}

int ProgressDatabase::resumeRank(const QString &kind, int length, int firstRank, int lastRank) const
{
    Statement s(m_db, "SELECT done_rank FROM resume_points WHERE kind = ? AND length = ? AND first_rank = ? AND last_rank = ?");
    s.bind(1, kind).bind(2, qint64(length)).bind(3, qint64(firstRank)).bind(4, qint64(lastRank));
    return s.row(m_path) ? int(s.integer(0)) : 0;
}

void ProgressDatabase::setResumeRank(const QString &kind, int length, int firstRank, int lastRank, int doneRank)
{
    Statement s(m_db, "INSERT OR REPLACE INTO resume_points(kind, length, first_rank, last_rank, done_rank) VALUES(?, ?, ?, ?, ?)");
    s.bind(1, kind).bind(2, qint64(length)).bind(3, qint64(firstRank)).bind(4, qint64(lastRank)).bind(5, qint64(doneRank));
    check(s.ok() ? s.step() : SQLITE_ERROR);
}

QString ProgressDatabase::setting(const QString &name) const
{
    Statement s(m_db, "SELECT value FROM settings WHERE name = ?");
    s.bind(1, name);
    return s.row(m_path) ? s.text(0) : QString();
}

void ProgressDatabase::setSetting(const QString &name, const QString &value)
{
    Statement s(m_db, "INSERT OR REPLACE INTO settings(name, value) VALUES(?, ?)");
    s.bind(1, name).bind(2, value);
    check(s.ok() ? s.step() : SQLITE_ERROR);
}

QList<ProgressDatabase::OwnList> ProgressDatabase::ownLists() const
{
    QList<OwnList> out;
    Statement s(m_db, "SELECT id, name, (SELECT count(*) FROM own_list_entries WHERE list = id) FROM own_lists ORDER BY name");
    while (s.row(m_path))
        out.append(OwnList{s.integer(0), s.text(1), int(s.integer(2))});
    return out;
}

QStringList ProgressDatabase::ownListEntries(qint64 id) const
{
    QStringList out;
    Statement s(m_db, "SELECT entry FROM own_list_entries WHERE list = ? ORDER BY position");
    s.bind(1, id);
    while (s.row(m_path))
        out.append(s.text(0));
    return out;
}

qint64 ProgressDatabase::putOwnList(const QString &name, const QStringList &entries, const QDateTime &added)
{
    exec("BEGIN IMMEDIATE");
    try {
        Statement old(m_db, "DELETE FROM own_lists WHERE name = ?");
        old.bind(1, name);
        check(old.ok() ? old.step() : SQLITE_ERROR);
        Statement list(m_db, "INSERT INTO own_lists(name, added) VALUES(?, ?)");
        list.bind(1, name).bind(2, added.toString(Qt::ISODateWithMs));
        check(list.ok() ? list.step() : SQLITE_ERROR);
        const qint64 id = sqlite3_last_insert_rowid(m_db);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            Statement entry(m_db, "INSERT INTO own_list_entries(list, position, entry) VALUES(?, ?, ?)");
            entry.bind(1, id).bind(2, qint64(i)).bind(3, entries.at(i));
            check(entry.ok() ? entry.step() : SQLITE_ERROR);
        }
        exec("COMMIT");
        return id;
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void ProgressDatabase::removeOwnList(qint64 id)
{
    Statement s(m_db, "DELETE FROM own_lists WHERE id = ?");
    s.bind(1, id);
    check(s.ok() ? s.step() : SQLITE_ERROR);
}

qint64 ProgressDatabase::putGame(const SavedGame &summary, const QByteArray &record)
{
    Statement s(m_db, "INSERT INTO duplicate_games(played_at, seed, turns, player_total, top_total, record)"
                      " VALUES(?, ?, ?, ?, ?, ?)");
    s.bind(1, summary.playedAt.toString(Qt::ISODateWithMs))
        .bind(2, summary.seed)
        .bind(3, qint64(summary.turns))
        .bind(4, qint64(summary.playerTotal))
        .bind(5, qint64(summary.topTotal))
        .bind(6, QString::fromUtf8(record));
    check(s.ok() ? s.step() : SQLITE_ERROR);
    return sqlite3_last_insert_rowid(m_db);
}

QList<ProgressDatabase::SavedGame> ProgressDatabase::games() const
{
    QList<SavedGame> out;
    Statement s(m_db, "SELECT id, played_at, seed, turns, player_total, top_total FROM duplicate_games"
                      " ORDER BY played_at DESC, id DESC");
    while (s.row(m_path))
        out.append(SavedGame{s.integer(0), QDateTime::fromString(s.text(1), Qt::ISODateWithMs), s.text(2), int(s.integer(3)),
                             int(s.integer(4)), int(s.integer(5))});
    return out;
}

QByteArray ProgressDatabase::gameRecord(qint64 id) const
{
    Statement s(m_db, "SELECT record FROM duplicate_games WHERE id = ?");
    s.bind(1, id);
    return s.row(m_path) ? s.text(0).toUtf8() : QByteArray();
}

void ProgressDatabase::removeGame(qint64 id)
{
    Statement s(m_db, "DELETE FROM duplicate_games WHERE id = ?");
    s.bind(1, id);
    check(s.ok() ? s.step() : SQLITE_ERROR);
}
