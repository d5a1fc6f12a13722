#pragma once

#include <QString>
#include <stdexcept>

// A failure of the word store: the file cannot be opened, the password is refused,
// or a query cannot run. The message is French and fit to be shown to the user;
// it never contains the password.
class StoreError : public std::runtime_error
{
public:
    explicit StoreError(const QString &message);
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// A query text outside the query language, with the position (0-based, in characters)
// where the fault was found.
class QueryError : public StoreError
{
public:
    QueryError(const QString &reason, int position);
    const QString &reason() const { return m_reason; }
    int position() const { return m_position; }

private:
    QString m_reason;
    int m_position;
};
