// A "like" pattern and a word, both plain ASCII without "[" (where the two languages part):
// the evaluator must agree with the database engine's own LIKE (whole word, "%" any run,
// "_" one character, letter case ignored). Input: pattern, newline, word.
#include "tests/fuzz/FuzzSupport.h"

#include "dictionary/QueryLanguage.h"
#include "dictionary/StoreError.h"

#include <sqlite3.h>

namespace {

bool plainAscii(const QByteArray &bytes)
{
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u > 126 || c == '\'' || c == '[')
            return false;
    }
    return true;
}

bool engineLike(const QByteArray &pattern, const QByteArray &word)
{
    static sqlite3 *db = [] {
        sqlite3 *d = nullptr;
        sqlite3_open(":memory:", &d);
        return d;
    }();
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT ?1 LIKE ?2", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, word.constData(), int(word.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, pattern.constData(), int(pattern.size()), SQLITE_TRANSIENT);
    Fuzz::check(sqlite3_step(statement) == SQLITE_ROW, "the engine's LIKE failed", QString::fromLatin1(pattern));
    const bool result = sqlite3_column_int(statement, 0) != 0;
    sqlite3_finalize(statement);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype cut = bytes.indexOf('\n');
    if (cut < 0)
        return 0;
    const QByteArray pattern = bytes.left(cut);
    const QByteArray word = bytes.mid(cut + 1);
    if (!plainAscii(pattern) || !plainAscii(word))
        return 0;
    // The engine's LIKE backtracks on every "%": past a few of them it takes exponential time
    // (ours does not), so the comparison keeps to patterns it answers quickly.
    if (pattern.count('%') > 6)
        return 0;

    const QString query = QStringLiteral("Select mots FROM tab5 WHERE mots like '") + QString::fromLatin1(pattern) + QLatin1Char('\'');
    std::unique_ptr<CompiledQuery> compiled;
    try {
        compiled = CompiledQuery::parse(query);
    } catch (const QueryError &) {
        Fuzz::fail("a plain pattern was refused", query);
    }
    const bool ours = compiled->matches(word.constData(), int(word.size()));
    Fuzz::check(ours == engineLike(pattern, word), "like differs from the engine's LIKE",
                QString::fromLatin1(pattern) + " / " + QString::fromLatin1(word) + (ours ? " (ours: yes)" : " (ours: no)"));
    return 0;
}
