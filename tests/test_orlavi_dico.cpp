/*
 * Runs the dictionary builder orlavi-dico as a separate process and judges it by its exit status,
 * its two output streams and what it leaves on disk. Typically a test writes a word list in a
 * temporary folder, starts the program through dico() or a shell, then reads the store back with
 * --stats and compares the output with statsText(). Where nothing may change, nodeState() and
 * entries() are taken after the set-up and again after the run. Exit status 1 means that the work
 * was refused or failed, 2 that the command line was wrong. The long-list test calls StoreBuilder
 * directly instead.
 */
#include "tests/support/FixtureStore.h"
#include "tests/support/ProgramRun.h"
#include "dictionary/WordLengths.h"
#include "tools/StoreBuilder.h"
#include "Version.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>
#include <array>
#include <csignal>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

using Run = ProgramRun;

// The environment is a parameter so that a test can point XDG_DATA_HOME or the password variable
// elsewhere for one run without changing the test process itself.
Run dico(const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    return runProgram(buildProgram("orlavi-dico"), arguments, {}, environment);
}

QString writeList(const QTemporaryDir &dir, const QByteArray &bytes)
{
    // The name is fixed, so a second call in the same folder replaces the first list and returns
    // the same path. The file is closed when f goes out of scope, which puts the bytes on disk
    // before the caller starts the program.
    const QString path = dir.filePath("liste.txt");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// What --stats prints for a store with these counts (by length; a length not given has none).
QString statsText(const QString &path, const QMap<int, int> &counts)
{
    // The text is compared whole, so a length without words still needs its line: counts.value()
    // gives 0 for a missing key, and that 0 is printed.
    QString text = QStringLiteral("Dictionnaire : %1\nMots :\n").arg(path);
    int total = 0;
    for (int length : WordLengths::all()) {
        text += QStringLiteral("  %1 lettres : %2\n").arg(length).arg(counts.value(length));
        total += counts.value(length);
    }
    return text + QStringLiteral("  en tout : %1\n").arg(total);
}

// What stands at a path, without following a link: its kind, its node and, for a regular
// file, a checksum of its bytes; for a link, where it points.
QString nodeState(const QString &path)
{
    // lstat() describes a link itself where stat() would describe its target. A failed call counts
    // as absent, which lets callers compare a path that does not exist before and after a run.
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("absent");
    // The mode, in octal, holds both the kind of node and its permissions. The inode number
    // reveals a file that was replaced by another with the same bytes, which a checksum alone
    // would miss.
    QString state = QStringLiteral("mode %1 inode %2 device %3").arg(info.st_mode, 0, 8).arg(info.st_ino).arg(info.st_rdev);
    if (S_ISLNK(info.st_mode))
        state += QStringLiteral(" -> ") + QFile::symLinkTarget(path);
    // Regular files alone are opened: opening a FIFO for reading would block until a writer came.
    if (S_ISREG(info.st_mode)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            state += QStringLiteral(" sha256 ") + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
    }
    return state;
}

// The names in a folder, hidden ones included.
QStringList entries(const QString &folder)
{
    // QDir::System is needed for FIFOs, device nodes and dangling links, which Qt otherwise leaves
    // out of the list. Sorting by name makes two lists comparable with a plain equality.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A list of `count` distinct words of six letters, long enough to write for a moment.
QByteArray manyWords(int count)
{
    // Each word is its number written in base 26 with the letters a to z: 0 gives aaaaaa, 1 gives
    // aaaaab and 27 gives aaaabb. Words stay distinct up to 26^6, about 308 million, and come out
    // in alphabetical order. With its line break a word takes 7 bytes, which readsALongListAsOne()
    // relies on.
    QByteArray bytes;
    bytes.reserve(qsizetype(count) * 7);
    for (int n = 0; n < count; ++n) {
        char word[7] = {};
        // Digits are filled from the right, the least significant first, and positions left over
        // become 'a'.
        for (int i = 5, rest = n; i >= 0; --i, rest /= 26)
            word[i] = char('a' + rest % 26);
        word[6] = '\n';
        bytes.append(word, 7);
    }
    return bytes;
}

// Starts a build and waits until its temporary store stands beside the target.
bool startBuildAndWaitForTemporary(QProcess &process, const QString &list, const QString &target)
{
    process.start(buildProgram("orlavi-dico"), {list, target});
    // The process number is part of the temporary name, so it can be asked for only once the
    // process has started.
    if (!process.waitForStarted(10000))
        return false;
    const QString temporary = target + QStringLiteral(".partiel-%1").arg(process.processId());
    QElapsedTimer timer;
    timer.start();
    // The result is false if the build ends before the file is seen or if a minute passes. Callers
    // therefore need a list long enough for the build to be still at work when they send their
    // signal.
    while (!QFile::exists(temporary)) {
        if (process.state() != QProcess::Running || timer.elapsed() > 60000)
            return false;
        QThread::msleep(1);
    }
    return true;
}

QStringList temporariesOf(const QString &folder)
{
    // The filter looks for the text anywhere in the name, so a companion file that adds a suffix
    // to the temporary name is reported too.
    return entries(folder).filter(QStringLiteral(".partiel-"));
}

} // namespace

class TestOrlaviDico : public QObject
{
    Q_OBJECT
private slots:
    void reportsWhatItRead()
    {
        QTemporaryDir dir;
        // Latin-1: "été", "café" twice (once in capitals), a long word, a hyphenated one, one letter.
        // A line of 5,000 bytes, too long to hold a word, skipped but counted.
        const QByteArray bytes = "\xe9t\xe9\ncaf\xe9\nCAF\xc9\nanticonstitution\nporte-cl\xe9\na\n\n" + QByteArray(5000, 'z') + "\nmaison\n";
        // A lone 0xE9 followed by t is not valid UTF-8, so the list has to be read as Latin-1.
        const QString list = writeList(dir, bytes);
        const QString store = dir.filePath("mon-dico.db");
        const Run run = dico({list, store});
        QCOMPARE(run.status, 0);
        // The nine lines are été, the two spellings of café, the long word, the hyphenated one, a,
        // the blank line, the 5,000 bytes and maison. ETE, CAFE and MAISON are kept, which gives
        // the total of three below.
        QVERIFY2(run.out.contains(QString("Liste lue en Latin-1 : %1 octets, 9 lignes\n").arg(bytes.size())), qPrintable(run.out));
        QVERIFY(run.out.contains(", 1 de plus de 1024 octets (passées sans être lues)\n"));
        QVERIFY(run.out.contains("  3 lettres : 1\n"));
        QVERIFY(run.out.contains("  4 lettres : 1\n"));
        QVERIFY(run.out.contains("  6 lettres : 1\n"));
        QVERIFY(run.out.contains("  en tout : 3\n"));
        QVERIFY(run.out.contains("1 trop courtes (moins de 2 lettres), 1 trop longues (plus de 9 lettres), 1 avec d'autres caractères"));
        QVERIFY(run.out.contains("Doublons : 1\n"));

        // The store is read back by another program. The letters efac find CAFE without its
        // accent, and the single anagram shows that the second spelling was not stored again.
        QProcess mots;
        mots.start(buildProgram("orlavi-mots"), {"--dico", store, "anagrammes", "efac"});
        QVERIFY(mots.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(mots.readAllStandardOutput()), QString("EFAC =\n\nCAFE\n1 anagramme\n"));
    }

    void refusesAndLeavesNothing_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("writableTarget");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty list") << QByteArray("") << true << "aucun mot de 2 à 9 lettres";
        // Three reasons to drop a line meet here: too short, digits, and a hyphen. With nothing
        // left, the outcome is the same as for an empty list.
        QTest::newRow("no word kept") << QByteArray("a\n1234\nporte-clé\n") << true << "aucun mot de 2 à 9 lettres";
        // 0x85 alone is a continuation byte, invalid in UTF-8, and in Latin-1 it is a control
        // character and no letter, so neither reading is accepted.
        QTest::newRow("neither UTF-8 nor Latin-1") << QByteArray("caf\x85\n") << true << "ni en UTF-8 valide ni en Latin-1";
        QTest::newRow("target folder missing") << QByteArray("maison\n") << false << "Impossible de créer le dictionnaire";
    }
    void refusesAndLeavesNothing()
    {
        QFETCH(QByteArray, list);
        QFETCH(bool, writableTarget);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString listPath = writeList(dir, list);
        // The store goes to a folder of its own, so that after the run this folder can be expected
        // empty, temporary files included, while the list stays outside. The folder absent is
        // never made, which makes creation fail.
        const QString target = writableTarget ? dir.filePath("out/bd2pass4.db") : dir.filePath("absent/bd2pass4.db");
        if (writableTarget)
            QDir(dir.path()).mkdir("out");
        const Run run = dico({listPath, target});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        if (writableTarget)
            QCOMPARE(QDir(dir.filePath("out")).entryList(QDir::Files | QDir::Hidden), QStringList{});
        QVERIFY(!QFile::exists(target));
    }

    // Whatever stands at the output is left exactly as it was unless it is a dictionary that may
    // be replaced: no link followed, no device or folder replaced, the list never written over.
    void refusesWhatMustNotBeReplaced_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        QTest::newRow("device") << "device" << "est un périphérique, pas un fichier ordinaire";
        QTest::newRow("fifo") << "fifo" << "est un tube nommé (FIFO), pas un fichier ordinaire";
        QTest::newRow("folder") << "folder" << "est un dossier, pas un fichier ordinaire";
        // The expected text stops at the bracket because the path that follows changes from run to
        // run.
        QTest::newRow("link to a dictionary") << "link" << "est un lien symbolique (vers ";
        QTest::newRow("dangling link") << "dangling" << "est un lien symbolique (vers ";
        QTest::newRow("read-only dictionary") << "read-only" << "est en lecture seule";
        QTest::newRow("foreign file") << "foreign" << "n'est pas un dictionnaire d'Orlavi : il n'a pas été remplacé";
        // An empty file holds nothing to lose but is no dictionary either, so it too needs
        // --remplacer.
        QTest::newRow("empty file") << "empty" << "Ajoutez --remplacer pour l'écraser";
        QTest::newRow("the list itself") << "list" << "est la liste de mots elle-même";
        QTest::newRow("the list, other spelling") << "list-spelling" << "est la liste de mots elle-même";
        QTest::newRow("hard link to the list") << "list-hardlink" << "est la liste de mots elle-même";
        // This link is reported as the list, not as a symbolic link like the two above: the more
        // telling message has to win.
        QTest::newRow("link to the list") << "list-symlink" << "est la liste de mots elle-même";
    }
    void refusesWhatMustNotBeReplaced()
    {
        QFETCH(QString, what);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString list = writeList(dir, "chien\nniche\n");
        const FixtureStore dictionary({"MAISON"});
        const QString target = dir.filePath("sortie.db");
        // The POSIX calls below take the name as bytes in the file system's encoding, not as a
        // QString.
        const QByteArray native = QFile::encodeName(target);
        if (what == "device") {
            // Never /dev/null itself: a node of the same kind made in the temporary folder.
            if (::geteuid() != 0)
                QSKIP("making a device node needs root");
            QCOMPARE(::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        } else if (what == "fifo") {
            QCOMPARE(::mkfifo(native.constData(), 0644), 0);
        } else if (what == "folder") {
            QVERIFY(QDir(dir.path()).mkdir("sortie.db"));
        } else if (what == "link") {
            QVERIFY(QFile::link(dictionary.path(), target));
        } else if (what == "dangling") {
            QVERIFY(QFile::link(dir.filePath("nulle-part.db"), target));
        } else if (what == "read-only") {
            QVERIFY(QFile::copy(dictionary.path(), target));
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else if (what == "foreign") {
            // writeList() knows a single file name, so the notes are written under it and moved to
            // the target, after which the list has to be written again.
            writeList(dir, "mes notes\n");
            QVERIFY(QFile::rename(dir.filePath("liste.txt"), target));
            writeList(dir, "chien\nniche\n");
        } else if (what == "empty") {
            QFile empty(target);
            QVERIFY(empty.open(QIODevice::WriteOnly));
        }
        // Most cases write to the target prepared above. The next two name the list itself, once
        // through a detour of . and .. that leads to the same file, so comparing the two path
        // strings would not be enough. The last two make the target a second name for the list, by
        // hard link or symbolic link.
        QString output = target;
        if (what == "list")
            output = list;
        else if (what == "list-spelling")
            output = dir.path() + "/./../" + QFileInfo(dir.path()).fileName() + "/liste.txt";
        else if (what == "list-hardlink")
            QCOMPARE(::link(QFile::encodeName(list).constData(), native.constData()), 0);
        else if (what == "list-symlink")
            QVERIFY(QFile::link(list, target));

        // These states are taken once the set-up is finished, so that a later difference can come
        // only from the run. When the output is the list itself, the target does not exist and
        // must still be absent afterwards.
        const QString listBefore = nodeState(list);
        const QString targetBefore = nodeState(target);
        const QString dictionaryBefore = nodeState(dictionary.path());
        const QStringList entriesBefore = entries(dir.path());
        const Run run = dico({list, output});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // The refusal comes before any progress report, so standard output stays empty.
        QVERIFY(run.out.isEmpty());
        QCOMPARE(nodeState(list), listBefore);
        QCOMPARE(nodeState(target), targetBefore);
        QCOMPARE(nodeState(dictionary.path()), dictionaryBefore);
        // The same names must stand in the folder, so a temporary store left behind would be
        // noticed even with every compared file intact.
        QCOMPARE(entries(dir.path()), entriesBefore);
    }

    // An existing dictionary is replaced as a matter of course; any other file only when asked.
    void replacesADictionaryOrWhenAsked()
    {
        QTemporaryDir dir;
        const QString list = writeList(dir, "chien\nniche\nmaison\n");
        const QString target = dir.filePath("bd2pass4.db");
        // The unnamed FixtureStore lives until the end of the full statement, long enough for its
        // file to be copied.
        QVERIFY(QFile::copy(FixtureStore({"AI"}).path(), target));
        Run run = dico({list, target});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        // CHIEN and NICHE have five letters, MAISON six. AI from the old store must be gone: its
        // length is expected to count 0, so the words are replaced and not merged.
        QCOMPARE(dico({"--stats", target}).out, statsText(target, {{5, 2}, {6, 1}}));

        QFile foreign(target);
        QVERIFY(foreign.open(QIODevice::WriteOnly | QIODevice::Truncate));
        foreign.write("des notes à garder\n");
        // Closing writes out the buffered text; otherwise the program could still see an empty
        // file.
        foreign.close();
        // The same path held a dictionary a moment ago and was replaced without a flag. Now that
        // it holds notes, the content decides and the run is refused.
        QCOMPARE(dico({list, target}).status, 1);
        run = dico({"--remplacer", list, target});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.startsWith("Dictionnaire écrit : "));
        QCOMPARE(dico({"--stats", target}).out, statsText(target, {{5, 2}, {6, 1}}));
        // --remplacer replaces a file, never what is not one.
        QVERIFY(QFile::remove(target));
        // The link leads to the list being read, so writing through it would destroy the source.
        // --remplacer does not lift this refusal, and the link must still point to the list.
        QVERIFY(QFile::link(list, target));
        QCOMPARE(dico({"--remplacer", list, target}).status, 1);
        QCOMPARE(QFile::symLinkTarget(target), list);
    }

    // Interrupted, the build removes its temporary store and its journal and ends as the signal
    // asks; the dictionary it was to replace is untouched.
    void interruptedBuildLeavesNoDebris_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
    }
    void interruptedBuildLeavesNoDebris()
    {
        QFETCH(int, signal);
        QTemporaryDir dir;
        // A million words, 7 MB, keep the build busy long enough for the signal to arrive while
        // the temporary store exists.
        const QString list = writeList(dir, manyWords(1000000));
        const QString target = dir.filePath("bd2pass4.db");
        QVERIFY(QFile::copy(FixtureStore({"AI", "MAISON"}).path(), target));
        const QString before = nodeState(target);
        QProcess build;
        QVERIFY(startBuildAndWaitForTemporary(build, list, target));
        QCOMPARE(::kill(pid_t(build.processId()), signal), 0);
        QVERIFY(build.waitForFinished(60000));
        // QProcess reports CrashExit when a process is ended by a signal. A handler that cleaned
        // up and then called exit() would give NormalExit, and a shell could not tell that the
        // program was interrupted.
        QCOMPARE(build.exitStatus(), QProcess::CrashExit);
        QCOMPARE(temporariesOf(dir.path()), QStringList{});
        QCOMPARE(nodeState(target), before);
        // The old dictionary must still open and give its two words, AI and MAISON, besides being
        // unchanged on disk.
        QCOMPARE(dico({"--stats", target}).out, statsText(target, {{2, 1}, {6, 1}}));
    }

    // A build killed outright leaves its temporary store; the next build of the same target
    // removes it, and leaves alone the files of a build whose process still runs.
    void killedBuildIsCleanedUpByTheNext()
    {
        QTemporaryDir dir;
        const QString list = writeList(dir, manyWords(1000000));
        const QString target = dir.filePath("bd2pass4.db");
        QVERIFY(QFile::copy(FixtureStore({"AI", "MAISON"}).path(), target));
        const QString before = nodeState(target);
        QProcess build;
        QVERIFY(startBuildAndWaitForTemporary(build, list, target));
        // The name is noted before the kill because QProcess gives 0 as the process number once
        // the process has ended.
        const QString killed = QStringLiteral("bd2pass4.db.partiel-%1").arg(build.processId());
        // kill() sends SIGKILL, which no program can catch, so the build has no chance to clean up
        // after itself.
        build.kill();
        // Waiting also reaps the child. Until then its number stays in use, and the next build
        // could not tell the dead process from a running one.
        QVERIFY(build.waitForFinished(60000));
        QVERIFY(temporariesOf(dir.path()).contains(killed));
        QCOMPARE(nodeState(target), before);

        // This test process is alive: a file named after it belongs to a running build.
        const QString running = QStringLiteral("bd2pass4.db.partiel-%1").arg(QCoreApplication::applicationPid());
        QFile live(dir.filePath(running));
        QVERIFY(live.open(QIODevice::WriteOnly));
        live.close();
        // writeList() puts a one-word list in place of the long one before the program starts, so
        // this build is short. It has to remove the dead build's file, say so, and still produce
        // its own store.
        const Run next = dico({writeList(dir, "chien\n"), target});
        QCOMPARE(next.status, 0);
        QVERIFY2(next.out.contains("Reste d'une construction interrompue retiré : " + killed + "\n"), qPrintable(next.out));
        // Two leftovers with the same pattern stood there; the one named after a live process must
        // be the only survivor.
        QCOMPARE(temporariesOf(dir.path()), QStringList{running});
        QCOMPARE(dico({"--stats", target}).out, statsText(target, {{5, 1}}));
    }

    // The player's own dictionary: built where every program looks first (its folder made), the
    // old one kept when a build fails, removed to fall back on the shipped one.
    void userDictionaryBuiltAndRemoved()
    {
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The per-user folder is moved into the temporary home, which keeps the tests away from
        // the real dictionary of whoever runs them. The folder donnees does not exist yet, so the
        // program has to make the whole path.
        environment.insert("XDG_DATA_HOME", home.filePath("donnees"));
        const QString own = home.filePath("donnees/Orlavi/bd2pass4.db");

        const Run built = dico({"--utilisateur", writeList(home, "chien\nmaison\n")}, environment);
        QCOMPARE(built.status, 0);
        QVERIFY2(built.out.startsWith("Dictionnaire écrit : " + own + "\n"), qPrintable(built.out));
        QVERIFY(built.out.contains("  en tout : 2\n"));
        QVERIFY(built.out.contains("votre dictionnaire personnel"));
        QCOMPARE(dico({"--stats", own}).out, statsText(own, {{5, 1}, {6, 1}}));
        // The shipped dictionary's salt: the key linked into the programs opens it as well.
        const auto salt = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.read(16) : QByteArray();
        };
        // The size is checked first because an unreadable file gives an empty array, and two empty
        // arrays would compare equal.
        QCOMPARE(salt(own).size(), 16);
        QCOMPARE(salt(own), salt(realDictionary().path));

        const QString before = nodeState(own);
        // A list with a single one-letter line yields no word, so the build fails. The personal
        // dictionary must keep the same inode and bytes, not be rebuilt or emptied.
        const Run refused = dico({"--utilisateur", writeList(home, "a\n")}, environment);
        QCOMPARE(refused.status, 1);
        QCOMPARE(nodeState(own), before);

        const Run removed = dico({"--utilisateur", "--retirer"}, environment);
        QCOMPARE(removed.status, 0);
        QVERIFY2(removed.out.contains("Dictionnaire personnel retiré : " + own), qPrintable(removed.out));
        QVERIFY(removed.out.contains("celui livré avec Orlavi, " + realDictionary().path));
        QVERIFY(!QFile::exists(own));
        // Removal takes the file and leaves its folder.
        QVERIFY(QFileInfo::exists(home.filePath("donnees/Orlavi")));
        // With nothing left to remove, the run is still a success with a message, so the command
        // can be repeated.
        const Run again = dico({"--utilisateur", "--retirer"}, environment);
        QCOMPARE(again.status, 0);
        QVERIFY(again.out.startsWith("Aucun dictionnaire personnel à retirer"));

        // These are errors of usage: --retirer needs --utilisateur, --utilisateur needs a list or
        // --retirer, and a removal takes no list.
        QCOMPARE(dico({"--retirer"}, environment).status, 2);
        QCOMPARE(dico({"--utilisateur"}, environment).status, 2);
        QCOMPARE(dico({"--utilisateur", "--retirer", "liste.txt"}, environment).status, 2);
    }

    // Whatever the list, the builder's peak memory stays bounded: a line too long to hold a word
    // is passed over as it is read, a pipe is copied to a file rather than kept, and the words
    // kept are bounded in number.
    void boundedMemoryOnHostileLists_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("message"); // on standard error
        QTest::newRow("one line of 300 MB") << "line" << false << "aucun mot de 2 à 9 lettres";
        QTest::newRow("one line of 300 MB, from a pipe") << "line" << true << "aucun mot de 2 à 9 lettres";
        QTest::newRow("1 GiB of NUL bytes, a sparse file") << "nul" << false << "aucun mot de 2 à 9 lettres";
        // This list fails by its number of words, not by its content: reading must stop at the
        // limit of two million instead of keeping all ten million in memory.
        QTest::newRow("ten million distinct words of nine letters") << "words" << false << "plus de 2000000 mots différents";
    }
    void boundedMemoryOnHostileLists()
    {
        QFETCH(QString, kind);
        QFETCH(bool, pipe);
        QFETCH(QString, message);
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the address sanitizer's shadow memory and quarantine are no part of the builder's own");
#endif
        if (!QFile::exists("/usr/bin/time"))
            QSKIP("/usr/bin/time is needed to measure the peak memory");
        QTemporaryDir dir;
        const QString list = dir.filePath("liste.txt");
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == "nul") {
            // Resizing without writing leaves a hole that reads as zero bytes, so on file systems
            // that support holes the gigabyte takes almost no disk space. It contains no line
            // break and is therefore a single line.
            QVERIFY(file.resize(qint64(1) << 30));
        } else if (kind == "line") {
            const QByteArray chunk(1 << 20, 'a');
            for (int i = 0; i < 300; ++i)
                file.write(chunk);
        } else {
            // The words are sent out in pieces of about 1 MiB, which spares this test from holding
            // the 100 MB list itself.
            QByteArray chunk;
            char word[10] = {'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', '\n'};
            for (int n = 0; n < 10000000; ++n) {
                chunk.append(word, 10);
                // The word counts like an odometer: the last letter goes up by one, and a letter
                // that passes Z returns to A and carries to its left. After AAAAAAAAZ comes
                // AAAAAAABA. The loop ends at the first letter that does not overflow.
                for (int i = 8; i >= 0 && ++word[i] > 'Z'; --i)
                    word[i] = 'A';
                if (chunk.size() >= (1 << 20)) {
                    file.write(chunk);
                    chunk.clear();
                }
            }
            // The last piece is usually below the threshold and has not been written yet.
            file.write(chunk);
        }
        file.close();
        const QString output = dir.filePath("sortie.db");
        QProcess process;
        process.setWorkingDirectory(dir.path());
        // The path given after the script becomes $0, so it needs no quoting inside the script. In
        // the pipe, time stands in front of the builder and not of cat, so it measures the
        // builder's memory alone, and as the last command it also sets the exit status.
        const QString script = pipe ? QStringLiteral("cat liste.txt | /usr/bin/time -v \"$0\" /dev/stdin sortie.db")
                                    : QStringLiteral("/usr/bin/time -v \"$0\" liste.txt sortie.db");
        process.start("/bin/sh", {"-c", script, buildProgram("orlavi-dico")});
        QVERIFY(process.waitForFinished(300000));
        // time -v writes its report to standard error, as the builder does with its message, so
        // both are searched in the same text.
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(err.contains(message), qPrintable(err.left(2000)));
        const qsizetype at = err.indexOf("Maximum resident set size (kbytes): ");
        QVERIFY2(at >= 0, qPrintable(err.left(2000)));
        // 36 is the length of the label, including its final space. The number runs from there to
        // the end of the line.
        const qint64 peakKb = err.mid(at + 36).section('\n', 0, 0).trimmed().toLongLong();
        // The limit of 200 MiB is below both the 300 MiB line and the 1 GiB file, so keeping
        // either in memory would fail. A number that cannot be read gives 0 and fails as well.
        QVERIFY2(peakKb > 0 && peakKb < 200 * 1024, qPrintable(QString("peak %1 kB").arg(peakKb)));
        QVERIFY(!QFile::exists(output));
    }

    // --utilisateur --retirer takes away a dictionary, or a link without its target; anything
    // else standing at the per-user name stays exactly as it is, with a message.
    void removeOnlyADictionary_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message"); // on standard error; empty: removed
        QTest::newRow("a dictionary") << "dictionary" << 0 << "";
        QTest::newRow("a link to a dictionary") << "link" << 0 << "";
        // A link goes even if it leads to a text file, since the text itself is not lost; its
        // state is compared after the run.
        QTest::newRow("a link to a text file") << "link-text" << 0 << "";
        QTest::newRow("a dangling link") << "dangling" << 0 << "";
        QTest::newRow("a text file") << "text" << 1 << "n'est pas un dictionnaire d'Orlavi : rien n'a été retiré";
        QTest::newRow("an empty file") << "empty" << 1 << "n'est pas un dictionnaire d'Orlavi : rien n'a été retiré";
        QTest::newRow("a FIFO") << "fifo" << 1 << "est un tube nommé (FIFO), pas un fichier ordinaire : rien n'a été retiré";
        QTest::newRow("a folder") << "folder" << 1 << "est un dossier, pas un fichier ordinaire : rien n'a été retiré";
        QTest::newRow("a read-only dictionary") << "read-only" << 1 << "est en lecture seule ou ne vous appartient pas : rien n'a été retiré";
    }
    void removeOnlyADictionary()
    {
        QFETCH(QString, what);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", home.path());
        // The folder is made here because most cases put something in it before the program is
        // started.
        QVERIFY(QDir().mkpath(home.filePath("Orlavi")));
        const QString own = home.filePath("Orlavi/bd2pass4.db");
        const QByteArray native = QFile::encodeName(own);
        const FixtureStore dictionary({"MAISON"});
        const QString text = writeList(home, "mes notes\nà garder\n");
        // Each branch puts another kind of node at the per-user name. The dictionary and the notes
        // themselves stay outside, so a removal that followed a link would show up in their
        // states.
        if (what == "dictionary")
            QVERIFY(QFile::copy(dictionary.path(), own));
        else if (what == "link")
            QVERIFY(QFile::link(dictionary.path(), own));
        else if (what == "link-text")
            QVERIFY(QFile::link(text, own));
        else if (what == "dangling")
            QVERIFY(QFile::link(home.filePath("nulle-part.db"), own));
        else if (what == "text")
            QVERIFY(QFile::copy(text, own));
        else if (what == "empty")
            QVERIFY(QFile(own).open(QIODevice::WriteOnly));
        else if (what == "fifo")
            QCOMPARE(::mkfifo(native.constData(), 0644), 0);
        else if (what == "folder")
            QVERIFY(QDir().mkpath(own));
        else if (what == "read-only") {
            QVERIFY(QFile::copy(dictionary.path(), own));
            QVERIFY(QFile::setPermissions(own, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        const QString ownBefore = nodeState(own);
        const QString textBefore = nodeState(text);
        const QString dictionaryBefore = nodeState(dictionary.path());
        const Run run = dico({"--utilisateur", "--retirer"}, environment);
        QCOMPARE(run.status, status);
        // These two must be unchanged whatever the outcome, including when the link leading to one
        // of them was removed.
        QCOMPARE(nodeState(text), textBefore);
        QCOMPARE(nodeState(dictionary.path()), dictionaryBefore);
        if (message.isEmpty()) {
            QVERIFY2(run.out.startsWith("Dictionnaire personnel retiré : " + own + "\n"), qPrintable(run.out + run.err));
            // nodeState() does not follow links, so a dangling link left in place would not pass
            // for absent.
            QCOMPARE(nodeState(own), QStringLiteral("absent"));
        } else {
            QCOMPARE(run.out, QString());
            QVERIFY2(run.err.startsWith("orlavi-dico : " + own + " ") && run.err.contains(message), qPrintable(run.err));
            QCOMPARE(nodeState(own), ownBefore);
        }
    }

    // A name that is not UTF-8 is refused as such: nothing read, nothing written under another name.
    void namesNotInUtf8_data()
    {
        QTest::addColumn<QString>("script"); // "$0" is orlavi-dico, run in a folder that holds liste.txt
        QTest::addColumn<QString>("shown");
        // The shell's printf makes the raw byte from an octal escape, 351 being 0xE9; a QString
        // argument would be encoded and could not carry it. The raw literal needs the delimiter sh
        // because the script contains a bracket followed by a quote, which would end a plain one.
        QTest::newRow("the dictionary") << R"sh("$0" liste.txt "$(printf 'caf\351.db')")sh" << "caf\\xE9.db";
        // The copy with the odd name is removed before the script ends, so the folder can be
        // compared with its earlier state. The status is saved first, since rm would replace it
        // with its own.
        QTest::newRow("the list") << R"sh(name=$(printf 'liste-\351.txt'); cp liste.txt "$name"; "$0" "$name" sortie.db; status=$?; rm "$name"; exit $status)sh"
                                  << "liste-\\xE9.txt";
        // 377 is the byte 0xFF, which never occurs in valid UTF-8. The message must show it as an
        // escape and not as a replacement character.
        QTest::newRow("--stats") << R"sh("$0" --stats "$(printf 'bad\377.db')")sh" << "bad\\xFF.db";
    }
    void namesNotInUtf8()
    {
        QFETCH(QString, script);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        writeList(dir, "chien\nniche\n");
        const QStringList before = entries(dir.path());
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start("/bin/sh", {"-c", script, buildProgram("orlavi-dico")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 2);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(err.startsWith("orlavi-dico : l'argument « " + shown + " » n'est pas du texte UTF-8 valide"), qPrintable(err));
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QCOMPARE(entries(dir.path()), before); // no dictionary under any name
    }

    // A long list is read in pieces of 1 MiB: a character cut by the end of a piece is still one
    // letter, and a Latin-1 byte found late starts the reading over, counting nothing twice.
    void readsALongListAsOne()
    {
        // 1048576 / 7 gives 149796 whole lines, or 1048572 bytes, which leaves 4 bytes in the
        // first piece.
        const int fillers = (1 << 20) / 7; // six letters and a line break each
        QByteArray bytes = manyWords(fillers);
        QCOMPARE(bytes.size(), (1 << 20) - 4);
        // The three a and the byte C3 fill those 4 bytes, so A9 opens the second piece. A decoder
        // that treated each piece separately would see two broken characters instead of é.
        bytes += "aaa\xc3\xa9\n"; // the two bytes of é on either side of the first piece's end
        StoreBuilder::WordList list = StoreBuilder::readWordList(bytes);
        QCOMPARE(list.encodingRead, StoreBuilder::Encoding::Utf8);
        // AAAE proves that the split character was joined and folded to a single E.
        QCOMPARE(list.words(4), QStringList{"AAAE"});
        QCOMPARE(list.report.kept[6], fillers);
        QCOMPARE(list.report.otherCharacters, 0);

        // The lone E9 comes in the second megabyte, after a long stretch of valid UTF-8. The first
        // six-letter words are now listed twice on purpose.
        bytes += manyWords(fillers) + "caf\xe9\n";
        list = StoreBuilder::readWordList(bytes);
        QCOMPARE(list.encodingRead, StoreBuilder::Encoding::Latin1);
        QCOMPARE(list.report.kept[6], fillers);
        // The words count once as kept and once as duplicates. If the abandoned UTF-8 reading had
        // left anything behind, the first copy would already be counted as duplicates and this
        // number would be higher.
        QCOMPARE(list.report.duplicates, fillers);
        // In Latin-1, C3 and A9 are à and ©, and © is no letter, so the line that gave AAAE before
        // is now dropped.
        QCOMPARE(list.report.otherCharacters, 1); // the UTF-8 é read as two Latin-1 characters
        QCOMPARE(list.words(4), QStringList{"CAFE"});
        // right(7) takes the last word with its line break, and left(6) drops the break.
        const QByteArray lastFiller = manyWords(fillers).right(7).left(6).toUpper();
        // The fillers are in alphabetical order already, so the last one made must be the last one
        // held. Its length is passed explicitly to build the QByteArray from the six characters.
        QCOMPARE(QByteArray(list.byLength[6].at(fillers - 1).data(), 6), lastFiller);
    }

    void unreadableListAndUsage()
    {
        // A list that cannot be read is a failure of the work, status 1. No argument at all or an
        // unknown option is a wrong command line, status 2.
        QCOMPARE(dico({"/nonexistent/liste.txt", "/tmp/x.db"}).status, 1);
        QCOMPARE(dico({}).status, 2);
        QCOMPARE(dico({"--inconnue", "a", "b"}).status, 2);
        const Run version = dico({"--version"});
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith(QStringLiteral("orlavi-dico ") + QLatin1String(Version::Text) + QLatin1Char('\n')));
        const QString help = dico({"--help"}).out;
        for (const char *option : {"--latin1", "--remplacer", "--utilisateur", "--retirer", "--stats"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
    }

    void statsCountsEveryTable()
    {
        // Duplicates and empty tables: the counts are those of the rows stored.
        const FixtureStore store({"AI", "LA", "AI", "CHIEN", "CHINE", "NICHE", "ARBRE", "ABRI", "ANTICONST", "MAISON"});
        const Run run = dico({"--stats", store.path()});
        QCOMPARE(run.status, 0);
        // AI is given twice and counts once, which leaves AI and LA for two letters. CHIEN, CHINE,
        // NICHE and ARBRE make four of five letters. Lengths without words, such as 3 and 7, must
        // be printed with 0.
        QCOMPARE(run.out, statsText(store.path(), {{2, 2}, {4, 1}, {5, 4}, {6, 1}, {9, 1}}));
        QVERIFY(run.err.isEmpty());
    }

    void statsFailures_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << "missing" << 1 << "introuvable";
        QTest::newRow("password refused") << "password" << 1 << "refuse le mot de passe";
        QTest::newRow("no store named") << "usage" << 2 << "Usage";
        QTest::newRow("two stores named") << "two" << 2 << "Usage";
    }
    void statsFailures()
    {
        QFETCH(QString, which);
        QFETCH(int, status);
        QFETCH(QString, message);
        const FixtureStore store({"AI"});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The arguments start out valid, naming a store that exists. The password case keeps them
        // and changes the environment alone, so its failure can come only from the password.
        QStringList arguments{"--stats", store.path()};
        if (which == "missing")
            arguments = {"--stats", store.directory() + "/absent.db"};
        else if (which == "usage")
            arguments = {"--stats"};
        else if (which == "two")
            arguments = {"--stats", store.path(), store.path()};
        else
            environment.insert("ORLAVI_DB_PASSWORD", "AUTRE0MOT0PA");
        const Run run = dico(arguments, environment);
        QCOMPARE(run.status, status);
        // A failed --stats prints no partial table; everything goes to standard error.
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // Neither the password tried nor the configured one may appear in the message, which could
        // end up in a log.
        QVERIFY(!run.err.contains("AUTRE0MOT0PA"));
        QVERIFY(!run.err.contains(StoreConfig::configuredPassword()));
    }

    // End to end: the shipped store holds exactly the committed word list.
    void shippedStoreMatchesTheWordList()
    {
        // The source folder comes from the environment. If the variable is not set, the path
        // begins at /data, and the check below fails unless such a file exists.
        QFile list(QString::fromLocal8Bit(qgetenv("ORLAVI_SOURCE_DIR")) + "/data/mots.txt");
        QVERIFY(list.open(QIODevice::ReadOnly));
        QMap<int, int> counts;
        // split() gives an empty last piece when the file ends with a line break, and that piece
        // must not count as a word. The length is taken in bytes, which equals the number of
        // letters as long as the list is plain ASCII.
        for (const QByteArray &line : list.readAll().split('\n')) {
            if (!line.isEmpty())
                ++counts[line.size()];
        }
        const QString path = realDictionary().path;
        const Run run = dico({"--stats", path});
        QCOMPARE(run.status, 0);
        // The stores are compared by their counts per length: a word missing from the store, or
        // listed twice in the file, changes a line and the total.
        QCOMPARE(run.out, statsText(path, counts));
    }
};

// The tests start processes and read files, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(TestOrlaviDico)
#include "test_orlavi_dico.moc"
