/*
 * Ties the engine's raw handles to C++ objects and turns its failing result codes into thrown
 * Errors. Data goes from Connection::open() through prepare() to a Statement, whose parameters are
 * bound and whose rows are then stepped through. A Statement borrows the connection's raw pointer
 * only to word its failures. A Transaction holds a reference to its Connection, which must
 * therefore outlive it.
 */
#include "dictionary/Sqlite.h"

#include <sqlite3.h>
#include <utility>

namespace Sqlite {

namespace {

// The connection's message of its last call; without a connection, the code's own words.
const char *messageOf(sqlite3 *db, int rc)
{
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

} // namespace

Error::Error(int code, const char *engineMessage)
    : std::runtime_error(engineMessage ? engineMessage : "")
    , m_code(code)
{
}

Statement::Statement(Statement &&other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr))
    , m_db(std::exchange(other.m_db, nullptr))
{
}

Statement &Statement::operator=(Statement &&other) noexcept
{
    if (this != &other) {
        // The old statement goes first, since overwriting the pointer would leak it; the test
        // above keeps a self-move from destroying its own statement.
        finalize();
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_db = std::exchange(other.m_db, nullptr);
    }
    return *this;
}

Statement::~Statement()
{
    finalize();
}

void Statement::finalize()
{
    if (m_stmt) {
        // The result is ignored: it would only repeat the failure of the last step. Nulling the
        // pointer makes a second call, or the destructor after it, harmless.
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

void Statement::fail(int rc) const
{
    // The message is that of the connection's latest call, so this must run before any other
    // engine call on it.
    throw Error(rc, messageOf(m_db, rc));
}

Statement &Statement::bind(int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return bind(index, std::string_view(utf8.constData(), size_t(utf8.size())));
}

Statement &Statement::bind(int index, std::string_view utf8)
{
    // SQLITE_TRANSIENT has the engine copy the bytes before returning; the QString overload relies
    // on it, as its buffer dies on return. A view with a null pointer binds NULL, not an empty
    // text.
    if (const int rc = sqlite3_bind_text(m_stmt, index, utf8.data(), int(utf8.size()), SQLITE_TRANSIENT); rc != SQLITE_OK)
        fail(rc);
    return *this;
}

Statement &Statement::bind(int index, qint64 value)
{
    if (const int rc = sqlite3_bind_int64(m_stmt, index, value); rc != SQLITE_OK)
        fail(rc);
    return *this;
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(rc);
}

void Statement::run()
{
    // The row is noticed after the step, so this throw by itself undoes nothing the statement did.
    if (step())
        throw Error(SQLITE_MISUSE, "a statement run for its effect answered a row");
}

void Statement::reset()
{
    // The outcome of the last step was already told by step().
    sqlite3_reset(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QByteArray Statement::columnName(int column) const
{
    return QByteArray(sqlite3_column_name(m_stmt, column));
}

QByteArray Statement::columnDeclaredType(int column) const
{
    return QByteArray(sqlite3_column_decltype(m_stmt, column));
}

int Statement::columnType(int column) const
{
    return sqlite3_column_type(m_stmt, column);
}

const char *Statement::columnText(int column, int &size) const
{
    // The text is asked for before its size, because this call may convert the value: an integer
    // 42 becomes "42", then counted as 2 bytes. Ask columnType() earlier, as its answer is
    // undefined after a conversion.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    size = text ? sqlite3_column_bytes(m_stmt, column) : 0;
    return text;
}

QString Statement::text(int column) const
{
    int size = 0;
    const char *utf8 = columnText(column, size);
    return QString::fromUtf8(utf8, size);
}

qint64 Statement::integer(int column) const
{
    // A null reads as 0 here; only columnType() tells the two apart.
    return sqlite3_column_int64(m_stmt, column);
}

Connection Connection::open(const QByteArray &name, int flags, const char *vfs)
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(name.constData(), &db, flags, vfs);
    if (rc != SQLITE_OK) {
        // A failed open may still hand back a connection that must be closed. The Error copies
        // code and message before that close.
        const Error error(db ? sqlite3_extended_errcode(db) : rc, messageOf(db, rc));
        sqlite3_close(db);
        throw error;
    }
    sqlite3_extended_result_codes(db, 1);
    return Connection(db);
}

Connection::Connection(Connection &&other) noexcept
    : m_db(std::exchange(other.m_db, nullptr))
{
}

Connection &Connection::operator=(Connection &&other) noexcept
{
    if (this != &other) {
        if (m_db)
            sqlite3_close_v2(m_db);
        m_db = std::exchange(other.m_db, nullptr);
    }
    return *this;
}

Connection::~Connection()
{
    if (m_db)
        sqlite3_close_v2(m_db);
}

void Connection::exec(const char *sql)
{
    // Statements run in order up to the first failure; outside a transaction, the earlier ones
    // keep their effect.
    if (const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK)
        throw Error(sqlite3_extended_errcode(m_db), messageOf(m_db, rc));
}

Statement Connection::prepare(std::string_view sql)
{
    sqlite3_stmt *stmt = nullptr;
    // The length is passed, so the view needs no ending zero. Only the first statement is
    // compiled, and a text holding none gives a Statement that is not open.
    const int rc = sqlite3_prepare_v2(m_db, sql.data(), int(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw Error(rc, messageOf(m_db, rc));
    }
    return Statement(stmt, m_db);
}

qint64 Connection::lastInsertRowid() const
{
    return sqlite3_last_insert_rowid(m_db);
}

void Connection::setBusyTimeout(int milliseconds)
{
    sqlite3_busy_timeout(m_db, milliseconds);
}

void Connection::close()
{
    if (!m_db)
        return;
    sqlite3 *db = std::exchange(m_db, nullptr);
    // Refused with SQLITE_BUSY while a statement is still open. The member is already null, so the
    // destructor cannot close the handle again.
    if (const int rc = sqlite3_close(db); rc != SQLITE_OK) {
        const Error error(rc, messageOf(db, rc));
        sqlite3_close_v2(db); // closes once its last statement goes
        throw error;
    }
}

Transaction::Transaction(Connection &connection, Kind kind)
    : m_connection(connection)
{
    // If BEGIN throws, the destructor never runs, so no ROLLBACK is sent.
    m_connection.exec(kind == Kind::Immediate ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction()
{
    if (m_open) {
        // Nothing to tell from here: a failed rollback leaves the engine to roll back the
        // journal at the next open.
        sqlite3_exec(m_connection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::commit()
{
    m_connection.exec("COMMIT");
    // Cleared only once COMMIT succeeded; when it throws, the destructor still rolls back.
    m_open = false;
}

} // namespace Sqlite
