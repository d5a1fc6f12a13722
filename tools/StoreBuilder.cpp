#include "tools/StoreBuilder.h"

#include "dictionary/Sqlite.h"
#include "dictionary/StoreError.h"
#include "dictionary/StoreKey.h"
#include "dictionary/WordCounts.h"
#include "dictionary/WordLengths.h"
#include "dictionary/WordNormaliser.h"
#include "dictionary/WordStore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <sqlite3.h>

namespace StoreBuilder {

int Report::totalKept() const
{
    int total = 0;
    for (int n : kept)
        total += n;
    return total;
}

QStringList WordTable::toStringList() const
{
    QStringList words;
    words.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) {
        const std::string_view letters = at(i);
        words.append(QString::fromLatin1(letters.data(), qsizetype(letters.size())));
    }
    return words;
}

WordList::WordList()
{
    for (int length : WordLengths::all())
        byLength[length] = WordTable(length);
}

namespace {

// A list is read in pieces of this size, cut after their last line break.
constexpr qint64 PieceSize = qint64(1) << 20;

QByteArray readPiece(QIODevice &input)
{
    // No larger a buffer than what is left of a file or a buffer.
    const qint64 left = input.bytesAvailable();
    QByteArray piece = input.read(left > 0 ? std::min(left, PieceSize) : PieceSize);
    if (piece.isEmpty() && !input.atEnd())
        throw BuildError(QStringLiteral("La liste de mots ne peut pas être lue jusqu'au bout : aucun dictionnaire n'a été écrit."));
    return piece;
}

void rewind(QIODevice &input)
{
    if (!input.seek(0))
        throw BuildError(QStringLiteral("La liste de mots ne peut pas être relue depuis le début : aucun dictionnaire n'a été écrit."));
}

// Whether the whole list may be Latin-1: no C1 control byte (0x80-0x9F), which a text in
// Latin-1 never holds and a text in another 8-bit encoding often does.
bool looksLikeLatin1(QIODevice &input)
{
    rewind(input);
    for (QByteArray piece = readPiece(input); !piece.isEmpty(); piece = readPiece(input)) {
        for (char c : std::as_const(piece)) {
            const auto b = static_cast<unsigned char>(c);
            if (b >= 0x80 && b <= 0x9F)
                return false;
        }
    }
    return true;
}

// The words kept so far, for the duplicate check: an open-addressing table of references
// (length and index) into the word tables, so that a word is stored once, in its table, and
// compared there letter for letter. Four bytes a word, at most three quarters full.
class KeptWords
{
public:
    explicit KeptWords(PerLength<WordTable> &tables) : m_tables(tables), m_slots(1024, Empty) {}

    // Adds the word to the table of its length unless it is already there; false for a duplicate.
    bool add(const char *letters, int length)
    {
        WordTable &table = m_tables[length];
        std::size_t slot = find(letters, length);
        if (m_slots[slot] != Empty)
            return false;
        const qsizetype index = table.size();
        if (index >= MaxIndex)
            throw BuildError(QStringLiteral("La liste contient trop de mots de %1 lettres : aucun dictionnaire n'a été écrit.").arg(length));
        table.append(letters);
        m_slots[slot] = (std::uint32_t(length - WordLengths::Shortest) << IndexBits) | std::uint32_t(index);
        if (++m_count * 4 > m_slots.size() * 3)
            grow();
        return true;
    }

private:
    static constexpr int IndexBits = 29;
    static constexpr qsizetype MaxIndex = (qsizetype(1) << IndexBits) - 1; // keeps Empty unused
    static constexpr std::uint32_t Empty = 0xFFFFFFFFu;

    static std::size_t hash(const char *letters, int length)
    {
        // Five bits a letter: the code of a word of 2 to 9 capitals is exact, then mixed.
        std::uint64_t code = std::uint64_t(length);
        for (int i = 0; i < length; ++i)
            code = (code << 5) | std::uint64_t(letters[i] - 'A' + 1);
        code ^= code >> 30;
        code *= 0xbf58476d1ce4e5b9ull;
        code ^= code >> 27;
        code *= 0x94d049bb133111ebull;
        code ^= code >> 31;
        return std::size_t(code);
    }

