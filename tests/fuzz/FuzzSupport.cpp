/*
 * Gives the fuzz targets a small real store, readable input and a way to stop on a broken
 * invariant. The store is written on the first request, then reused for the rest of the process.
 */
#include "tests/fuzz/FuzzSupport.h"

#include "tools/StoreBuilder.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace Fuzz {

const QStringList &fixtureWords()
{
    static const QStringList words = {
        "AI", "BA", "AB", "LA", "LL", "ZE", "ETE", "ARC", "CAR", "RAS", "ABRI", "BRAS", "AMAS", "RABE",
        "NICHE", "CHIEN", "CHINE", "ARBRE", "BARRE", "ABRIS", "SABRA", "BRISA", "MARBRE", "ARBRES",
        "MAISON", "BANANE", "ABRASER", "RABAISSE", "ABAISSERA", "RABATTRE", "ZYTHUMS",
    };
    return words;
}

const StoreConfig &fixtureStore()
{
    // Static like the config, because the folder is deleted with this object and the store must
    // outlive the call.
    static QTemporaryDir dir;
    static const StoreConfig config = [] {
        const StoreConfig c{QDir(dir.path()).filePath(StoreConfig::fileName()), StoreConfig::configuredPassword()};
        StoreBuilder::writeStore(StoreBuilder::readWordList(fixtureWords().join(QLatin1Char('\n')).toUtf8()), c.path, c.password);
        return c;
    }();
    return config;
}

QString text(const std::uint8_t *data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

QStringList fields(const std::uint8_t *data, std::size_t size, int count)
{
    QStringList out = text(data, size).split(QLatin1Char('\n'));
    // With a count of 2, "A" becomes "A" and an empty field; a third line would be cut off below.
    while (out.size() < count)
        out.append(QString());
    return out.mid(0, count);
}

void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "invariant broken: %s\n%s\n", what, detail.toUtf8().constData());
    std::fflush(stderr);
    // Ends the process abnormally, which the fuzzer takes as a crash.
    std::abort();
}

} // namespace Fuzz
