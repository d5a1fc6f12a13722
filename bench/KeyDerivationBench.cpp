// The derivation of a store's key (PBKDF2-HMAC-SHA1, 64000 rounds, 256 bits), paid once per
// process for a store whose key is not built in: the program's own (nettle), and OpenSSL's
// PKCS5_PBKDF2_HMAC as the other library that could serve, in the floor's column.
#include "bench/Bench.h"
#include "dictionary/StoreKey.h"

#include <openssl/evp.h>

std::vector<BenchCase> keyDerivationCases(const StoreConfig &store)
{
    const QByteArray salt(16, '\x5a');
    return {{QStringLiteral("dérivation de clé (plancher : OpenSSL)"),
             [store, salt] { StoreKey::derive(store.password, salt); },
             [store, salt] {
                 const QByteArray password = store.password.toUtf8();
                 unsigned char key[StoreKey::KeySize];
                 PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), reinterpret_cast<const unsigned char *>(salt.constData()),
                                   int(salt.size()), StoreKey::Iterations, EVP_sha1(), int(sizeof key), key);
             }}};
}
