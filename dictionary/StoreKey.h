#pragma once

#include "dictionary/SecretBytes.h"

#include <QByteArray>
#include <QString>

struct sqlite3;

// The encryption key of a store, derived from the password and the store's salt (the first
// 16 bytes of the file) exactly as the database engine derives it from a passphrase
// (PBKDF2-HMAC-SHA1, 64000 iterations, 256 bits), so that any reader that knows the password
// opens the file. The derivation is costly on purpose. A process pays it at most once per
// password and salt, and never for the shipped dictionary, whose key was derived when it was
// built (see KnownKey). The process keeps one copy of each key, in a SecretBytes buffer; it
// hands it to the engine and never logs or shows it.
namespace StoreKey {

inline constexpr int SaltSize = 16;
inline constexpr int KeySize = 32;
inline constexpr int CheckSize = 32;
inline constexpr int Iterations = 64000;
// Pages of 4 KiB: a quarter of the per-page decryption and authentication work of the
// engine's 1 KiB default on every table scan. Writer and reader must agree on it.
inline constexpr int PageSize = 4096;
inline constexpr const char *PageSizePragma = "PRAGMA cipher_page_size = 4096;";

// A key derived ahead of time for one password and one salt, kept masked in the program: the
// key is maskedKey XOR mask. It is used only for a store whose salt, with the password that
// opens it, gives the same check (passwordCheck()): any other file, or the same file with
// another password, is derived as usual.
struct KnownKey
{
    const unsigned char *check;         // CheckSize bytes
    const unsigned char *maskedKey;     // KeySize bytes
    const volatile unsigned char *mask; // KeySize bytes; volatile so that no build unmasks it ahead
};
// Makes a key known to this process (a program that reads the shipped dictionary registers its
// key at start); nullptr forgets it. Keys already in use stay in use.
void setKnownKey(const KnownKey *key);

// SHA-256 of the password (UTF-8), a zero byte and the salt: what tells a known key's store.
QByteArray passwordCheck(const QString &password, const QByteArray &salt);

// PBKDF2-HMAC-SHA1 of the password (UTF-8) and the salt, `iterations` rounds, `size` bytes.
SecretBytes derive(const QString &password, const QByteArray &salt, int iterations = Iterations, int size = KeySize);

// Gives the key of the store whose salt is `salt` to a freshly opened connection, and the page
// size. Returns the engine's status of the key call.
int unlock(sqlite3 *db, const QString &password, const QByteArray &salt);

// Keys a new, empty store: the salt given (a fresh random one when empty), the key derived
// from the password once (and remembered, so that reading the store back costs no second
// derivation), the engine given the key and the salt in its raw form. A store written with the
// shipped dictionary's password and salt is opened by the key linked into the programs, with
// no derivation. The password's bytes are wiped as soon as the key is derived. Returns the
// engine's status of the key call.
int keyNewStore(sqlite3 *db, const QString &password, const QByteArray &salt = QByteArray());

} // namespace StoreKey
