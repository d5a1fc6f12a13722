#include "dictionary/WordStore.h"

#include "dictionary/QueryLanguage.h"
#include "dictionary/StoreError.h"
#include "dictionary/StoreKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <utility>

namespace {

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// `shown` is the path as the messages show it.
QString damagedMessage(const QString &shown)
{
    return QStringLiteral("Le dictionnaire est endommagé (fichier tronqué ou abîmé) : %1").arg(shown);
}

// The file of an open connection, as the messages show it.
QString storePath(sqlite3 *db)
{
    const char *name = db ? sqlite3_db_filename(db, "main") : nullptr;
    return name ? shownPath(QFile::decodeName(name)) : QString();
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
    const QString path = m_config.path;
    const QFileInfo info(path);
    if (!info.exists())
        throw StoreError(QStringLiteral("Le dictionnaire est introuvable : %1").arg(shownPath(path)));
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        throw StoreError(QStringLiteral("Le dictionnaire ne peut pas être lu : %1").arg(shownPath(path)));
    const QByteArray header = file.read(StoreKey::SaltSize);
    const qint64 size = file.size();
    file.close();
    if (size == 0)
        throw StoreError(QStringLiteral("Le dictionnaire est vide : %1").arg(shownPath(path)));
    if (header == QByteArray("SQLite format 3\0", 16))
        throw StoreError(QStringLiteral("Ce fichier n'est pas un dictionnaire protégé d'Orlavi : %1").arg(shownPath(path)));
    // A store is made of whole pages: any other size is a file cut short (or not a store).
    if (size < StoreKey::PageSize || size % StoreKey::PageSize != 0)
        throw StoreError(damagedMessage(shownPath(path)));

    sqlite3 *db = nullptr;
    const QByteArray nativePath = QFile::encodeName(path);
    if (sqlite3_open_v2(nativePath.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw StoreError(QStringLiteral("Le dictionnaire ne peut pas être ouvert : %1").arg(shownPath(path)));
    }
    StoreKey::unlock(db, m_config.password, header);
    // Reading the schema proves the key: a wrong password or a foreign file fail here, and so
    // does a store cut at a page boundary (its header counts more pages than the file holds).
    // A table is read once from start to end: a few pages of cache suffice, and reusing them
    // spares the engine fresh memory (and page faults) on every search.
    const int rc = sqlite3_exec(db, "PRAGMA query_only = 1; PRAGMA cache_size = 16; SELECT count(*) FROM sqlite_master;", nullptr,
                                nullptr, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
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
    m_db = db;
}

WordStore::Answer WordStore::query(const QString &text)
{
    if (!m_db)
        throw StoreError(QStringLiteral("La recherche est impossible : le dictionnaire n'est pas ouvert."));
    std::unique_ptr<CompiledQuery> compiled = CompiledQuery::parse(text);
    // The table name comes from the parsed length (2 to 9), never from the text itself.
    const QByteArray sql = "SELECT mots FROM " + compiled->tableName().toLatin1();
    sqlite3_stmt *statement = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        const QString path = storePath(m_db);
        if ((rc & 0xff) == SQLITE_ERROR)
            throw StoreError(QStringLiteral("Le dictionnaire est incomplet (la table %1 manque) : %2").arg(compiled->tableName(), path));
        throw StoreError(readFailureMessage(rc, path));
    }
    return Answer(statement, std::move(compiled));
}

void WordStore::close()
{
    if (m_db) {
        sqlite3_close_v2(m_db); // statements still open are finalised with their answers
        m_db = nullptr;
    }
}

WordStore::Answer::Answer(sqlite3_stmt *statement, std::unique_ptr<CompiledQuery> query)
    : m_statement(statement)
    , m_query(std::move(query))
{
}

WordStore::Answer::Answer(Answer &&other) noexcept
    : m_statement(std::exchange(other.m_statement, nullptr))
    , m_query(std::move(other.m_query))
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

bool WordStore::Answer::advance()
{
    while (m_statement) {
        const int rc = sqlite3_step(m_statement);
        if (rc == SQLITE_ROW) {
            const char *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, 0));
            const int size = sqlite3_column_bytes(m_statement, 0);
            if (text && m_query->matches(text, size)) {
                m_pending = QString::fromUtf8(text, size);
                m_hasPending = true;
                return true;
            }
            continue;
        }
        const QString path = storePath(sqlite3_db_handle(m_statement));
        close();
        if (rc == SQLITE_DONE)
            return false;
        // Never a shorter answer: a page that fails its check or cannot be read ends the search.
        throw StoreError(readFailureMessage(rc, path));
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
