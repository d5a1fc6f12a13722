/*
 * Reads files out of a compiled help archive through chm_lib. open() must succeed first: until
 * then read() gives nullopt, contains() false and files() an empty list. Opening also takes the
 * default topic and the title from the #SYSTEM stream, and close() clears them with the handle.
 * The object owns that handle and closes it on destruction and before opening another file.
 */
#include "extras/ChmArchive.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <QtEndian>

#include <chm_lib.h>

namespace {
QByteArray archivePath(const QString &inside)
{
    // chm_lib names objects from the root: "index.htm" becomes "/index.htm", and a path that has
    // its slash is unchanged.
    QString path = inside;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return QFile::encodeName(path);
}

// A text record: bytes up to the first NUL, in UTF-8 or else in the 8-bit Western encoding.
QString recordText(const QByteArray &data)
{
    const qsizetype end = data.indexOf('\0');
    const QByteArray text = end < 0 ? data : data.left(end);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Decoded before hasError() is asked, since the error shows only then; Latin-1 accepts every
    // byte, so the fallback cannot fail.
    const QString decoded = utf8(text);
    return utf8.hasError() ? QString::fromLatin1(text) : decoded;
}

int collectFile(chmFile *, chmUnitInfo *info, void *context)
{
    const QString path = QString::fromUtf8(info->path);
    // Files of the compiled help only; the compiler's internal streams start with "#", "$" or "::".
    if (path.startsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('/')) && path.size() > 1
        && path.at(1) != QLatin1Char('#') && path.at(1) != QLatin1Char('$'))
        static_cast<QStringList *>(context)->append(path.mid(1));
    return CHM_ENUMERATOR_CONTINUE;
}
} // namespace

ChmArchive::~ChmArchive()
{
    close();
}

bool ChmArchive::open(const QString &path)
{
    // Done first, so that a failed open leaves the object closed and not on the previous archive.
    close();
    if (!QFile::exists(path))
        return false;
    m_file = chm_open(QFile::encodeName(path).constData());
    if (!m_file)
        return false;
    // Needs m_file to be set, as it goes through read(); an archive without these records still
    // opens.
    readSystemRecords();
    return true;
}

void ChmArchive::close()
{
    if (m_file) {
        chm_close(m_file);
        m_file = nullptr;
    }
    m_defaultTopic.clear();
    m_title.clear();
}

std::optional<QByteArray> ChmArchive::read(const QString &inside) const
{
    if (!m_file)
        return std::nullopt;
    chmUnitInfo info;
    if (chm_resolve_object(m_file, archivePath(inside).constData(), &info) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    // Tested before the buffer is allocated: an entry above 64 MiB is refused.
    if (info.length > LONGUINT64(64) * 1024 * 1024)
        return std::nullopt;
    QByteArray data(qsizetype(info.length), Qt::Uninitialized);
    // An empty file is a success with no bytes, unlike the nullopt of a missing one.
    if (info.length == 0)
        return data;
    const LONGINT64 got = chm_retrieve_object(m_file, &info, reinterpret_cast<unsigned char *>(data.data()), 0, LONGINT64(info.length));
    // The buffer starts uninitialised, so a short read must not be returned.
    if (got != LONGINT64(info.length))
        return std::nullopt;
    return data;
}

bool ChmArchive::contains(const QString &inside) const
{
    if (!m_file)
        return false;
    chmUnitInfo info;
    return chm_resolve_object(m_file, archivePath(inside).constData(), &info) == CHM_RESOLVE_SUCCESS;
}

QStringList ChmArchive::files() const
{
    QStringList all;
    if (m_file)
        chm_enumerate(m_file, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, collectFile, &all);
    all.sort();
    return all;
}

// The #SYSTEM stream: a 4-byte version, then records of a 2-byte code, a 2-byte length and the
// data, little-endian. Code 2 holds the default page, code 3 the title.
void ChmArchive::readSystemRecords()
{
    const std::optional<QByteArray> system = read(QStringLiteral("#SYSTEM"));
    if (!system)
        return;
    const QByteArray &data = *system;
    qsizetype at = 4;
    // The four bytes of code and length must fit. A record at 4 with length 10 has its data at 8,
    // and the next record starts at 18.
    while (at + 4 <= data.size()) {
        const quint16 code = qFromLittleEndian<quint16>(data.constData() + at);
        const quint16 length = qFromLittleEndian<quint16>(data.constData() + at + 2);
        at += 4;
        // A record running past the end stops the reading; values found before it are kept.
        if (at + length > data.size())
            break;
        const QByteArray value = data.mid(at, length);
        at += length;
        if (code == 2)
            m_defaultTopic = recordText(value);
        else if (code == 3)
            m_title = recordText(value);
    }
    // Gives the topic the same form as the names from files(); archivePath() puts the slash back.
    if (m_defaultTopic.startsWith(QLatin1Char('/')))
        m_defaultTopic.remove(0, 1);
}
