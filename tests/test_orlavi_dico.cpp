#include "tests/support/FixtureStore.h"
#include "dictionary/WordLengths.h"
#include "tools/StoreBuilder.h"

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

struct Run
{
    int status;
    QString out;
    QString err;
};

Run dico(const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(buildProgram("orlavi-dico"), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QString writeList(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath("liste.txt");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// What --stats prints for a store with these counts (by length; a length not given has none).
QString statsText(const QString &path, const QMap<int, int> &counts)
{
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
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("absent");
    QString state = QStringLiteral("mode %1 inode %2 device %3").arg(info.st_mode, 0, 8).arg(info.st_ino).arg(info.st_rdev);
    if (S_ISLNK(info.st_mode))
        state += QStringLiteral(" -> ") + QFile::symLinkTarget(path);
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
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A list of `count` distinct words of six letters, long enough to write for a moment.
QByteArray manyWords(int count)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(count) * 7);
    for (int n = 0; n < count; ++n) {
        char word[7] = {};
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
    if (!process.waitForStarted(10000))
        return false;
    const QString temporary = target + QStringLiteral(".partiel-%1").arg(process.processId());
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(temporary)) {
        if (process.state() != QProcess::Running || timer.elapsed() > 60000)
            return false;
        QThread::msleep(1);
    }
    return true;
}

QStringList temporariesOf(const QString &folder)
{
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
        const QString list = writeList(dir, "\xe9t\xe9\ncaf\xe9\nCAF\xc9\nanticonstitution\nporte-cl\xe9\na\n\nmaison\n");
        const QString store = dir.filePath("mon-dico.db");
        const Run run = dico({list, store});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.contains("Liste lue en Latin-1"));
        QVERIFY(run.out.contains("  3 lettres : 1\n"));
        QVERIFY(run.out.contains("  4 lettres : 1\n"));
        QVERIFY(run.out.contains("  6 lettres : 1\n"));
        QVERIFY(run.out.contains("  en tout : 3\n"));
        QVERIFY(run.out.contains("1 trop courtes (moins de 2 lettres), 1 trop longues (plus de 9 lettres), 1 avec d'autres caractères"));
        QVERIFY(run.out.contains("Doublons : 1\n"));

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
        QTest::newRow("no word kept") << QByteArray("a\n1234\nporte-clé\n") << true << "aucun mot de 2 à 9 lettres";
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
        QTest::newRow("link to a dictionary") << "link" << "est un lien symbolique (vers ";
        QTest::newRow("dangling link") << "dangling" << "est un lien symbolique (vers ";
        QTest::newRow("read-only dictionary") << "read-only" << "est en lecture seule";
        QTest::newRow("foreign file") << "foreign" << "n'est pas un dictionnaire d'Orlavi : il n'a pas été remplacé";
        QTest::newRow("empty file") << "empty" << "Ajoutez --remplacer pour l'écraser";
        QTest::newRow("the list itself") << "list" << "est la liste de mots elle-même";
        QTest::newRow("the list, other spelling") << "list-spelling" << "est la liste de mots elle-même";
        QTest::newRow("hard link to the list") << "list-hardlink" << "est la liste de mots elle-même";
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
            writeList(dir, "mes notes\n");
            QVERIFY(QFile::rename(dir.filePath("liste.txt"), target));
            writeList(dir, "chien\nniche\n");
        } else if (what == "empty") {
            QFile empty(target);
            QVERIFY(empty.open(QIODevice::WriteOnly));
        }
        QString output = target;
        if (what == "list")
            output = list;
        else if (what == "list-spelling")
            output = dir.path() + "/./../" + QFileInfo(dir.path()).fileName() + "/liste.txt";
        else if (what == "list-hardlink")
            QCOMPARE(::link(QFile::encodeName(list).constData(), native.constData()), 0);
        else if (what == "list-symlink")
            QVERIFY(QFile::link(list, target));

        const QString listBefore = nodeState(list);
        const QString targetBefore = nodeState(target);
        const QString dictionaryBefore = nodeState(dictionary.path());
        const QStringList entriesBefore = entries(dir.path());
        const Run run = dico({list, output});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(nodeState(list), listBefore);
        QCOMPARE(nodeState(target), targetBefore);
        QCOMPARE(nodeState(dictionary.path()), dictionaryBefore);
        QCOMPARE(entries(dir.path()), entriesBefore);
    }

    // An existing dictionary is replaced as a matter of course; any other file only when asked.
    void replacesADictionaryOrWhenAsked()
    {
        QTemporaryDir dir;
        const QString list = writeList(dir, "chien\nniche\nmaison\n");
        const QString target = dir.filePath("bd2pass4.db");
        QVERIFY(QFile::copy(FixtureStore({"AI"}).path(), target));
        Run run = dico({list, target});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QCOMPARE(dico({"--stats", target}).out, statsText(target, {{5, 2}, {6, 1}}));

        QFile foreign(target);
        QVERIFY(foreign.open(QIODevice::WriteOnly | QIODevice::Truncate));
        foreign.write("des notes à garder\n");
        foreign.close();
        QCOMPARE(dico({list, target}).status, 1);
        run = dico({"--remplacer", list, target});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.startsWith("Dictionnaire écrit : "));
        QCOMPARE(dico({"--stats", target}).out, statsText(target, {{5, 2}, {6, 1}}));
        // --remplacer replaces a file, never what is not one.
        QVERIFY(QFile::remove(target));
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
        const QString list = writeList(dir, manyWords(1000000));
        const QString target = dir.filePath("bd2pass4.db");
        QVERIFY(QFile::copy(FixtureStore({"AI", "MAISON"}).path(), target));
        const QString before = nodeState(target);
        QProcess build;
        QVERIFY(startBuildAndWaitForTemporary(build, list, target));
        QCOMPARE(::kill(pid_t(build.processId()), signal), 0);
        QVERIFY(build.waitForFinished(60000));
        QCOMPARE(build.exitStatus(), QProcess::CrashExit);
        QCOMPARE(temporariesOf(dir.path()), QStringList{});
        QCOMPARE(nodeState(target), before);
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
        const QString killed = QStringLiteral("bd2pass4.db.partiel-%1").arg(build.processId());
        build.kill();
        QVERIFY(build.waitForFinished(60000));
        QVERIFY(temporariesOf(dir.path()).contains(killed));
        QCOMPARE(nodeState(target), before);

        // This test process is alive: a file named after it belongs to a running build.
        const QString running = QStringLiteral("bd2pass4.db.partiel-%1").arg(QCoreApplication::applicationPid());
        QFile live(dir.filePath(running));
        QVERIFY(live.open(QIODevice::WriteOnly));
        live.close();
        const Run next = dico({writeList(dir, "chien\n"), target});
        QCOMPARE(next.status, 0);
        QVERIFY2(next.out.contains("Reste d'une construction interrompue retiré : " + killed + "\n"), qPrintable(next.out));
        QCOMPARE(temporariesOf(dir.path()), QStringList{running});
        QCOMPARE(dico({"--stats", target}).out, statsText(target, {{5, 1}}));
    }

    // The player's own dictionary: built where every program looks first (its folder made), the
    // old one kept when a build fails, removed to fall back on the shipped one.
    void userDictionaryBuiltAndRemoved()
    {
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", home.filePath("donnees"));
        const QString own = home.filePath("donnees/Orlavi/bd2pass4.db");

        const Run built = dico({"--utilisateur", writeList(home, "chien\nmaison\n")}, environment);
        QCOMPARE(built.status, 0);
        QVERIFY2(built.out.startsWith("Dictionnaire écrit : " + own + "\n"), qPrintable(built.out));
        QVERIFY(built.out.contains("  en tout : 2\n"));
        QVERIFY(built.out.contains("votre dictionnaire personnel"));
        QCOMPARE(dico({"--stats", own}).out, statsText(own, {{5, 1}, {6, 1}}));

        const QString before = nodeState(own);
        const Run refused = dico({"--utilisateur", writeList(home, "a\n")}, environment);
        QCOMPARE(refused.status, 1);
        QCOMPARE(nodeState(own), before);

        const Run removed = dico({"--utilisateur", "--retirer"}, environment);
        QCOMPARE(removed.status, 0);
        QVERIFY2(removed.out.contains("Dictionnaire personnel retiré : " + own), qPrintable(removed.out));
        QVERIFY(removed.out.contains("celui livré avec Orlavi, " + realDictionary().path));
        QVERIFY(!QFile::exists(own));
        QVERIFY(QFileInfo::exists(home.filePath("donnees/Orlavi")));
        const Run again = dico({"--utilisateur", "--retirer"}, environment);
        QCOMPARE(again.status, 0);
        QVERIFY(again.out.startsWith("Aucun dictionnaire personnel à retirer"));

        QCOMPARE(dico({"--retirer"}, environment).status, 2);
        QCOMPARE(dico({"--utilisateur"}, environment).status, 2);
        QCOMPARE(dico({"--utilisateur", "--retirer", "liste.txt"}, environment).status, 2);
    }

    // A long list is read in pieces of 1 MiB: a character cut by the end of a piece is still one
    // letter, and a Latin-1 byte found late starts the reading over, counting nothing twice.
    void readsALongListAsOne()
    {
        const int fillers = (1 << 20) / 7; // six letters and a line break each
        QByteArray bytes = manyWords(fillers);
        QCOMPARE(bytes.size(), (1 << 20) - 4);
        bytes += "aaa\xc3\xa9\n"; // the two bytes of é on either side of the first piece's end
        StoreBuilder::WordList list = StoreBuilder::readWordList(bytes);
        QCOMPARE(list.encodingRead, StoreBuilder::Encoding::Utf8);
        QCOMPARE(list.words(4), QStringList{"AAAE"});
        QCOMPARE(list.report.kept[6], fillers);
        QCOMPARE(list.report.otherCharacters, 0);

        bytes += manyWords(fillers) + "caf\xe9\n";
        list = StoreBuilder::readWordList(bytes);
        QCOMPARE(list.encodingRead, StoreBuilder::Encoding::Latin1);
        QCOMPARE(list.report.kept[6], fillers);
        QCOMPARE(list.report.duplicates, fillers);
        QCOMPARE(list.report.otherCharacters, 1); // the UTF-8 é read as two Latin-1 characters
        QCOMPARE(list.words(4), QStringList{"CAFE"});
        const QByteArray lastFiller = manyWords(fillers).right(7).left(6).toUpper();
        QCOMPARE(QByteArray(list.byLength[6].at(fillers - 1).data(), 6), lastFiller);
    }

    void unreadableListAndUsage()
    {
        QCOMPARE(dico({"/nonexistent/liste.txt", "/tmp/x.db"}).status, 1);
        QCOMPARE(dico({}).status, 2);
        QCOMPARE(dico({"--inconnue", "a", "b"}).status, 2);
        const Run version = dico({"--version"});
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith("orlavi-dico 5.00"));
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
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(!run.err.contains("AUTRE0MOT0PA"));
        QVERIFY(!run.err.contains(StoreConfig::configuredPassword()));
    }

    // End to end: the shipped store holds exactly the committed word list.
    void shippedStoreMatchesTheWordList()
    {
        QFile list(QString::fromLocal8Bit(qgetenv("ORLAVI_SOURCE_DIR")) + "/data/mots.txt");
        QVERIFY(list.open(QIODevice::ReadOnly));
        QMap<int, int> counts;
        for (const QByteArray &line : list.readAll().split('\n')) {
            if (!line.isEmpty())
                ++counts[line.size()];
        }
        const QString path = realDictionary().path;
        const Run run = dico({"--stats", path});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, statsText(path, counts));
    }
};

QTEST_GUILESS_MAIN(TestOrlaviDico)
#include "test_orlavi_dico.moc"
