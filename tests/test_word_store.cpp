/*
 * Checks the word store from its query language down to the file it reads. Queries run on stores
 * built for the test and are compared with word lists in store order, with refusals at a given
 * position, or with the engine's own answers. A second group changes, replaces or hides the file
 * under a store that is held open and expects the next look to notice; the helpers that lay out
 * folders and carry out each change serve both the tests of the store file and those of the path
 * watch. The last tests cover the builder that turns word lists into stores.
 */
#include "dictionary/PathWatch.h"
#include "dictionary/Sqlite.h"
#include "dictionary/StoreError.h"
#include "dictionary/StoreFile.h"
#include "dictionary/StoreKey.h"
#include "dictionary/WordLengths.h"
#include "dictionary/WordStore.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/RawStore.h"
#include "tools/StoreBuilder.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>
#include <atomic>
#include <sqlite3.h>
#include <cstdio>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <optional>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Opens a store object of its own for the call and reads the answer to its end. Two calls in a row
// therefore share only what the configuration or the process holds between them, which the tests
// of held stores rely on. Errors thrown by opening or querying pass through to the caller.
QStringList answer(const StoreConfig &config, const QString &query)
{
    WordStore store(config);
    store.open();
    WordStore::Answer a = store.query(query);
    QStringList words;
    QString word;
    while (a.next(word))
        words.append(word);
    return words;
}

// A scrambled order on purpose: answers must come in store order.
const QStringList fixtureWords = {
    "BA", "AB", "AA", "AI", "LA", "ZE",
    "NICHE", "CHIEN", "CHINE", "ARBRE", "BARRE", "ABRES", "ACCES",
    "MARBRE", "ARBRES", "MAISON", "BANANE",
    "AMAS", "BRAS", "ABRI",
};

// Rewrites in place: a file that already bears the name is truncated and keeps its inode, so this
// is a change of content and not of file. The bytes are flushed when the QFile goes out of scope,
// before the caller continues. A failed check leaves this function only; the caller goes on with
// the test marked as failed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The system's rename replaces an existing target in one step, whereas QFile::rename refuses when
// the target exists.
bool renamed(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// What is done to a held file (or to the folders on its path) between two looks.
enum class Change {
    WrittenInPlace,
    Touched,
    Truncated,
    RenamedOver,
    Deleted,
    // The file system may give the new file the inode number of the old one, so the number alone
    // need not tell them apart.
    DeletedThenRecreated,
    WrittenThroughHardLink,
    FolderRenamed,
    FolderReplaced,
    OuterFolderReplaced,
    // Has an effect on the path only when that path goes through the link.
    LinkSwitched,
    OtherEntriesChanged,
    OpenedForWritingUntouched,
    // The new folder holds a hard link to the very same file, so the path names the same inode as
    // before.
    FolderReplacedByOneHoldingTheSameFile,
};

// Does `kind` to the file at `path`, or to the folders that lead to it, in the layout that
// layOut makes under `root`.
void change(Change kind, const QString &root, const QString &path)
{
    const QString name = QStringLiteral("/bd2pass4.db");
    const QString inner = root + "/outer/inner";
    // The same size and content as layOut gives the file, so a replacement cannot be told by its
    // length or its bytes.
    const QByteArray bytes(8192, 'a');
    struct stat info {};
    timespec times[2] {};
    switch (kind) {
    case Change::WrittenInPlace: {
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadWrite));
        // One byte is overwritten inside the file, so its size stays 8192.
        QVERIFY(in.seek(100));
        QCOMPARE(in.write("b"), 1);
        break;
    }
    case Change::Touched:
        // A second later: a touch within the clock's tick would leave the times as they were.
        QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
        // The access time is given back as it was read; only the modification time is moved.
        times[0] = info.st_atim;
        times[1] = info.st_mtim;
        times[1].tv_sec += 1;
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
        break;
    case Change::Truncated:
        // Cuts the file to half of its 8192 bytes without replacing it.
        QVERIFY(::truncate(QFile::encodeName(path).constData(), 4096) == 0);
        break;
    case Change::RenamedOver:
        // The new file is written whole under another name first, so the path changes from one
        // complete file to another.
        writeFile(root + "/staged", bytes);
        QVERIFY(renamed(root + "/staged", path));
        break;
    case Change::Deleted:
        QVERIFY(QFile::remove(path));
        break;
    case Change::DeletedThenRecreated:
        QVERIFY(QFile::remove(path));
        writeFile(path, bytes);
        break;
    case Change::WrittenThroughHardLink: {
        // The write goes through the other name of the inode; nothing in the folder that the path
        // leads through is touched.
        QFile twin(root + "/twin" + name);
        QVERIFY(twin.open(QIODevice::ReadWrite));
        QCOMPARE(twin.write("b"), 1);
        break;
    }
    case Change::FolderRenamed:
        // The file itself stays as it was, but the path no longer leads to it.
        QVERIFY(renamed(inner, root + "/outer/old"));
        break;
    case Change::FolderReplaced:
        QVERIFY(renamed(inner, root + "/outer/old"));
        QVERIFY(renamed(root + "/other", inner));
        break;
    case Change::OuterFolderReplaced:
        // The replacement is prepared with the same inner layout. Only the topmost folder is
        // exchanged: the inner folder and the file move along with it, their own names unchanged.
        QVERIFY(QDir().mkpath(root + "/outer2/inner"));
        writeFile(root + "/outer2/inner" + name, bytes);
        QVERIFY(renamed(root + "/outer", root + "/old"));
        QVERIFY(renamed(root + "/outer2", root + "/outer"));
        break;
    case Change::LinkSwitched:
        // The new link is made under a spare name and renamed over the old one. A rename acts on
        // the link itself and not on the folder it points to, and the path is at no moment without
        // a link.
        QVERIFY(QFile::link(root + "/other", root + "/link2"));
        QVERIFY(renamed(root + "/link2", root + "/link"));
        break;
    case Change::OtherEntriesChanged:
        // The names used here begin like those on the path: "bd2pass4.db-journal", "innerX" and
        // "outerX". A comparison by the beginning of a name would take them for the file and its
        // folders.
        writeFile(inner + "/bd2pass4.db-journal", bytes);
        QVERIFY(renamed(inner + "/bd2pass4.db-journal", root + "/outer/innerX"));
        QVERIFY(QFile::remove(root + "/outer/innerX"));
        QVERIFY(renamed(root + "/other", root + "/outerX"));
        break;
    case Change::OpenedForWritingUntouched: {
        QFile out(path);
        // Append keeps the content; WriteOnly alone would truncate the file on opening. The file
        // is closed again without a byte written.
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Append));
        break;
    }
    case Change::FolderReplacedByOneHoldingTheSameFile:
        QVERIFY(renamed(inner, root + "/outer/old"));
        QVERIFY(renamed(root + "/twin", inner));
        break;
    }
}

