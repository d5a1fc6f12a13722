#pragma once

#include "dictionary/StoreConfig.h"

#include <QByteArray>
#include <QString>

// Damaged, foreign and missing dictionaries made from the shipped one, for the tests of what
// the user is told about them.
namespace BadStores {

enum class Damage {
    Missing,
    Empty,
    Truncated,        // the real store cut to `size` bytes (negative: that many bytes less)
    RandomBytes,      // `size` random bytes
    PlainSqlite,      // an unencrypted database with the right tables
    WrongPassword,    // the real store, read with another password
    TableMissing,     // the real store without tab5
    EveryPageFlipped, // one byte changed in every page but the first: their authentication fails
    FirstPageFlipped,
    // Stores of the right password whose shape is not the one the builder writes: tab5 is
    // replaced (or joined) by something else, or holds a row before its words that is no word.
    View,             // tab5 a view of the six-letter words
    RecursiveView,    // tab5 a view without end, its rows ever longer
    DisguisedView,    // tab5 a view whose schema entry claims a table of another name
    VirtualTable,     // tab5 a full-text table
    Trigger,          // a trigger on tab5
    WrongColumn,      // tab5 with the column "mot"
    SecondColumn,     // tab5 with a column besides "mots"
    ColumnNotText,    // tab5 with "mots" declared as a blob
    BlobRow,          // a 100 kB blob first in tab5
    LongTextRow,      // a text of 10,000 letters first in tab5
    NullRow,          // an empty value first in tab5
    UnknownCollation, // tab5's words compared by a collation no reader knows
    // Indexes other than the builder's index of the words of a table.
    IndexOnExpression,  // tab5_mots on upper(mots)
    IndexOtherName,     // the index of tab5's words under another name
    IndexOtherTable,    // tab5_mots on the words of tab6
    IndexWithCollation, // tab5_mots on mots COLLATE NOCASE
    PartialIndex,       // tab5_mots on mots, WHERE mots > 'M'
};

inline constexpr int PageSize = 4096;
// The password a WrongPassword row is read with.
QString otherPassword();

// The rows of a QTest data table: columns "damage" (int), "size" (qint64), "failsAtOpen"
// (bool: opening fails, so does the start-up check) and "message" (how the store's message
// starts). Every row fails a search on the five-letter words.
void addRows();

// Whether the word check meets the damage: it looks its word up in the index of the words and
// reads that row alone, so a row that is no word, elsewhere in the table, is none of its concern.
bool wordCheckMeets(Damage damage);

// Writes the file for one row as `directory`/`name`.db and gives how to read it.
StoreConfig make(Damage damage, qint64 size, const QByteArray &realStore, const QString &directory, const QString &name);

QByteArray readAll(const QString &path);
QByteArray checksum(const QString &path);

} // namespace BadStores
