#pragma once

#include "dictionary/StoreConfig.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

// Shared by the fuzz targets: the fixture store every search runs against, and the reading of
// the fuzzer's bytes as the texts a user could type.
namespace Fuzz {

// The words of the fixture store, in store order; every length from 2 to 9 is present.
const QStringList &fixtureWords();
// The fixture store, built once per process in a temporary folder.
const StoreConfig &fixtureStore();

// The bytes as text (invalid UTF-8 becomes replacement characters, as a typed text could hold).
QString text(const std::uint8_t *data, std::size_t size);
// The bytes cut into fields at each newline; missing fields are empty.
QStringList fields(const std::uint8_t *data, std::size_t size, int count);

// Stops the run with a message when an invariant does not hold (the fuzzer records the input).
[[noreturn]] void fail(const char *what, const QString &detail);
inline void check(bool condition, const char *what, const QString &detail = QString())
{
    if (!condition)
        fail(what, detail);
}

} // namespace Fuzz
