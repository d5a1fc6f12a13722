#include "dictionary/StoreKey.h"

#include <QRandomGenerator>
#include <cstring>
#include <mutex>
#include <nettle/hmac.h>
#include <nettle/pbkdf2.h>
#include <nettle/sha2.h>
#include <openssl/crypto.h>
#include <sqlite3.h>
#include <vector>

namespace StoreKey {

namespace {

// The engine's raw-key form: x'<64 hex digits of the key>[<32 hex digits of the salt>]'.
constexpr std::size_t RawKeySize = 2 + 2 * KeySize + 1;
constexpr std::size_t RawKeyWithSaltSize = 2 + 2 * KeySize + 2 * SaltSize + 1;

struct Entry
{
    QByteArray check;
    SecretBytes raw; // RawKeySize bytes
};

struct Keys
{
    std::mutex mutex;
    const KnownKey *known = nullptr;
    std::vector<Entry> entries;
};

Keys &keys()
{
    static Keys instance;
    return instance;
}

// The password's UTF-8 bytes in a secret buffer; the QByteArray that carried them is wiped.
SecretBytes passwordBytes(const QString &password)
{
    QByteArray utf8 = password.toUtf8();
    SecretBytes bytes(std::size_t(utf8.size()));
    if (!utf8.isEmpty())
        std::memcpy(bytes.data(), utf8.constData(), std::size_t(utf8.size()));
    SecretBytes::wipe(utf8.data(), std::size_t(utf8.size()));
    return bytes;
}

// Leaves no intermediate state of a derivation on the stack it ran on.
[[gnu::noinline]] void wipeStack()
{
    unsigned char area[8192];
    OPENSSL_cleanse(area, sizeof area);
}

void writeHex(unsigned char *out, const unsigned char *bytes, std::size_t size)
{
    static const char digits[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < size; ++i) {
        out[2 * i] = static_cast<unsigned char>(digits[bytes[i] >> 4]);
        out[2 * i + 1] = static_cast<unsigned char>(digits[bytes[i] & 0x0f]);
    }
}

SecretBytes rawForm(const unsigned char *key, const unsigned char *salt = nullptr)
{
    SecretBytes raw(salt ? RawKeyWithSaltSize : RawKeySize);
    unsigned char *out = raw.data();
    out[0] = 'x';
    out[1] = '\'';
    writeHex(out + 2, key, KeySize);
    if (salt)
        writeHex(out + 2 + 2 * KeySize, salt, SaltSize);
    out[raw.size() - 1] = '\'';
    return raw;
}

// Once per process, before the engine first starts the crypto library: a read-only search of a
// local file needs no system configuration of it (its algorithms are fixed and built in), and
// reading that configuration is a fixed cost on every start.
void skipCryptoConfiguration()
{
    static std::once_flag once;
    std::call_once(once, [] { OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr); });
}

// The key of (password, salt): remembered, else known, else derived. Called with the lock held.
const SecretBytes &keyFor(Keys &k, const QString &password, const QByteArray &salt)
{
    const QByteArray check = passwordCheck(password, salt);
    for (const Entry &entry : k.entries) {
        if (entry.check == check)
            return entry.raw;
    }
    SecretBytes key(KeySize);
    if (k.known && CRYPTO_memcmp(k.known->check, check.constData(), CheckSize) == 0) {
        for (int i = 0; i < KeySize; ++i)
            key.data()[i] = k.known->maskedKey[i] ^ k.known->mask[i];
    } else {
        key = derive(password, salt);
    }
    k.entries.push_back(Entry{check, rawForm(key.data())});
    return k.entries.back().raw;
}

} // namespace

void setKnownKey(const KnownKey *key)
{
    Keys &k = keys();
    std::lock_guard<std::mutex> lock(k.mutex);
    k.known = key;
}

QByteArray passwordCheck(const QString &password, const QByteArray &salt)
{
    // Done on every open: short-lived buffers, wiped at once, rather than pages of their own.
    QByteArray secret = password.toUtf8();
    sha256_ctx sha;
    sha256_init(&sha);
    sha256_update(&sha, std::size_t(secret.size()), reinterpret_cast<const uint8_t *>(secret.constData()));
    const uint8_t zero = 0;
    sha256_update(&sha, 1, &zero);
    sha256_update(&sha, std::size_t(salt.size()), reinterpret_cast<const uint8_t *>(salt.constData()));
    QByteArray check(CheckSize, '\0');
    sha256_digest(&sha, CheckSize, reinterpret_cast<uint8_t *>(check.data()));
    SecretBytes::wipe(&sha, sizeof sha);
    SecretBytes::wipe(secret.data(), std::size_t(secret.size()));
    return check;
}

SecretBytes derive(const QString &password, const QByteArray &salt, int iterations, int size)
{
    SecretBytes out(std::size_t(size > 0 ? size : 0));
    {
        const SecretBytes secret = passwordBytes(password);
        // The keyed HMAC state is as good as the password: it lives in a secret buffer too.
        SecretBytes context(sizeof(hmac_sha1_ctx));
        auto *hmac = reinterpret_cast<hmac_sha1_ctx *>(context.data());
        hmac_sha1_set_key(hmac, secret.size(), secret.data());
        PBKDF2(hmac, hmac_sha1_update, hmac_sha1_digest, SHA1_DIGEST_SIZE, unsigned(iterations), std::size_t(salt.size()),
               reinterpret_cast<const uint8_t *>(salt.constData()), out.size(), out.data());
    }
    wipeStack();
    return out;
}

int unlock(sqlite3 *db, const QString &password, const QByteArray &salt)
{
    SecretBytes::keepProcessOutOfCoreDumps(); // the engine copies the key into its own heap
    skipCryptoConfiguration();
    Keys &k = keys();
    std::lock_guard<std::mutex> lock(k.mutex);
    const SecretBytes &raw = keyFor(k, password, salt);
    const int rc = sqlite3_key(db, raw.chars(), int(raw.size()));
    return rc == SQLITE_OK ? sqlite3_exec(db, PageSizePragma, nullptr, nullptr, nullptr) : rc;
}

int keyNewStore(sqlite3 *db, const QString &password, const QByteArray &givenSalt)
{
    SecretBytes::keepProcessOutOfCoreDumps();
    skipCryptoConfiguration();
    QByteArray salt = givenSalt;
    if (salt.size() != SaltSize) {
        quint32 random[SaltSize / sizeof(quint32)];
        QRandomGenerator::system()->fillRange(random);
        salt = QByteArray(reinterpret_cast<const char *>(random), SaltSize);
    }
    Keys &k = keys();
    std::lock_guard<std::mutex> lock(k.mutex);
    SecretBytes key = derive(password, salt);
    const SecretBytes raw = rawForm(key.data(), reinterpret_cast<const unsigned char *>(salt.constData()));
    k.entries.push_back(Entry{passwordCheck(password, salt), rawForm(key.data())});
    const int rc = sqlite3_key(db, raw.chars(), int(raw.size()));
    return rc == SQLITE_OK ? sqlite3_exec(db, PageSizePragma, nullptr, nullptr, nullptr) : rc;
}

} // namespace StoreKey
