#pragma once

#include "dictionary/WordLengths.h"

#include <QString>

namespace Sqlite {
class Connection;
class Statement;
} // namespace Sqlite

// The shape of a store the builder writes, checked before a store is trusted: tab2 … tab9 are
// plain tables (no view, no virtual table) and the file holds no trigger and no index but the
// builder's index of each table's words, checked at its open;
// each table has the one text column mots, and is there at all, checked when it is queried.
// Each row read must be a short text: a word has at most 9 letters, so a value that is not
// text, or a text of more than 9 characters, is no word of the store.
namespace StoreShape {

inline constexpr int MaxWordCharacters = WordLengths::Longest;

// What the schema of a store says.
struct Schema
{
    unsigned indexedTables;  // bit n set for each table tabn that has the builder's index
};

// Reads the schema of the freshly opened store `db` (the first read, which proves the key) and
// throws StoreError naming the fault when it is not of that shape, Sqlite::Error when the
// engine cannot read it. `shown` is the path as the messages show it. The one index allowed is
// the one the builder writes for each table, CREATE INDEX tabn_mots ON tabn(mots).
Schema check(Sqlite::Connection &db, const QString &shown);

// Throws StoreError unless `everyColumn`, prepared as "SELECT * FROM <table>", answers the one
// column mots, declared as text.
void checkColumns(const Sqlite::Statement &everyColumn, const QString &table, const QString &shown);

// The fault of a row whose value has the engine type `type` and `size` bytes of UTF-8 text at
// `utf8`, as the message tells it; empty for a word.
QString rowFault(int type, const char *utf8, int size);

// The message for such a row of `table`.
QString rowMessage(const QString &table, const QString &fault, const QString &shown);

} // namespace StoreShape
