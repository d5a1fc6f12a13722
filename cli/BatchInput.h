#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

struct Command;

// The lines of a batch, read as bytes from standard input (or any reader): split at LF, a CR
// before it dropped, a last line without LF kept, a UTF-8 byte order mark at the start
// dropped. A line longer than MaxLineBytes is not kept whole: it is read to its end and
// reported as too long.
class BatchReader
{
public:
    // Reads up to `size` bytes into `data`; returns the count, 0 at the end, negative on error.
    using Read = std::function<qint64(char *data, qint64 size)>;

    static constexpr qsizetype MaxLineBytes = 1 << 20;

    explicit BatchReader(Read read);
    // Standard input.
    BatchReader();

    // The next line, without its end; false once the input is exhausted.
    bool next(QByteArray &line, bool &tooLong);
    // Whether reading failed (standard input closed, a folder, an I/O error): what was read
    // before is answered, but the input did not end as input ends.
    bool failed() const { return m_error != 0; }
    // Why, in a few French words ("l'entrée standard est un dossier").
    QString failure() const;

private:
    bool fill();

    Read m_read;
    QByteArray m_buffer;
    qsizetype m_start = 0;
    bool m_atEnd = false;
    bool m_first = true;
    int m_error = 0; // errno of the failed read
};

// The arguments of the single call that one line of a batch stands for: the line decoded from
// UTF-8 and split at its tabs into the command's fields. Returns an empty text, or a short
// French reason why the line cannot be a query.
QString batchArguments(const Command &command, const QByteArray &line, QStringList &arguments);
