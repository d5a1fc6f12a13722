#include "dictionary/WordStore.h"

#include "dictionary/QueryLanguage.h"
#include "dictionary/StoreError.h"
#include "dictionary/StoreFile.h"
#include "dictionary/StoreKey.h"
#include "dictionary/StoreShape.h"

#include <QDir>
#include <QFileInfo>
#include <mutex>
#include <sqlite3.h>
#include <utility>
#include <vector>

namespace {

// The store files this process opened and found sound: the same file (same identity), opened
// again with the same password, needs no second reading of its schema. A file changed, or
// another renamed in its place, has another identity and is read and checked afresh.
class SoundStores
{
public:
    bool find(const StoreFile::Identity &identity, const QByteArray &passwordCheck, unsigned &indexedTables)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Entry &entry : m_entries) {
            if (entry.identity == identity && entry.passwordCheck == passwordCheck) {
                indexedTables = entry.indexedTables;
                return true;
            }
        }
        return false;
    }

    void remember(const StoreFile::Identity &identity, const QByteArray &passwordCheck, unsigned indexedTables)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_entries.size() >= MaxEntries)
            m_entries.erase(m_entries.begin());
        m_entries.push_back(Entry{identity, passwordCheck, indexedTables});
    }

private:
    struct Entry
    {
        StoreFile::Identity identity;
        QByteArray passwordCheck;
        unsigned indexedTables;
    };
    static constexpr std::size_t MaxEntries = 16;
    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

SoundStores &soundStores()
{
    static SoundStores stores;
    return stores;
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// `shown` is the path as the messages show it.
QString damagedMessage(const QString &shown)
{
    return QStringLiteral("Le dictionnaire est endommagé (fichier tronqué ou abîmé) : %1").arg(shown);
}

// A page that fails its authentication or whose structure is broken reads as corrupt; a
// failing disk read as an input/output error.
QString readFailureMessage(int rc, const QString &shown)
{
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return damagedMessage(shown);
    case SQLITE_IOERR:
        return QStringLiteral("La lecture du dictionnaire a échoué (erreur d'entrée-sortie) : %1").arg(shown);
    case SQLITE_NOMEM:
        return QStringLiteral("La recherche est impossible : la mémoire manque pour lire le dictionnaire %1").arg(shown);
    default:
        return QStringLiteral("La lecture du dictionnaire a échoué : %1").arg(shown);
    }
}

} // namespace

WordStore::WordStore(StoreConfig config)
    : m_config(std::move(config))
{
}

WordStore::~WordStore()
{
    close();
}

void WordStore::open()
{
    close();
    // The header, its checks and the engine all read one open file. Should the engine still
    // fail on a file that no longer stands at the path (another store was renamed over it),
    // the store now there is read once more.
    if (!openOnce(true))
        openOnce(false);
}

bool WordStore::openOnce(bool mayReadAgain)
{
    const QString path = m_config.path;
    auto file = std::make_unique<StoreFile>(path, shownPath(path));
    const QByteArray header = file->header(StoreKey::SaltSize);
    const qint64 size = file->size();
    if (size == 0)
        throw StoreError(QStringLiteral("Le dictionnaire est vide : %1").arg(shownPath(path)));
    if (header == QByteArray("SQLite format 3\0", 16))
        throw StoreError(QStringLiteral("Ce fichier n'est pas un dictionnaire protégé d'Orlavi : %1").arg(shownPath(path)));
    // A store is made of whole pages: any other size is a file cut short (or not a store).
    if (size < StoreKey::PageSize || size % StoreKey::PageSize != 0)
        throw StoreError(damagedMessage(shownPath(path)));

    sqlite3 *db = nullptr;
    if (file->openEngine(&db) != SQLITE_OK) {
        sqlite3_close(db);
        throw StoreError(QStringLiteral("Le dictionnaire ne peut pas être ouvert : %1").arg(shownPath(path)));
    }
    StoreKey::unlock(db, m_config.password, header);
    // A table is read once from start to end: a few pages of cache suffice, and reusing them
    // spares the engine fresh memory (and page faults) on every search.
    sqlite3_exec(db, "PRAGMA query_only = 1; PRAGMA cache_size = 16;", nullptr, nullptr, nullptr);
    // A file this process already found sound (when the engine reads that very file) is not
    // read again here: its first query reads the schema.
    const QByteArray passwordCheck = file->engineReadsThisFile() ? StoreKey::passwordCheck(m_config.password, header) : QByteArray();
    unsigned indexedTables = 0;
    if (passwordCheck.isEmpty() || !soundStores().find(file->identity(), passwordCheck, indexedTables)) {
        // Reading the schema proves the key: a wrong password or a foreign file fail here, and
        // so does a store cut at a page boundary (its header counts more pages than the file
        // holds).
        StoreShape::Schema schema{};
        try {
            schema = StoreShape::check(db, shownPath(path));
        } catch (...) {
            sqlite3_close(db);
            throw;
        }
        if (const int rc = schema.rc; rc != SQLITE_OK) {
            sqlite3_close(db);
            if (mayReadAgain && !file->stillAtPath())
                return false;
            switch (rc & 0xff) {
            case SQLITE_NOTADB:
                throw StoreError(QStringLiteral("Le dictionnaire refuse le mot de passe, ou ce fichier n'est pas un dictionnaire "
                                                "d'Orlavi : %1").arg(shownPath(path)));
            case SQLITE_CORRUPT:
                throw StoreError(damagedMessage(shownPath(path)));
            default:
                throw StoreError(QStringLiteral("Le dictionnaire ne peut pas être lu : %1").arg(shownPath(path)));
            }
        }
        indexedTables = schema.indexedTables;
        if (!passwordCheck.isEmpty())
            soundStores().remember(file->identity(), passwordCheck, indexedTables);
    }
    m_db = db;
    m_file = std::move(file);
    m_shownPath = shownPath(path);
    m_indexedTables = indexedTables;
    return true;
}