    std::string_view wordAt(std::uint32_t reference) const
    {
        return m_tables[int(reference >> IndexBits) + WordLengths::Shortest].at(qsizetype(reference & MaxIndex));
    }

    // The slot holding this word, or the empty slot where it would go.
    std::size_t find(const char *letters, int length) const
    {
        const std::size_t mask = m_slots.size() - 1;
        const std::string_view word(letters, std::size_t(length));
        for (std::size_t slot = hash(letters, length) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t reference = m_slots[slot];
            if (reference == Empty || wordAt(reference) == word)
                return slot;
        }
    }

    void grow()
    {
        std::vector<std::uint32_t> old(m_slots.size() * 2, Empty);
        old.swap(m_slots);
        const std::size_t mask = m_slots.size() - 1;
        for (std::uint32_t reference : old) {
            if (reference == Empty)
                continue;
            const std::string_view word = wordAt(reference);
            std::size_t slot = hash(word.data(), int(word.size())) & mask;
            while (m_slots[slot] != Empty)
                slot = (slot + 1) & mask;
            m_slots[slot] = reference;
        }
    }

    PerLength<WordTable> &m_tables;
    std::vector<std::uint32_t> m_slots; // a power of two
    std::size_t m_count = 0;
};

// One line of the list into the word list: counted as set aside, duplicate or kept.
class LineReader
{
public:
    explicit LineReader(WordList &list) : m_list(list), m_kept(list.byLength) {}

    // `terminated`: the line ends with a line break (the text after the last one is not a
    // line of its own unless it holds something).
    void read(QStringView line, bool terminated)
    {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (m_first) {
            m_first = false;
            if (line.startsWith(QChar(0xFEFF)))
                line = line.mid(1);
        }
        if (line.trimmed().isEmpty()) {
            if (terminated || !line.isEmpty())
                ++m_list.report.emptyLines;
            return;
        }
        char letters[WordLengths::Longest];
        int length = 0;
        switch (normalise(line, letters, length)) {
        case WordNormaliser::Verdict::TooShort:
            ++m_list.report.tooShort;
            return;
        case WordNormaliser::Verdict::TooLong:
            ++m_list.report.tooLong;
            keepLong(line);
            return;
        case WordNormaliser::Verdict::OtherCharacters:
            ++m_list.report.otherCharacters;
            return;
        case WordNormaliser::Verdict::Kept:
            break;
        }
        if (m_list.report.totalKept() >= MaxWords)
            throw BuildError(QStringLiteral("La liste contient plus de %1 mots différents de 2 à 9 lettres, plus qu'un dictionnaire "
                                            "n'en tient : aucun dictionnaire n'a été écrit.")
                                 .arg(MaxWords));
        if (!m_kept.add(letters, length)) {
            ++m_list.report.duplicates;
            return;
        }
        ++m_list.report.kept[length];
    }

private:
    // An entry of 10 to 15 letters, for the board lexicon.
    void keepLong(QStringView line)
    {
        QString word;
        WordNormaliser::normalise(line.toString(), word);
        if (word.size() > 15)
            return;
        std::string capitals;
        for (QChar c : word) {
            const char16_t u = c.unicode();
            if (u < 'A' || u > 'Z')
                return;
            capitals.push_back(char(u));
        }
        m_list.longWords.push_back(std::move(capitals));
    }

    // The word's capitals into `letters` (when kept). A line of plain letters a-z, A-Z, by far
    // the most common, is turned into capitals here; any other goes through the normaliser.
    static WordNormaliser::Verdict normalise(QStringView line, char (&letters)[WordLengths::Longest], int &length)
    {
        bool plain = true;
        for (QChar c : line) {
            const char16_t u = c.unicode();
            if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))) {
                plain = false;
                break;
            }
        }
        if (plain) {
            if (line.size() < WordLengths::Shortest)
                return WordNormaliser::Verdict::TooShort;
            if (line.size() > WordLengths::Longest)
                return WordNormaliser::Verdict::TooLong;
            length = int(line.size());
            for (int i = 0; i < length; ++i)
                letters[i] = char(line.at(i).toUpper().unicode());
            return WordNormaliser::Verdict::Kept;
        }
        QString word;
        const WordNormaliser::Verdict verdict = WordNormaliser::normalise(line.toString(), word);
        if (verdict == WordNormaliser::Verdict::Kept) {
            length = int(word.size());
            for (int i = 0; i < length; ++i)
                letters[i] = char(word.at(i).unicode());
        }
        return verdict;
    }

    WordList &m_list;
    KeptWords m_kept;
    bool m_first = true;
};

