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
};

inline constexpr int PageSize = 4096;
// The password a WrongPassword row is read with.
QString otherPassword();

// The rows of a QTest data table: columns "damage" (int), "size" (qint64), "failsAtOpen"
// (bool: opening fails, so does the start-up check) and "message" (how the store's message
// starts). Every row fails a search on the five-letter words.
void addRows();

// Writes the file for one row as `directory`/`name`.db and gives how to read it.
StoreConfig make(Damage damage, qint64 size, const QByteArray &realStore, const QString &directory, const QString &name);

QByteArray readAll(const QString &path);
QByteArray checksum(const QString &path);

} // namespace BadStores
