#pragma once

#include "dictionary/StoreConfig.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

// Turns a word list into a dictionary store: every line normalised (accents removed,
// capitals, A-Z only, 2 to 9 letters), duplicates dropped, then one table per length
// (tab2 ... tab9, column mots) written in the order of the list, encrypted with the password.
// The store order of every table is therefore the order of first appearance in the list.
namespace StoreBuilder {

struct Report
{
    std::array<int, 10> kept{};  // words kept, by length (indices 2 to 9)
    int tooShort = 0;            // entries of fewer than 2 letters
    int tooLong = 0;             // entries of more than 9 letters
    int otherCharacters = 0;     // entries holding a character that is no letter
    int duplicates = 0;          // entries whose normalised form came earlier
    int emptyLines = 0;
    int totalKept() const;
};

enum class Encoding { Detect, Utf8, Latin1 };

struct WordList
{
    std::array<QStringList, 10> byLength;
    Report report;
    Encoding encodingRead = Encoding::Utf8; // how the bytes were read
};
// The words of a list given as bytes, normalised. With Detect, valid UTF-8 is read as UTF-8
// and anything else as Latin-1 when it looks like it (no C1 control bytes 0x80-0x9F); a list
// that is neither is refused rather than garbled. Throws BuildError.
WordList readWordList(const QByteArray &bytes, Encoding encoding = Encoding::Detect);

class BuildError
{
public:
    explicit BuildError(QString message) : m_message(std::move(message)) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// Writes the store at `destination` through a temporary file beside it, so that a failure
// leaves nothing half-written there. Throws BuildError (French message) on any failure,
// including an empty word list.
void writeStore(const WordList &words, const QString &destination, const QString &password);

// The number of words in every table of a store (indices 2 to 9), read back through
// WordStore as a search would; throws StoreError when the store cannot be opened or read.
std::array<int, 10> countWords(const StoreConfig &store);

} // namespace StoreBuilder