// Reads the whole list once in the given encoding. False when it is read as UTF-8 and is not
// valid UTF-8; the list then holds what was read before the fault. What is held at any time is
// one piece and the start of a line, at most MaxLineBytes: the rest of a longer line is passed
// over as it comes.
bool readAs(QIODevice &input, Encoding encoding, WordList &list)
{
    LineReader reader(list);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    Report &report = list.report;
    QByteArray pending;     // the start of a line that goes on in the next piece
    bool skipping = false;  // within a line already counted as overlong
    // One line, its end excluded; false when it cannot be read in the encoding.
    const auto readLine = [&](QByteArrayView bytes, bool terminated) {
        ++report.linesRead;
        if (bytes.size() > MaxLineBytes) {
            ++report.overlongLines;
            return true;
        }
        const QString text = encoding == Encoding::Latin1 ? QString::fromLatin1(bytes) : decoder.decode(bytes);
        if (encoding != Encoding::Latin1 && decoder.hasError())
            return false;
        reader.read(text, terminated);
        return true;
    };
    for (;;) {
        const QByteArray piece = readPiece(input);
        report.bytesRead += piece.size();
        if (piece.isEmpty()) {
            return skipping || pending.isEmpty() || readLine(pending, false);
        }
        qsizetype from = 0;
        for (qsizetype end = piece.indexOf('\n'); end >= 0; end = piece.indexOf('\n', from)) {
            if (skipping) {
                skipping = false;
            } else if (pending.isEmpty()) {
                if (!readLine(QByteArrayView(piece).sliced(from, end - from), true))
                    return false;
            } else {
                pending += QByteArrayView(piece).sliced(from, end - from);
                if (!readLine(pending, true))
                    return false;
                pending.clear();
            }
            from = end + 1;
        }
        if (!skipping) {
            pending += QByteArrayView(piece).sliced(from);
            if (pending.size() > MaxLineBytes) {
                // Counted now, and read no further than its end.
                ++report.linesRead;
                ++report.overlongLines;
                pending.clear();
                skipping = true;
            }
        }
    }
}

} // namespace

WordList readWordList(QIODevice &input, Encoding encoding)
{
    WordList list;
    if (encoding != Encoding::Latin1) {
        if (readAs(input, Encoding::Utf8, list)) {
            list.encodingRead = Encoding::Utf8;
            return list;
        }
        if (encoding == Encoding::Utf8)
            throw BuildError(QStringLiteral("La liste de mots n'est pas un texte UTF-8 valide."));
        list = WordList();
        if (!looksLikeLatin1(input))
            throw BuildError(QStringLiteral("La liste de mots n'est ni en UTF-8 valide ni en Latin-1 : "
                                            "vérifiez son encodage (option --latin1 pour forcer le Latin-1)."));
        rewind(input);
    }
    readAs(input, Encoding::Latin1, list);
    list.encodingRead = Encoding::Latin1;
    return list;
}

WordList readWordList(const QByteArray &bytes, Encoding encoding)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return readWordList(buffer, encoding);
}

