/*
 * Turns a byte stream into batch lines, and each line into the argument list of one call. next()
 * looks for an LF in the buffer and has fill() add a chunk while it finds none; m_start marks the
 * first byte not yet handed out. A read error stops the reading as the normal end does, so bytes
 * already buffered are still served and the error is kept for failure(). batchArguments() needs no
 * reader state, only the bytes of one line.
 */
#include "cli/BatchInput.h"

#include "cli/Commands.h"

#include <QStringDecoder>

#include <cerrno>
#include <unistd.h>

namespace {

constexpr qsizetype ChunkBytes = 1 << 16;

} // namespace

BatchReader::BatchReader(Read read) : m_read(std::move(read)) {}

BatchReader::BatchReader()
    : BatchReader([](char *data, qint64 size) -> qint64 {
          // A signal can interrupt the read before any byte arrives; it is then retried, since
          // fill() would take the negative result as a failure and end the batch.
          for (;;) {
              const ssize_t got = ::read(STDIN_FILENO, data, size_t(size));
              if (got >= 0 || errno != EINTR)
                  return got;
          }
      })
{
}

bool BatchReader::fill()
{
    if (m_atEnd)
        return false;
    // Bytes already handed out are dropped first, which moves the rest to offset 0; next() relies
    // on this to know where to resume.
    if (m_start > 0) {
        m_buffer.remove(0, m_start);
        m_start = 0;
    }
    const qsizetype old = m_buffer.size();
    m_buffer.resize(old + ChunkBytes);
    // Cleared so that a reader failing without setting errno gives EIO, not a leftover code; the
    // value is copied right after the read, before the resize can change it.
    errno = 0;
    const qint64 got = m_read(m_buffer.data() + old, ChunkBytes);
    const int readError = errno;
    m_buffer.resize(old + qMax<qint64>(got, 0));
    if (got <= 0)
        m_atEnd = true;
    if (got < 0)
        m_error = readError ? readError : EIO;
    return got > 0;
}

bool BatchReader::next(QByteArray &line, bool &tooLong)
{
    tooLong = false;
    qsizetype from = m_start; // where the end of the line is looked for
    for (;;) {
        const qsizetype end = m_buffer.indexOf('\n', from);
        if (end >= 0) {
            // The limit holds for the line without its end, whatever the chunk it ends in.
            const qsizetype length = end - m_start - (end > m_start && m_buffer.at(end - 1) == '\r');
            tooLong = tooLong || length > MaxLineBytes;
            line = tooLong ? QByteArray() : m_buffer.mid(m_start, end - m_start);
            m_start = end + 1;
            break;
        }
        // 1048577 bytes without an LF may still be a line of 1048576 and its CR; with one more
        // byte the line is too long whatever follows.
        if (m_buffer.size() - m_start > MaxLineBytes + 1) { // room for a CR before the LF
            // Too long to be a query: keep nothing of it, read on to its end.
            tooLong = true;
            m_start = m_buffer.size();
        }
        const qsizetype scanned = m_buffer.size() - m_start;
        if (!fill()) {
            if (m_start >= m_buffer.size() && !tooLong)
                return false;
            tooLong = tooLong || m_buffer.size() - m_start > MaxLineBytes;
            line = tooLong ? QByteArray() : m_buffer.mid(m_start);
            m_start = m_buffer.size();
            break;
        }
        // fill() has moved the pending bytes to the front, so this is the first new byte: what was
        // searched is not searched again.
        from = m_start + scanned;
    }
    if (line.endsWith('\r'))
        line.chop(1);
    if (m_first && line.startsWith("\xEF\xBB\xBF"))
        line.remove(0, 3);
    m_first = false;
    return true;
}

QString BatchReader::failure() const
{
    if (m_error == EISDIR)
        return QStringLiteral("l'entrée standard est un dossier, pas une suite de requêtes");
    return QStringLiteral("l'entrée standard ne peut pas être lue");
}

QString batchArguments(const Command &command, const QByteArray &line, QStringList &arguments)
{
    if (line.contains('\0'))
        return QStringLiteral("la ligne contient un caractère nul");
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(line);
    if (decoder.hasError())
        return QStringLiteral("la ligne n'est pas du texte UTF-8 valide");
    // No split here, so a tab in the line stays part of the text.
    if (command.batchFields == 1) {
        arguments = QStringList{text}; // the whole line, as the one text of the single call
        return QString();
    }
    const QStringList fields = text.split(QLatin1Char('\t'));
    if (fields.size() != command.batchFields) {
        return QStringLiteral("la ligne doit avoir %1 champs séparés par des tabulations (%2) ; elle en a %3")
            .arg(command.batchFields)
            .arg(command.batchUsage)
            .arg(fields.size());
    }
    arguments = command.argumentsFromFields ? command.argumentsFromFields(fields) : fields;
    return QString();
}
