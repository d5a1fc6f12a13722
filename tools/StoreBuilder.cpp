#include "tools/StoreBuilder.h"

#include "dictionary/StoreError.h"
#include "dictionary/StoreKey.h"
#include "dictionary/WordCounts.h"
#include "dictionary/WordNormaliser.h"
#include "dictionary/WordStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QCoreApplication>
#include <cstdio>
#include <sqlite3.h>

namespace StoreBuilder {

int Report::totalKept() const
{
    int total = 0;
    for (int n : kept)
        total += n;
    return total;
}

namespace {

bool looksLikeLatin1(const QByteArray &bytes)
{
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F)
            return false;
    }
    return true;
}

} // namespace

WordList readWordList(const QByteArray &bytes, Encoding encoding)
{
    WordList list;
    QString text;
    if (encoding != Encoding::Latin1) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = decoder.decode(bytes);
        if (decoder.hasError()) {
            if (encoding == Encoding::Utf8)
                throw BuildError(QStringLiteral("La liste de mots n'est pas un texte UTF-8 valide."));
            if (!looksLikeLatin1(bytes))
                throw BuildError(QStringLiteral("La liste de mots n'est ni en UTF-8 valide ni en Latin-1 : "
                                                "vérifiez son encodage (option --latin1 pour forcer le Latin-1)."));
            encoding = Encoding::Latin1;
        }
    }
    if (encoding == Encoding::Latin1)
        text = QString::fromLatin1(bytes);
    list.encodingRead = encoding == Encoding::Latin1 ? Encoding::Latin1 : Encoding::Utf8;

    QSet<QString> seen;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (i == 0 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        if (line.trimmed().isEmpty()) {
            if (i + 1 < lines.size() || !line.isEmpty())
                ++list.report.emptyLines;
            continue;
        }
        QString word;
        switch (WordNormaliser::normalise(line, word)) {
        case WordNormaliser::Verdict::TooShort:
            ++list.report.tooShort;
            continue;
        case WordNormaliser::Verdict::TooLong:
            ++list.report.tooLong;
            continue;
        case WordNormaliser::Verdict::OtherCharacters:
            ++list.report.otherCharacters;
            continue;
        case WordNormaliser::Verdict::Kept:
            break;
        }
        if (seen.contains(word)) {
            ++list.report.duplicates;
            continue;
        }
        seen.insert(word);
        list.byLength[word.size()].append(word);
        ++list.report.kept[word.size()];
    }
    return list;
}

namespace {

void check(int rc, sqlite3 *db, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        throw BuildError(QStringLiteral("L'écriture du dictionnaire a échoué (%1 : %2).")
                             .arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db))));
}

void writeTables(sqlite3 *db, const WordList &words, const QString &password)
{
    // The engine gets the derived key and its salt, never the password, so that no copy of the
    // password stays in memory while the tables are written.
    check(StoreKey::keyNewStore(db, password), db, "clé");
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "transaction");
    for (int length = 2; length <= 9; ++length) {
        const QByteArray create = "CREATE TABLE tab" + QByteArray::number(length) + " (mots TEXT)";
        check(sqlite3_exec(db, create.constData(), nullptr, nullptr, nullptr), db, "table");
        const QByteArray insert = "INSERT INTO tab" + QByteArray::number(length) + " (mots) VALUES (?)";
        sqlite3_stmt *statement = nullptr;
        check(sqlite3_prepare_v2(db, insert.constData(), -1, &statement, nullptr), db, "insertion");
        for (const QString &word : words.byLength[length]) {
            const QByteArray utf8 = word.toUtf8();
            sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            const int rc = sqlite3_step(statement);
            if (rc != SQLITE_DONE) {
                sqlite3_finalize(statement);
                check(rc, db, "insertion");
            }
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
    }
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "validation");
}

// Reads every table back through the program's own store access.
void verify(const QString &path, const QString &password, const WordList &words)
{
    const std::array<int, 10> counts = countWords(StoreConfig{path, password});
    for (int length = 2; length <= 9; ++length) {
        if (counts[length] != words.byLength[length].size())
            throw BuildError(QStringLiteral("Le dictionnaire écrit ne se relit pas correctement (table tab%1).").arg(length));
    }
}

} // namespace

std::array<int, 10> countWords(const StoreConfig &store)
{
    return WordCounts::of(store).byLength;
}

void writeStore(const WordList &words, const QString &destination, const QString &password)
{
    if (words.report.totalKept() == 0)
        throw BuildError(QStringLiteral("La liste ne contient aucun mot de 2 à 9 lettres : aucun dictionnaire n'a été écrit."));

    const QFileInfo target(destination);
    const QString temporary = target.absoluteFilePath() + QStringLiteral(".partiel-%1").arg(QCoreApplication::applicationPid());
    QFile::remove(temporary);
    try {
        sqlite3 *db = nullptr;
        const QByteArray nativeTemporary = QFile::encodeName(temporary);
        const int rc = sqlite3_open_v2(nativeTemporary.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_close(db);
            throw BuildError(QStringLiteral("Impossible de créer le dictionnaire dans %1.")
                                 .arg(QDir::toNativeSeparators(target.absolutePath())));
        }
        try {
            writeTables(db, words, password);
        } catch (...) {
            sqlite3_close(db);
            throw;
        }
        if (sqlite3_close(db) != SQLITE_OK)
            throw BuildError(QStringLiteral("L'écriture du dictionnaire n'a pas pu être terminée."));
        verify(temporary, password, words);
    } catch (const StoreError &error) {
        QFile::remove(temporary);
        throw BuildError(error.message());
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(target.absoluteFilePath());
    if (std::rename(from.constData(), to.constData()) != 0) {
        QFile::remove(temporary);
        throw BuildError(QStringLiteral("Impossible d'écrire le dictionnaire %1.").arg(QDir::toNativeSeparators(target.absoluteFilePath())));
    }
}

} // namespace StoreBuilder