namespace {

BuildError writeFailure(const Sqlite::Error &error)
{
    return BuildError(QStringLiteral("L'écriture du dictionnaire a échoué (%1).").arg(QString::fromUtf8(error.what())));
}

void writeTables(Sqlite::Connection &db, const WordList &words, const QString &password, const QByteArray &salt)
{
    // The engine gets the derived key and its salt, never the password, so that no copy of the
    // password stays in memory while the tables are written.
    if (const int rc = StoreKey::keyNewStore(db.handle(), password, salt); rc != SQLITE_OK)
        throw writeFailure(Sqlite::Error(rc, "clé"));
    Sqlite::Transaction transaction(db);
    for (int length : WordLengths::all()) {
        const QByteArray create = "CREATE TABLE tab" + QByteArray::number(length) + " (mots TEXT)";
        db.exec(create.constData());
        const QByteArray insert = "INSERT INTO tab" + QByteArray::number(length) + " (mots) VALUES (?)";
        Sqlite::Statement statement = db.prepare(std::string_view(insert.constData(), std::size_t(insert.size())));
        const WordTable &table = words.byLength[length];
        for (qsizetype i = 0; i < table.size(); ++i) {
            statement.bind(1, table.at(i));
            statement.run();
            statement.reset();
        }
        statement.finalize();
        // The word check looks its word up in this index rather than reading the whole table.
        // Searches that read the whole table read the table itself, in the order of insertion.
        const QByteArray index = "CREATE INDEX tab" + QByteArray::number(length) + "_mots ON tab" + QByteArray::number(length) + "(mots)";
        db.exec(index.constData());
    }
    transaction.commit();
}

// Reads every table back through the program's own store access.
void verify(const QString &path, const QString &password, const WordList &words)
{
    const PerLength<int> counts = countWords(StoreConfig{path, password});
    for (int length : WordLengths::all()) {
        if (counts[length] != words.byLength[length].size())
            throw BuildError(QStringLiteral("Le dictionnaire écrit ne se relit pas correctement (table tab%1).").arg(length));
    }
}

} // namespace

QByteArray shippedSalt(const QString &programDirectory)
{
    QFile shipped(StoreConfig::inDirectory(programDirectory).path);
    if (!shipped.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray salt = shipped.read(StoreKey::SaltSize);
    // A plain database has no salt: its header is text.
    if (salt.size() != StoreKey::SaltSize || salt.startsWith("SQLite format 3"))
        return QByteArray();
    return salt;
}

PerLength<int> countWords(const StoreConfig &store)
{
    return WordCounts::of(store).byLength;
}

QString temporaryPath(const QString &destination)
{
    return QFileInfo(destination).absoluteFilePath() + QStringLiteral(".partiel-%1").arg(QCoreApplication::applicationPid());
}

void writeStore(const WordList &words, const QString &destination, const QString &password,
                const std::function<void()> &beforeRename, const QByteArray &salt)
{
    if (words.report.totalKept() == 0)
        throw BuildError(QStringLiteral("La liste ne contient aucun mot de 2 à 9 lettres : aucun dictionnaire n'a été écrit."));

    const QFileInfo target(destination);
    const QString temporary = temporaryPath(destination);
    const auto removeTemporary = [&temporary] {
        QFile::remove(temporary);
        QFile::remove(temporary + QStringLiteral("-journal"));
    };
    removeTemporary();
    try {
        Sqlite::Connection db;
        try {
            db = Sqlite::Connection::open(QFile::encodeName(temporary), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        } catch (const Sqlite::Error &) {
            throw BuildError(QStringLiteral("Impossible de créer le dictionnaire dans %1.")
                                 .arg(QDir::toNativeSeparators(target.absolutePath())));
        }
        try {
            writeTables(db, words, password, salt);
        } catch (const Sqlite::Error &error) {
            throw writeFailure(error);
        }
        try {
            db.close();
        } catch (const Sqlite::Error &) {
            throw BuildError(QStringLiteral("L'écriture du dictionnaire n'a pas pu être terminée."));
        }
        verify(temporary, password, words);
        if (beforeRename)
            beforeRename();
    } catch (const StoreError &error) {
        removeTemporary();
        throw BuildError(error.message());
    } catch (...) {
        removeTemporary();
        throw;
    }
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(target.absoluteFilePath());
    if (std::rename(from.constData(), to.constData()) != 0) {
        removeTemporary();
        throw BuildError(QStringLiteral("Impossible d'écrire le dictionnaire %1.").arg(QDir::toNativeSeparators(target.absoluteFilePath())));
    }
}

} // namespace StoreBuilder
