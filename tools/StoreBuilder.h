#pragma once

#include "dictionary/StoreConfig.h"
#include "dictionary/WordLengths.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class QIODevice;

// Turns a word list into a dictionary store: every line normalised (accents removed,
// capitals, A-Z only, 2 to 9 letters), duplicates dropped, then one table per length
// (tab2 ... tab9, column mots) written in the order of the list, encrypted with the password.
// The store order of every table is therefore the order of first appearance in the list. Each
// table also gets an index of its words (tabn_mots), for looking one word up.
namespace StoreBuilder {

struct Report
{
    PerLength<int> kept;         // words kept, by length
    int tooShort = 0;            // entries of fewer than 2 letters
    int tooLong = 0;             // entries of more than 9 letters
    int otherCharacters = 0;     // entries holding a character that is no letter
    int duplicates = 0;          // entries whose normalised form came earlier
    int emptyLines = 0;
    int overlongLines = 0;       // lines of more than MaxLineBytes bytes, skipped without being held
    qint64 bytesRead = 0;        // of the list, in the encoding it was read in
    qint64 linesRead = 0;
    int totalKept() const;
};

enum class Encoding { Detect, Utf8, Latin1 };

// No word of 2 to 9 letters, however written (accents as combining marks, spaces around it),
// takes a line of more bytes than this: a longer line is skipped as it is read, never held whole.
inline constexpr qint64 MaxLineBytes = 1024;
// The words a dictionary may hold, all lengths together: more than ten times the French lists,
// and a bound on what building one takes in memory.
inline constexpr int MaxWords = 2000000;

// The words of one length in list order, kept compactly: one fixed-size record of capitals
// A-Z per word, with no separator, so that ten million words fit in a few tens of megabytes.
class WordTable
{
public:
    explicit WordTable(int length = 0) : m_length(length) {}
    int length() const { return m_length; }
    qsizetype size() const { return m_length == 0 ? 0 : qsizetype(m_letters.size()) / m_length; }
    std::string_view at(qsizetype index) const
    {
        return {m_letters.data() + index * m_length, std::size_t(m_length)};
    }
    void append(const char *letters) { m_letters.insert(m_letters.end(), letters, letters + m_length); }
    QStringList toStringList() const;

private:
    int m_length;
    std::vector<char> m_letters;
};

struct WordList
{
    WordList();
    PerLength<WordTable> byLength; // by number of letters
    Report report;
    Encoding encodingRead = Encoding::Utf8; // how the bytes were read
    // The entries of 10 to 15 letters, normalised the same way: not for the store (whose tables
    // end at 9 letters) but for the board lexicon. In list order, duplicates kept.
    std::vector<std::string> longWords;
    // The words of one length, as text (for small lists: tests, checks).
    QStringList words(int length) const { return byLength[length].toStringList(); }
};

// The words of a list, normalised. With Detect, valid UTF-8 is read as UTF-8 and anything else
// as Latin-1 when it looks like it (no C1 control bytes 0x80-0x9F); a list that is neither is
// refused rather than garbled. The device is read in pieces, never whole; with Detect it must be
// able to go back to its start (a file or a buffer). Throws BuildError.
WordList readWordList(QIODevice &input, Encoding encoding = Encoding::Detect);
WordList readWordList(const QByteArray &bytes, Encoding encoding = Encoding::Detect);

// A list that cannot be read or a store that cannot be written, with a French message fit for
// the user.
class BuildError : public std::runtime_error
{
public:
    explicit BuildError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// The temporary file that writeStore fills beside `destination` before renaming it into place:
// <destination>.partiel-<pid of this process>. SQLite may add "-journal" to it while it writes.
QString temporaryPath(const QString &destination);

// Writes the store at `destination` through a temporary file beside it, so that a failure
// leaves nothing half-written there. `beforeRename`, when given, runs once the temporary store
// is complete and checked, just before it replaces the destination; it may throw BuildError to
// stop the replacement. `salt`, when not empty, is the store's salt (a fresh random one
// otherwise). Throws BuildError (French message) on any failure, including an empty word list.
void writeStore(const WordList &words, const QString &destination, const QString &password,
                const std::function<void()> &beforeRename = {}, const QByteArray &salt = QByteArray());

// The salt of the shipped dictionary in `programDirectory` (its first bytes), or empty when
// none stands there. A store written with the shipped password and this salt has the shipped
// store's key, which the programs link: they open it without deriving a key.
QByteArray shippedSalt(const QString &programDirectory);

// The number of words in every table of a store, read back through WordStore as a search
// would; throws StoreError when the store cannot be opened or read.
PerLength<int> countWords(const StoreConfig &store);

} // namespace StoreBuilder
