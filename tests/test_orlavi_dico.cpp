#include "tests/support/FixtureStore.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>
#include <array>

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

// What --stats prints for a store with these counts (indices 2 to 9).
QString statsText(const QString &path, const std::array<int, 10> &counts)
{
    QString text = QStringLiteral("Dictionnaire : %1\nMots :\n").arg(path);
    int total = 0;
    for (int length = 2; length <= 9; ++length) {
        text += QStringLiteral("  %1 lettres : %2\n").arg(length).arg(counts[length]);
        total += counts[length];
    }
    return text + QStringLiteral("  en tout : %1\n").arg(total);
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

    void unreadableListAndUsage()
    {
        QCOMPARE(dico({"/nonexistent/liste.txt", "/tmp/x.db"}).status, 1);
        QCOMPARE(dico({}).status, 2);
        QCOMPARE(dico({"--inconnue", "a", "b"}).status, 2);
        const Run version = dico({"--version"});
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith("orlavi-dico 5.00"));
        QVERIFY(dico({"--help"}).out.contains("--latin1"));
    }

    void statsCountsEveryTable()
    {
        // Duplicates and empty tables: the counts are those of the rows stored.
        const FixtureStore store({"AI", "LA", "AI", "CHIEN", "CHINE", "NICHE", "ARBRE", "ABRI", "ANTICONST", "MAISON"});
        const Run run = dico({"--stats", store.path()});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, statsText(store.path(), {0, 0, 2, 0, 1, 4, 1, 0, 0, 1}));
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
        std::array<int, 10> counts{};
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