WordStore::Answer WordStore::query(const QString &text)
{
    if (!m_db)
        throw StoreError(QStringLiteral("La recherche est impossible : le dictionnaire n'est pas ouvert."));
    std::unique_ptr<CompiledQuery> compiled = CompiledQuery::parse(text);
    // The table name comes from the parsed length (2 to 9), never from the text itself. Every
    // column is asked for, so that the answer shows the table has the one column mots. An
    // equality on a table with the builder's index looks its rows up there (the word typed is
    // bound, never written into the text), and reads each from the table itself, in store
    // order; every row still passes the query's own test below.
    QString equal;
    const bool lookUp = compiled->isEquality(equal) && (m_indexedTables & (1u << compiled->wordLength()));
    const QByteArray table = compiled->tableName().toLatin1();
    const QByteArray sql = lookUp ? "SELECT * FROM " + table + " WHERE rowid IN (SELECT rowid FROM " + table + " WHERE mots = ?1)"
                                  : "SELECT * FROM " + table;
    sqlite3_stmt *statement = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        if ((rc & 0xff) == SQLITE_ERROR)
            throw StoreError(QStringLiteral("Le dictionnaire est incomplet (la table %1 manque) : %2").arg(compiled->tableName(), m_shownPath));
        throw StoreError(readFailureMessage(rc, m_shownPath));
    }
    if (lookUp) {
        const QByteArray word = equal.toUtf8();
        sqlite3_bind_text(statement, 1, word.constData(), int(word.size()), SQLITE_TRANSIENT);
    }
    try {
        StoreShape::checkColumns(statement, compiled->tableName(), m_shownPath);
    } catch (...) {
        sqlite3_finalize(statement);
        throw;
    }
    return Answer(statement, std::move(compiled), m_shownPath);
}

QString WordStore::tableQuery(int length)
{
    return QStringLiteral("Select mots FROM tab%1 WHERE mots like '%'").arg(length);
}

QStringList WordStore::tableWords(int length)
{
    Answer answer = query(tableQuery(length));
    QStringList words;
    QString word;
    while (answer.next(word))
        words.append(word);
    return words;
}

void WordStore::close()
{
    if (m_db) {
        sqlite3_close_v2(m_db); // statements still open are finalised with their answers
        m_db = nullptr;
    }
    m_file.reset();
    m_indexedTables = 0;
}

WordStore::Answer::Answer(sqlite3_stmt *statement, std::unique_ptr<CompiledQuery> query, QString shownPath)
    : m_statement(statement)
    , m_query(std::move(query))
    , m_shownPath(std::move(shownPath))
{
}

WordStore::Answer::Answer(Answer &&other) noexcept
    : m_statement(std::exchange(other.m_statement, nullptr))
    , m_query(std::move(other.m_query))
    , m_shownPath(std::move(other.m_shownPath))
    , m_pending(std::move(other.m_pending))
    , m_hasPending(std::exchange(other.m_hasPending, false))
{
}

WordStore::Answer &WordStore::Answer::operator=(Answer &&other) noexcept
{
    if (this != &other) {
        close();
        m_statement = std::exchange(other.m_statement, nullptr);
        m_query = std::move(other.m_query);
        m_shownPath = std::move(other.m_shownPath);
        m_pending = std::move(other.m_pending);
        m_hasPending = std::exchange(other.m_hasPending, false);
    }
    return *this;
}

WordStore::Answer::~Answer()
{
    close();
}

void WordStore::Answer::close()
{
    if (m_statement) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
    m_hasPending = false;
}

void WordStore::Answer::refuseRowThatIsNoWord(int type, const char *text, int size)
{
    if (type == SQLITE_TEXT && !text) {
        close();
        throw StoreError(readFailureMessage(SQLITE_NOMEM, m_shownPath));
    }
    const QString fault = StoreShape::rowFault(type, text, size);
    if (!fault.isEmpty()) {
        close();
        throw StoreError(StoreShape::rowMessage(m_query->tableName(), fault, m_shownPath));
    }
}

bool WordStore::Answer::advance()
{
    while (m_statement) {
        const int rc = sqlite3_step(m_statement);
        if (rc == SQLITE_ROW) {
            // The column's value is looked at once (its type, text and size): the connection is
            // used by one thread only, so the unguarded value of the row is safe to read.
            sqlite3_value *value = sqlite3_column_value(m_statement, 0);
            const int type = sqlite3_value_type(value);
            const char *text = type == SQLITE_TEXT ? reinterpret_cast<const char *>(sqlite3_value_text(value)) : nullptr;
            const int size = text ? sqlite3_value_bytes(value) : 0;
            // A word fits in 9 bytes; anything else is looked at closely.
            if (!text || size > StoreShape::MaxWordCharacters)
                refuseRowThatIsNoWord(type, text, size);
            if (m_query->matches(text, size)) {
                m_pending = QString::fromUtf8(text, size);
                m_hasPending = true;
                return true;
            }
            continue;
        }
        close();
        if (rc == SQLITE_DONE)
            return false;
        // Never a shorter answer: a page that fails its check or cannot be read ends the search.
        throw StoreError(readFailureMessage(rc, m_shownPath));
    }
    return false;
}

bool WordStore::Answer::next(QString &word)
{
    if (!m_hasPending && !advance())
        return false;
    word = std::move(m_pending);
    m_pending.clear();
    m_hasPending = false;
    return true;
}

bool WordStore::Answer::hasRow()
{
    return m_hasPending || advance();
}