// Under `root`: outer/inner/bd2pass4.db, its hard link twin/bd2pass4.db, another file at
// other/bd2pass4.db and a link to outer/inner; returns the file's path, through the link or not.
QString layOut(const QString &root, bool throughLink)
{
    const QString name = QStringLiteral("/bd2pass4.db");
    const QString inner = root + "/outer/inner";
    // The calls are chained, so a folder that cannot be made leaves the flag false, and the
    // function then returns an empty path, which the tests check before going on.
    const bool made = QDir().mkpath(inner) && QDir().mkpath(root + "/twin") && QDir().mkpath(root + "/other");
    writeFile(inner + name, QByteArray(8192, 'a'));
    // The same size as the store's file but other bytes, so the length does not show the exchange.
    writeFile(root + "/other" + name, QByteArray(8192, 'b'));
    // A hard link, not a copy: both names stand for one inode, so a write through either is seen
    // through both.
    const bool linked = made && ::link(QFile::encodeName(inner + name).constData(), QFile::encodeName(root + "/twin" + name).constData()) == 0
        && QFile::link(inner, root + "/link");
    return linked ? (throughLink ? root + "/link" : inner) + name : QString();
}

// A copy of the store at `from` without the index of the words of each table, as the builder
// wrote stores before it had them; fails unless every table had its index.
void copyWithoutWordIndexes(const QString &from, const QString &to)
{
    QVERIFY(QFile::copy(from, to));
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(to).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const QByteArray password = StoreConfig::configuredPassword().toUtf8();
    // The key comes right after opening: the engine has to have it before it reads the first page
    // of an encrypted file.
    sqlite3_key(db, password.constData(), int(password.size()));
    // The page size, too, must be known before the first page is read, so it leads the statements.
    QString sql = QStringLiteral("PRAGMA cipher_page_size = 4096;");
    for (int length : WordLengths::all())
        sql += QStringLiteral(" DROP INDEX tab%1_mots;").arg(length);
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    // The text is copied before the engine's buffer is freed, since the check at the end still
    // needs it.
    const QByteArray message = error ? QByteArray(error) : QByteArray();
    sqlite3_free(error);
    // Closed before the result is checked, because a failing check returns from the function at
    // once.
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, message.constData());
}

} // namespace

class TestWordStore : public QObject
{
    Q_OBJECT
    std::optional<FixtureStore> m_fixture;

private slots:
    // One store serves the tests that only read; those that change a file work on copies or on
    // files of their own.
    void initTestCase() { m_fixture.emplace(fixtureWords); }

