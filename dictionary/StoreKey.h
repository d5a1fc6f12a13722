#pragma once

#include <QByteArray>
#include <QString>

// The encryption key of a store, derived from the password and the store's salt (the first
// 16 bytes of the file) exactly as the database engine derives it from a passphrase
// (PBKDF2-HMAC-SHA1, 64000 iterations, 256 bits). The derivation is costly on purpose; it is
// done once per password and salt in a process and the raw key is then kept in memory only,
// so each search's open costs no derivation while the file keeps its full protection.
namespace StoreKey {

inline constexpr int SaltSize = 16;
// Pages of 4 KiB: a quarter of the per-page decryption and authentication work of the
// engine's 1 KiB default on every table scan. Writer and reader must agree on it.
inline constexpr const char *PageSizePragma = "PRAGMA cipher_page_size = 4096;";

// The key in the engine's raw-key form x'<hex>'. Never logged or shown.
QByteArray rawKeyFor(const QString &password, const QByteArray &salt);

} // namespace StoreKey
