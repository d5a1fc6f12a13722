#include "dictionary/StoreKey.h"

#include <QCryptographicHash>
#include <QHash>
#include <mutex>
#include <openssl/evp.h>

namespace StoreKey {

namespace {
constexpr int Iterations = 64000;
constexpr int KeySize = 32;
} // namespace

QByteArray rawKeyFor(const QString &password, const QByteArray &salt)
{
    static std::mutex mutex;
    static QHash<QByteArray, QByteArray> derived; // digest of password and salt -> raw key

    const QByteArray secret = password.toUtf8();
    const QByteArray id = QCryptographicHash::hash(secret + '\0' + salt, QCryptographicHash::Sha256);
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = derived.constFind(id);
    if (found != derived.constEnd())
        return found.value();

    QByteArray key(KeySize, '\0');
    PKCS5_PBKDF2_HMAC_SHA1(secret.constData(), int(secret.size()),
                           reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                           Iterations, KeySize, reinterpret_cast<unsigned char *>(key.data()));
    const QByteArray raw = "x'" + key.toHex().toUpper() + "'";
    derived.insert(id, raw);
    return raw;
}

} // namespace StoreKey