    void queryLanguage_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("percent on both sides, store order")
            << "Select mots FROM tab5 WHERE mots like '%R%'" << QStringList{"ARBRE", "BARRE", "ABRES"};
        // Repeated letters between percent signs demand as many occurrences: of AMAS, BRAS and
        // ABRI only AMAS has two.
        QTest::newRow("two A at least") << "Select mots FROM tab4 WHERE mots like '%A%A%'" << QStringList{"AMAS"};
        QTest::newRow("percent run matches everything")
            << "Select * FROM tab2 WHERE mots like '%%%'" << QStringList{"BA", "AB", "AA", "AI", "LA", "ZE"};
        QTest::newRow("underscore one letter") << "Select * FROM tab6 WHERE mots like '_ARBRE'" << QStringList{"MARBRE"};
        // A letter named twice in a list adds nothing: the query asks for two letters, each of
        // them A or B.
        QTest::newRow("list every char itself")
            << "Select mots FROM tab2 WHERE mots like '[AAB][AAB]'" << QStringList{"BA", "AB", "AA"};
        QTest::newRow("small letters match capitals") << "Select mots FROM tab5 WHERE mots like 'chi%'" << QStringList{"CHIEN", "CHINE"};
        QTest::newRow("Like capitalised") << "Select * FROM tab5 WHERE (mots Like 'C_%')" << QStringList{"CHIEN", "CHINE"};
        QTest::newRow("equality ignores case") << "Select * FROM tab6 WHERE mots = 'maison'" << QStringList{"MAISON"};
        QTest::newRow("equality whole word only") << "Select * FROM tab6 WHERE mots = 'MAISO'" << QStringList{};
        // One clause for each letter, in a table whose words have exactly as many letters, leaves
        // just the anagrams.
        QTest::newRow("anagram clauses")
            << "Select mots FROM tab5 WHERE mots like '%C%' and mots like '%E%' and mots like '%H%' and mots like '%I%' and mots like '%N%'"
            << QStringList{"NICHE", "CHIEN", "CHINE"};
        // ABRES has an R but falls to the first negation; the second one excludes nothing here, as
        // no word has three R.
        QTest::newRow("not binds tighter than and")
            << "Select mots FROM tab5 WHERE mots like '%R%' and not(mots like '%S%') and not(mots like '%R%R%R%')"
            << QStringList{"ARBRE", "BARRE"};
        // NICHE does not end in S and is kept, because the last clause binds only to the one
        // before it. Read strictly from left to right, the condition would lose it.
        QTest::newRow("and binds tighter than or")
            << "Select mots FROM tab5 WHERE mots like 'N%' or mots like 'A%' and mots like '%S'" << QStringList{"NICHE", "ABRES", "ACCES"};
        QTest::newRow("or of two parentheses")
            << "Select * FROM tab6 WHERE (mots Like '_ARBRE') or (mots Like 'ARBRE_')" << QStringList{"MARBRE", "ARBRES"};
        QTest::newRow("double spaces before and")
            << "Select * FROM tab5 WHERE (mots Like 'C_%')  and mots like '%E%' and not(mots like '%S%') and not(mots like '%T%')"
            << QStringList{"CHIEN", "CHINE"};
        // The lists allow the letters and the negations limit how often each is used: AMAS fails
        // on its M, ABRI on its I, and BRAS passes.
        QTest::newRow("letter draw lists and excess groups")
            << "Select mots FROM tab4 WHERE mots like '[ABRS][ABRS][ABRS][ABRS]' and not(mots like '%A%A%') and not(mots like '%B%B%') "
               "and not(mots like '%R%R%') and not(mots like '%S%S%')"
            << QStringList{"BRAS"};
        // AA ends in A as asked but is excluded by the negation, which leaves BA and LA.
        QTest::newRow("key words in any case")
            << "SELECT MOTS from TAB2 where NOT(MOTS LIKE 'A_') AND mots LIKE '_A'" << QStringList{"BA", "LA"};
        QTest::newRow("typed space matches itself only") << "Select mots FROM tab2 WHERE mots like 'A '" << QStringList{};
        QTest::newRow("digit matches itself only") << "Select mots FROM tab2 WHERE mots like '%1%'" << QStringList{};
    }
    void queryLanguage()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        QCOMPARE(answer(m_fixture->config(), query), expected);
    }

    // The word check's equality looks its word up in the builder's index; a store without
    // the index reads the whole table. Both give the same words.
    void equalityAnswersAlikeWithAndWithoutTheIndex_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a word") << "Select * FROM tab6 WHERE mots = 'MAISON'" << QStringList{"MAISON"};
        QTest::newRow("small letters") << "Select * FROM tab6 WHERE mots = 'maison'" << QStringList{"MAISON"};
        QTest::newRow("mixed letter case") << "Select * FROM tab5 WHERE mots = 'cHiNe'" << QStringList{"CHINE"};
        QTest::newRow("first word of its table") << "Select * FROM tab2 WHERE mots = 'BA'" << QStringList{"BA"};
        QTest::newRow("last word of its table") << "Select mots FROM tab2 WHERE mots = 'ze'" << QStringList{"ZE"};
        QTest::newRow("absent word") << "Select * FROM tab6 WHERE mots = 'MAISOM'" << QStringList{};
        QTest::newRow("word of another table") << "Select * FROM tab5 WHERE mots = 'MAISON'" << QStringList{};
        QTest::newRow("beginning of a word") << "Select * FROM tab6 WHERE mots = 'MAISO'" << QStringList{};
        // The store compares the text as given and folds no accents, so this does not find CHIEN.
        QTest::newRow("accented letter") << "Select * FROM tab5 WHERE mots = 'chiên'" << QStringList{};
        // With like, the underscore would match the E of CHIEN; with an equality it stands for
        // itself.
        QTest::newRow("pattern signs are letters here") << "Select * FROM tab5 WHERE mots = 'CHI_N'" << QStringList{};
        QTest::newRow("empty text") << "Select * FROM tab2 WHERE mots = ''" << QStringList{};
        // The query names ZE first, yet the answer follows the rows of the table, where BA comes
        // first. Two separate lookups simply joined would give the wrong order.
        QTest::newRow("two equalities, store order")
            << "Select * FROM tab2 WHERE mots = 'ZE' or mots = 'BA'" << QStringList{"BA", "ZE"};
        QTest::newRow("equality in parentheses") << "Select * FROM tab4 WHERE (mots = 'abri')" << QStringList{"ABRI"};
    }
    void equalityAnswersAlikeWithAndWithoutTheIndex()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        const StoreConfig withoutIndex{dir.filePath("sans-index.db"), StoreConfig::configuredPassword()};
        // The copy is made for each row in a folder of its own, so dropping the indexes leaves the
        // shared store as it was.
        copyWithoutWordIndexes(m_fixture->path(), withoutIndex.path);
        QCOMPARE(answer(m_fixture->config(), query), expected);
        QCOMPARE(answer(withoutIndex, query), expected);
        WordStore store(m_fixture->config());
        store.open();
        // Asking whether there is a row must agree with reading the words, since a caller may only
        // want to know that much.
        QCOMPARE(store.query(query).hasRow(), !expected.isEmpty());
    }

    void hasRowDoesNotLoseTheFirstWord()
    {
        WordStore store(m_fixture->config());
        store.open();
        WordStore::Answer a = store.query("Select * FROM tab2 WHERE mots = 'AI'");
        // The question has to look at the first row to be answered. Asked twice before reading, it
        // must neither use up that row nor move on to the next, so AI is still delivered, and once
        // only.
        QVERIFY(a.hasRow());
        QVERIFY(a.hasRow());
        QString word;
        QVERIFY(a.next(word));
        QCOMPARE(word, QString("AI"));
        QVERIFY(!a.next(word));
        QVERIFY(!store.query("Select * FROM tab2 WHERE mots = 'XX'").hasRow());
    }

    void refusedQueries_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("position");
        // Positions count characters from 0 and point at what was refused: "Select mots FROM " has
        // 17, so the name of the table begins at 17. Only lengths written in the plain form are
        // accepted, hence the refusal of tab05.
        QTest::newRow("table tab1") << "Select mots FROM tab1 WHERE mots like '%'" << 17;
        QTest::newRow("table tab10") << "Select mots FROM tab10 WHERE mots like '%'" << 17;
        QTest::newRow("table tab05") << "Select mots FROM tab05 WHERE mots like '%'" << 17;
        QTest::newRow("other table") << "Select mots FROM sqlite_master WHERE mots like '%'" << 17;
        // The position is that of the opening bracket, just after the quote at 38; an unclosed
        // quote is reported at the quote itself.
        QTest::newRow("unclosed list") << "Select mots FROM tab5 WHERE mots like '[AB'" << 39;
        QTest::newRow("unclosed quote") << "Select mots FROM tab5 WHERE mots like '%A" << 38;
        QTest::newRow("other sql") << "DELETE FROM tab5" << 0;
        // The text literal ends at 40, so the semicolon at 41 is the first character too many.
        QTest::newRow("trailing statement") << "Select mots FROM tab5 WHERE mots like '%'; DROP TABLE tab5" << 41;
        QTest::newRow("other column") << "Select mots FROM tab5 WHERE rowid = '1'" << 28;
        // Here the end of the text is at fault: the query has 27 characters, so the position is
        // one past the last. The missing parenthesis below is reported in the same way, at 42.
        QTest::newRow("missing condition") << "Select mots FROM tab5 WHERE" << 27;
        QTest::newRow("unbalanced parenthesis") << "Select mots FROM tab5 WHERE (mots like '%'" << 42;
    }
    void refusedQueries()
    {
        QFETCH(QString, query);
        QFETCH(int, position);
        WordStore store(m_fixture->config());
        store.open();
        try {
            // The refusal comes from the call itself, before a row is asked for.
            store.query(query);
            QFAIL("the query was accepted");
        } catch (const QueryError &error) {
            QCOMPARE(error.position(), position);
            QVERIFY(error.message().startsWith("La recherche est impossible"));
        }
    }

    void storeFailures_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty name: the file is missing
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("messageStart");
        QTest::newRow("missing file") << QByteArray() << false << "Le dictionnaire est introuvable";
        QTest::newRow("empty file") << QByteArray() << true << "Le dictionnaire est vide :";
        QTest::newRow("random bytes") << QByteArray(4096, '\x5a') << true << "Le dictionnaire refuse le mot de passe";
        // The length is passed because the header holds a zero byte, at which a plain C string
        // would end. The first sixteen bytes are those that begin an unencrypted SQLite file.
        QTest::newRow("plain sqlite file") << QByteArray("SQLite format 3\0xxxxxxxxxxxxxxxx", 32) << true
                                           << "Ce fichier n'est pas un dictionnaire protégé";
    }
    void storeFailures()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QFETCH(QString, messageStart);
        QTemporaryDir dir;
        const QString path = dir.filePath("bd2pass4.db");
        if (exists) {
            // The file object lives in this block only, so its content is flushed and closed
            // before the store opens the path.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        WordStore store(StoreConfig{path, StoreConfig::configuredPassword()});
        try {
            store.open();
            QFAIL("the store opened");
        } catch (const StoreError &error) {
            QVERIFY2(error.message().startsWith(messageStart), qPrintable(error.message()));
            // The message may be shown to a user, so the password must not appear in it whatever
            // the failure was.
            QVERIFY(!error.message().contains(StoreConfig::configuredPassword()));
        }
        QVERIFY(!store.isOpen());
    }

    void wrongPasswordIsRefusedAndNeverShown()
    {
        // The password is a text that would not occur in a message by chance, so finding it there
        // could only mean that it was quoted.
        WordStore store(StoreConfig{m_fixture->path(), "ZZZZZZZZZZZZ"});
        try {
            store.open();
            QFAIL("the store opened with a wrong password");
        } catch (const StoreError &error) {
            QVERIFY(error.message().startsWith("Le dictionnaire refuse le mot de passe"));
            QVERIFY(!error.message().contains("ZZZZZZZZZZZZ"));
        }
    }

    void searchesNeverWriteTheStore()
    {
        QFile f(m_fixture->path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The digest of the whole file is compared, so a write anywhere in it would show, also one
        // that keeps the size.
        const QByteArray before = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        f.close();
        answer(m_fixture->config(), "Select mots FROM tab5 WHERE mots like '%'");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256), before);
    }

    // The builder puts a new store in place by renaming it over the old one. Searches that run
    // meanwhile read the old store or the new one, each whole, and never fail.
    void storeReplacedByRenameWhileSearching()
    {
        // The two stores have no word in common and differ in both tables queried, so an answer
        // mixed from the two equals neither list.
        const FixtureStore first({"AI", "CHIEN", "NICHE"});
        const FixtureStore second({"BA", "LA", "ARBRE", "BARRE", "ABRES"});
        const QString query2 = QStringLiteral("Select mots FROM tab2 WHERE mots like '%'");
        const QString query5 = QStringLiteral("Select mots FROM tab5 WHERE mots like '%'");
        const QStringList firstWords = answer(first.config(), query2) + answer(first.config(), query5);
        const QStringList secondWords = answer(second.config(), query2) + answer(second.config(), query5);
        QCOMPARE(firstWords, QStringList({"AI", "CHIEN", "NICHE"}));
        QCOMPARE(secondWords, QStringList({"BA", "LA", "ARBRE", "BARRE", "ABRES"}));

        QTemporaryDir dir;
        // The sources are copied into the folder of the target, because hard links and renames
        // work only within one file system.
        const QByteArray sources[2] = {QFile::encodeName(dir.filePath("first.db")), QFile::encodeName(dir.filePath("second.db"))};
        const QByteArray staged = QFile::encodeName(dir.filePath("staged.db"));
        const QString target = dir.filePath(StoreConfig::fileName());
        QVERIFY(QFile::copy(first.path(), QFile::decodeName(sources[0])));
        QVERIFY(QFile::copy(second.path(), QFile::decodeName(sources[1])));
        // The target exists before the threads start, so no search can fail merely because it came
        // first.
        QVERIFY(QFile::copy(first.path(), target));
        const QByteArray nativeTarget = QFile::encodeName(target);
        const StoreConfig config{target, StoreConfig::configuredPassword()};

        std::atomic<bool> stop{false};
        std::atomic<int> replacements{0};
        std::thread replacer([&] {
            for (int i = 0; !stop; ++i) {
                // The link gives the next store a second name without copying it, and the rename
                // puts that name over the target in one step. The target is thus at no moment
                // missing or half written, and the same two files take turns under it.
                if (::link(sources[i % 2].constData(), staged.constData()) == 0 && std::rename(staged.constData(), nativeTarget.constData()) == 0)
                    ++replacements;
            }
        });
        struct Seen { int first = 0, second = 0; QStringList faults; };
        // Sized before the threads start: each keeps a pointer to its own element, which must not
        // move. With one element per thread the counts need no lock.
        std::vector<Seen> seen(4);
        std::vector<std::thread> searchers;
        for (Seen &mine : seen) {
            searchers.emplace_back([&, mine = &mine] {
                QElapsedTimer timer;
                timer.start();
                while (timer.elapsed() < 1500) {
                    try {
                        // Opened anew for each round, so that a replacement can fall before,
                        // during or after the opening.
                        WordStore store(config);
                        store.open();
                        QStringList words;
                        // Both queries go to the same opened store. If it changed files between
                        // them, the words would match neither complete list and be noted as a
                        // fault.
                        for (const QString &query : {query2, query5}) {
                            WordStore::Answer a = store.query(query);
                            QString word;
                            while (a.next(word))
                                words.append(word);
                        }
                        if (words == firstWords)
                            ++mine->first;
                        else if (words == secondWords)
                            ++mine->second;
                        else
                            mine->faults.append(words.join(' '));
                    } catch (const StoreError &error) {
                        // Noted instead of thrown on: an exception that leaves a thread's function
                        // ends the whole process.
                        mine->faults.append(error.message());
                    }
                }
            });
        }
        // The searchers are awaited first, so replacements go on for as long as they search; only
        // then is the replacer told to stop. After the joins the results can be read without a
        // lock.
        for (std::thread &searcher : searchers)
            searcher.join();
        stop = true;
        replacer.join();

        int firstCount = 0, secondCount = 0;
        for (const Seen &mine : seen) {
            QVERIFY2(mine.faults.isEmpty(), qPrintable(QString::number(mine.faults.size()) + " faults, first: " + mine.faults.value(0)));
            firstCount += mine.first;
            secondCount += mine.second;
        }
        qInfo("%d searches on the first store, %d on the second, %d replacements", firstCount, secondCount, int(replacements));
        // Both stores must have been met, or the run would prove nothing about a replacement.
        QVERIFY(firstCount > 0 && secondCount > 0);
    }

    // A batch holds its store open, and the process holds the last store it opened for the
    // next search: a file renamed over it, written anew in place, deleted and written again, or
    // put in place with a new folder, is read again at the next search; so is the file a link
    // on the path leads to once the link is switched.
    void aHeldStoreReadsAChangedFileAgain_data()
    {
        QTest::addColumn<bool>("byBatch");
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("held by a batch") << true << false;
        QTest::newRow("held by the process") << false << false;
        QTest::newRow("held by a batch, through a link") << true << true;
        QTest::newRow("held by the process, through a link") << false << true;
    }
    void aHeldStoreReadsAChangedFileAgain()
    {
        QFETCH(bool, byBatch);
        QFETCH(bool, throughLink);
        const FixtureStore first({"AI", "CHIEN", "NICHE"});
        const FixtureStore second({"BA", "LA", "ARBRE"});
        QTemporaryDir dir;
        const QString folder = dir.filePath("dico");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(folder, dir.filePath("lien")));
        // Both forms name the same file; only the second of them passes through the symbolic link.
        const QString target = (throughLink ? dir.filePath("lien") : folder) + "/" + StoreConfig::fileName();
        QVERIFY(QFile::copy(first.path(), target));
        StoreConfig config{target, StoreConfig::configuredPassword()};
        // With an object in the configuration the store is held there; left empty, the row relies
        // on what the process itself holds.
        if (byBatch)
            config.held = std::make_shared<HeldStore>();
        const QString query = QStringLiteral("Select mots FROM tab2 WHERE mots like '%'");
        const QStringList firstWords{"AI"};
        const QStringList secondWords{"BA", "LA"};
        QCOMPARE(answer(config, query), firstWords);
        // Asked again without a change, so that a store is already held when the first replacement
        // comes.
        QCOMPARE(answer(config, query), firstWords);

        const QString staged = dir.filePath("staged.db");
        // The copy is made aside and renamed, so the path goes over to another inode in one step.
        QVERIFY(QFile::copy(second.path(), staged));
        QVERIFY(renamed(staged, target));
        QCOMPARE(answer(config, query), secondWords);

        // The same inode, rewritten with the first store's bytes.
        QFile source(first.path());
        QVERIFY(source.open(QIODevice::ReadOnly));
        writeFile(target, source.readAll());
        QCOMPARE(answer(config, query), firstWords);

        // This time the name disappears for a moment and comes back with a new file, which has to
        // be opened afresh.
        QVERIFY(QFile::remove(target));
        QVERIFY(QFile::copy(second.path(), target));
        QCOMPARE(answer(config, query), secondWords);

        // Another folder, holding the first store, renamed in place of the store's folder.
        QVERIFY(QDir().mkpath(dir.filePath("nouveau")));
        QVERIFY(QFile::copy(first.path(), dir.filePath("nouveau/") + StoreConfig::fileName()));
        // The old folder is moved away first, since a rename cannot replace a folder that is not
        // empty.
        QVERIFY(renamed(folder, dir.filePath("ancien")));
        QVERIFY(renamed(dir.filePath("nouveau"), folder));
        QCOMPARE(answer(config, query), firstWords);

        if (throughLink) {
            // The link points to the folder of the second fixture, so the path finds a store there
            // because that file bears the usual name. The folder used so far is not touched.
            QVERIFY(QFile::link(QFileInfo(second.path()).absolutePath(), dir.filePath("lien2")));
            QVERIFY(renamed(dir.filePath("lien2"), dir.filePath("lien")));
            QCOMPARE(answer(config, query), secondWords);
        }
    }

    // The file is looked at before each search: any change to it, or to the folders that lead
    // to it, is seen by the look right after the change, and a look after a change that left
    // the path naming the same file still sees the next one.
    void storeFileSeesAChangeAtTheNextLook_data()
    {
        QTest::addColumn<Change>("kind");
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<bool>("stillSame");
        // The last column tells whether the path still names the same untouched file after the
        // change; a touch counts as a change although the bytes stay.
        QTest::newRow("written in place") << Change::WrittenInPlace << false << false;
        QTest::newRow("touched") << Change::Touched << false << false;
        QTest::newRow("truncated") << Change::Truncated << false << false;
        QTest::newRow("another file renamed over it") << Change::RenamedOver << false << false;
        QTest::newRow("deleted") << Change::Deleted << false << false;
        QTest::newRow("deleted then written again") << Change::DeletedThenRecreated << false << false;
        QTest::newRow("written through a hard link") << Change::WrittenThroughHardLink << false << false;
        QTest::newRow("its folder renamed") << Change::FolderRenamed << false << false;
        QTest::newRow("its folder replaced") << Change::FolderReplaced << false << false;
        QTest::newRow("the folder above replaced") << Change::OuterFolderReplaced << false << false;
        QTest::newRow("through a link, written in place") << Change::WrittenInPlace << true << false;
        QTest::newRow("through a link, its folder replaced") << Change::FolderReplaced << true << false;
        QTest::newRow("through a link switched to another file") << Change::LinkSwitched << true << false;
        QTest::newRow("other entries of its folders changed") << Change::OtherEntriesChanged << false << true;
        QTest::newRow("opened for writing, left untouched") << Change::OpenedForWritingUntouched << false << true;
        QTest::newRow("its folder replaced by one holding the same file")
            << Change::FolderReplacedByOneHoldingTheSameFile << false << true;
    }
    void storeFileSeesAChangeAtTheNextLook()
    {
        QFETCH(Change, kind);
        QFETCH(bool, throughLink);
        QFETCH(bool, stillSame);
        QTemporaryDir dir;
        // The temporary folder may itself be reached through a link. Its resolved name makes sure
        // that the only link on the path is the one laid out on purpose, which the check of the
        // watch below depends on.
        const QString root = QFileInfo(dir.path()).canonicalFilePath();
        const QString path = layOut(root, throughLink);
        QVERIFY(!path.isEmpty());
        const StoreFile file(path, path);
        // A first look before the change shows that the file counts as unchanged, so that a later
        // "no" comes from the change.
        QVERIFY(file.unchangedAtPath());
        // A path through a link could be switched unseen: it is compared at each look.
        QCOMPARE(file.watchedAtPath(), !throughLink);
        QVERIFY(file.unchangedAtPath());

        change(kind, root, path);
        // Asked twice, since the first look may use up the notice of the change: a file once found
        // changed must stay so, and one found the same must stay the same.
        QCOMPARE(file.unchangedAtPath(), stillSame);
        QCOMPARE(file.unchangedAtPath(), stillSame);
        if (stillSame) {
            // Still looked after: another file renamed over it is seen at once.
            writeFile(root + "/staged", "c");
            QVERIFY(renamed(root + "/staged", path));
            QVERIFY(!file.unchangedAtPath());
        }
    }

    // A file system mounted over a folder of the path hides the file: no file or folder on the
    // path changed, and yet the next look sees it.
    void aFileSystemMountedOverItsFolderIsSeen()
    {
        QTemporaryDir dir;
        // Resolved for the same reason as above: the child requires the path to be watched, and a
        // path through a link is not.
        const QString root = QFileInfo(dir.path()).canonicalFilePath();
        const QString path = layOut(root, false);
        QVERIFY(!path.isEmpty());
        const QByteArray folder = QFile::encodeName(root + "/outer");
        // The mount is made in a mount namespace of a child process's own: no other process
        // sees it, and it goes with the child.
        constexpr int CannotMount = 77;
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // The child reports by its exit status alone: 77 when it may not mount, 2 when the file
        // was not watched and unchanged to begin with, 1 when the mount went unseen and 0 when it
        // was seen. It leaves by _exit, which runs no destructors, so the temporary folder is left
        // for the parent to remove.
        if (child == 0) {
            int status = CannotMount;
            // A new namespace can still share mount events with the one it was copied from.
            // Marking the whole tree private, from the root down, keeps the mount below from
            // spreading to it.
            if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) {
                // Made in the child, after the namespace is set up, so that the file is looked at
                // from where the mount will happen.
                const StoreFile file(path, path);
                status = file.unchangedAtPath() && file.watchedAtPath() ? 0 : 2;
                if (status == 0)
                    status = ::mount("orlavi-test", folder.constData(), "tmpfs", 0, nullptr) != 0 ? CannotMount
                                                                                                  : file.unchangedAtPath() ? 1 : 0;
            }
            ::_exit(status);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // A child ended by a signal has no exit status to read, so this is checked first.
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == CannotMount)
            QSKIP("this process may not mount a file system");
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    // While nothing happens the watch answers alone. A write to the file is a change whatever
    // the full comparison says (a file written at the same size within the clock's tick keeps
    // its size and times); after other notices, the comparison decides.
    void aWriteIsAChangeWhateverTheComparisonSays_data()
    {
        // The second column tells whether the content was written, which a truncation also does; a
        // touch or a mere opening does not.
        QTest::addColumn<Change>("kind");
        QTest::addColumn<bool>("written");
        QTest::newRow("written in place") << Change::WrittenInPlace << true;
        QTest::newRow("written through a hard link") << Change::WrittenThroughHardLink << true;
        QTest::newRow("truncated") << Change::Truncated << true;
        QTest::newRow("touched") << Change::Touched << false;
        QTest::newRow("opened for writing, left untouched") << Change::OpenedForWritingUntouched << false;
        QTest::newRow("other entries of its folders changed") << Change::OtherEntriesChanged << false;
    }
    void aWriteIsAChangeWhateverTheComparisonSays()
    {
        QFETCH(Change, kind);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString root = QFileInfo(dir.path()).canonicalFilePath();
        const QString path = layOut(root, false);
        QVERIFY(!path.isEmpty());
        // The watch is used directly here, without the store file around it, so that the test
        // supplies the comparison itself.
        PathWatch watch(QFile::encodeName(path));
        int comparisons = 0;
        // Answers "same" whatever happened and counts its calls. A "changed" from the watch can
        // then only be its own finding, and the count shows whether it asked at all.
        const auto same = [&] {
            ++comparisons;
            return true;
        };
        QVERIFY(watch.unchanged(same));
        QVERIFY(watch.unchanged(same));
        // With nothing happening the watch must settle the question without the full comparison.
        QCOMPARE(comparisons, 0);

        change(kind, root, path);
        // The second look finds no new notice and still has to say "changed": a write once seen is
        // remembered.
        QCOMPARE(watch.unchanged(same), !written);
        QCOMPARE(watch.unchanged(same), !written);
        QCOMPARE(watch.written(), written);
        if (written)
            QCOMPARE(comparisons, 0);
        // The file names, unchanged, the path that holds it at the same place of the layout.
        if (kind == Change::OtherEntriesChanged)
            QCOMPARE(comparisons, 0);
    }

    // Rows in small letters, with an accent, or of another length than their table's are
    // found from memory as the engine finds them, whatever the index files them under.
    void rowsOutsideTheIndexAreAnsweredFromMemoryToo_data()
    {
        QTest::addColumn<QString>("query");
        // Five clauses in the table of five letters; among its rows are CHI and HIC, too short for
        // it, and CHIENS, too long, which contains the five letters all the same.
        QTest::newRow("anagram") << "Select mots FROM tab5 WHERE mots like '%C%' and mots like '%H%' and mots like '%I%' "
                                    "and mots like '%E%' and mots like '%N%'";
        QTest::newRow("equality") << "Select * FROM tab5 WHERE mots = 'CHIEN'";
        QTest::newRow("equality with an accent") << "Select * FROM tab5 WHERE mots = 'chièn'";
        // One letter is left free, so words of five letters that contain these four are wanted.
        QTest::newRow("n+1 of CHIE") << "Select mots FROM tab5 WHERE mots like '%C%' and mots like '%H%' and mots like '%I%' "
                                        "and mots like '%E%'";
        // Five places filled from the letters of CHIENS, with C and E used once at most.
        QTest::newRow("draw") << "Select mots FROM tab5 WHERE mots like '[CHIENS][CHIENS][CHIENS][CHIENS][CHIENS]'"
                                 " and not(mots like '%C%C%') and not(mots like '%E%E%')";
        QTest::newRow("three letters") << "Select mots FROM tab5 WHERE mots like '%I%' and mots like '%H%' and not(mots like '%E%')";
    }
    void rowsOutsideTheIndexAreAnsweredFromMemoryToo()
    {
        QFETCH(QString, query);
        // Static, because the method runs once for each data row: the store is written in the
        // first run and used again in the others. The folder is declared first, as the store's
        // path lies in it.
        static QTemporaryDir dir;
        static const StoreConfig store = writeRawStore(dir.filePath("lignes.db"), {{5, {"NICHE", "chien", "CHI", "Chièn", "CHIENS", "ChInE", "HIC", "CHIEN"}}});
        // The expectation is not written out: the same query goes to the same file through the
        // engine, and the answers must agree in words and order.
        const QStringList expected = answer(answeredByEngine(store), query);
        QCOMPARE(answer(store, query), expected);
    }

    void builderRefusesAnEmptyListAndLeavesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("bd2pass4.db");
        // One line for each reason to refuse: "a" is too short, "X1" and "-" hold other characters
        // than letters, and the last has ten letters, one more than the longest allowed.
        const StoreBuilder::WordList list = StoreBuilder::readWordList("a\nX1\n-\nabcdefghij\n");
        QCOMPARE(list.report.totalKept(), 0);
        QCOMPARE(list.report.tooShort, 1);
        QCOMPARE(list.report.otherCharacters, 2);
        QCOMPARE(list.report.tooLong, 1);
        QVERIFY_THROWS_EXCEPTION(StoreBuilder::BuildError, StoreBuilder::writeStore(list, path, StoreConfig::configuredPassword()));
        // Hidden files are listed too, so a half-made store under a temporary name would be found.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    void builderNormalisesAndKeepsFirstOrder()
    {
        // Words are folded before they are compared and measured: the second line is the first one
        // again and counts as a duplicate, and the ligature makes six letters of "œuvre". Within a
        // length the order is that of the list, so CA stays before AA.
        const StoreBuilder::WordList list = StoreBuilder::readWordList("été\nÉTÉ\nœuvre\nça\nzèbre\naa\n");
        QCOMPARE(list.words(3), QStringList({"ETE"}));
        QCOMPARE(list.words(5), QStringList({"ZEBRE"}));
        QCOMPARE(list.words(6), QStringList({"OEUVRE"}));
        QCOMPARE(list.words(2), QStringList({"CA", "AA"}));
        QCOMPARE(list.report.duplicates, 1);
    }

    void builderReadsLatin1ButNeverGarbles()
    {
        // The byte e9 is an accented e in Latin-1, but followed by a line end or a t it cannot be
        // UTF-8, so the reader falls back to Latin-1.
        const StoreBuilder::WordList latin1 = StoreBuilder::readWordList("caf\xe9\n\xe9t\xe9\n");
        QCOMPARE(latin1.encodingRead, StoreBuilder::Encoding::Latin1);
        QCOMPARE(latin1.words(4), QStringList({"CAFE"}));
        QCOMPARE(latin1.words(3), QStringList({"ETE"}));
        // With the encoding named by the caller there is no falling back: the same byte is now an
        // error.
        QVERIFY_THROWS_EXCEPTION(StoreBuilder::BuildError, StoreBuilder::readWordList("caf\xe9\n", StoreBuilder::Encoding::Utf8));
        // Bytes that are neither UTF-8 nor plausible Latin-1 are refused.
        QVERIFY_THROWS_EXCEPTION(StoreBuilder::BuildError, StoreBuilder::readWordList("caf\x85\n"));
        // Forced Latin-1 reads UTF-8 bytes as two characters each, which the normaliser refuses.
        const StoreBuilder::WordList forced = StoreBuilder::readWordList("\xc3\xa9t\xc3\xa9\n", StoreBuilder::Encoding::Latin1);
        QCOMPARE(forced.report.otherCharacters, 1);
    }
};

QTEST_GUILESS_MAIN(TestWordStore)
#include "test_word_store.moc"
