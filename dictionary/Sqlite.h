#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// The one thin wrapper of the database engine's C API, for every library that talks to it: a
// connection, its prepared statements and a transaction guard. Every engine call that fails
// throws Sqlite::Error with the engine's result code; no call answers with a code to be
// checked, and no read loop can stop silently on a failure. The wrapper knows nothing of keys:
// a caller that keys its connection does so through handle(). Each library turns an Error into
// its own French message; the engine's English words are for logs and tests only.
namespace Sqlite {

class Error : public std::runtime_error
{
public:
    Error(int code, const char *engineMessage);
    // The engine's extended result code (e.g. SQLITE_IOERR_READ); primary() is its low byte.
    int code() const { return m_code; }
    int primary() const { return m_code & 0xff; }

private:
    int m_code;
};

class Statement
{
public:
    Statement() = default;
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool isOpen() const { return m_stmt != nullptr; }

    // Parameters count from 1; a text is copied by the engine.
    Statement &bind(int index, const QString &text);
    Statement &bind(int index, std::string_view utf8);
    Statement &bind(int index, qint64 value);

    // Reads the next row: true on a row, false at the end of the answer. Throws Error on any
    // other outcome (a page that cannot be read, a constraint, a busy file...), and the
    // statement can then only be reset or finalised.
    bool step();
    // Runs a statement that answers no row (an insertion, an update); throws Error on a row too.
    void run();
    // Makes the statement ready to step again from the start, its bindings kept.
    void reset();
    void finalize();

    int columnCount() const;
    QByteArray columnName(int column) const;
    QByteArray columnDeclaredType(int column) const; // empty when none
    // The engine's type of a column of the current row (SQLITE_TEXT, SQLITE_NULL, ...).
    int columnType(int column) const;
    // The UTF-8 text of a column of the current row, valid until the next step; nullptr for a
    // null, or when the engine ran out of memory converting it. `size` gets its bytes.
    const char *columnText(int column, int &size) const;
    QString text(int column) const;
    qint64 integer(int column) const;

    sqlite3_stmt *handle() const { return m_stmt; }

private:
    friend class Connection;
    Statement(sqlite3_stmt *stmt, sqlite3 *db) : m_stmt(stmt), m_db(db) {}
    [[noreturn]] void fail(int rc) const;

    sqlite3_stmt *m_stmt = nullptr;
    sqlite3 *m_db = nullptr;
};

class Connection
{
public:
    Connection() = default;
    // Opens `name` (a file name, or a URI when `flags` hold SQLITE_OPEN_URI) with the engine's
    // open flags, through the file system named `vfs` (nullptr: the engine's default). Throws
    // Error, with nothing left open, when the engine refuses.
    static Connection open(const QByteArray &name, int flags, const char *vfs = nullptr);

    Connection(Connection &&other) noexcept;
    Connection &operator=(Connection &&other) noexcept;
    ~Connection(); // closes; statements still open are finalised with their owners
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool isOpen() const { return m_db != nullptr; }
    // For the engine calls this wrapper does not cover (the key calls).
    sqlite3 *handle() const { return m_db; }

    // Runs one or more statements that answer nothing to read.
    void exec(const char *sql);
    Statement prepare(std::string_view sql);
    qint64 lastInsertRowid() const;
    void setBusyTimeout(int milliseconds);
    // Closes now and throws Error when the engine could not finish (a last write failed).
    void close();

private:
    explicit Connection(sqlite3 *db) : m_db(db) {}

    sqlite3 *m_db = nullptr;
};

// BEGIN (IMMEDIATE: the write lock taken at once) at its making, ROLLBACK at its end unless
// commit() ran: a failure anywhere between leaves the file as it was.
class Transaction
{
public:
    enum class Kind { Deferred, Immediate };
    explicit Transaction(Connection &connection, Kind kind = Kind::Deferred);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    Connection &m_connection;
    bool m_open = true;
};

} // namespace Sqlite
