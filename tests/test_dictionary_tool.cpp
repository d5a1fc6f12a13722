/*
 * Runs the built orlavi-dico program as a separate process and checks the exit status, standard
 * output and error text of its --stats command. Arguments go through runDico, which gathers the
 * three results into a Run. The two successful cases, a small fixture store and the real
 * dictionary, compare the output with the exact French report built by statsText. The failure
 * cases expect a status, a message and an empty standard output.
 */
#include "FixtureStore.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>
#include <array>

namespace {

struct Run
{
    // Stays at -1 when the run does not finish, which matches none of the statuses 0, 1 and 2 the
    // tests expect.
    int status = -1;
    QString out;
    QString err;
};

Run runDico(const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(buildProgram("orlavi-dico"), arguments);
    Run run;
    // Covers a program that fails to start as well as one still running after two minutes.
    if (!process.waitForFinished(120000))
        return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString statsText(const QString &path, const std::array<int, 10> &counts)
{
    QString text = QStringLiteral("Dictionnaire : %1\n").arg(path);
    int total = 0;
    // A word length is its own index in counts, so slots 0 and 1 are padding and stay out of the
    // report.
    for (int length = 2; length <= 9; ++length) {
        text += QStringLiteral("  %1 lettres : %2 mots\n").arg(length).arg(counts[length]);
        total += counts[length];
    }
    return text + QStringLiteral("  en tout : %1 mots\n").arg(total);
}

} // namespace

class TestDictionaryTool : public QObject
{
    Q_OBJECT

private slots:
    void statsCountsEveryTable()
    {
        // Duplicates and an empty table: the counts are those of the rows stored.
        const FixtureStore store({"AI", "LA", "AI", "CHIEN", "CHINE", "NICHE", "ARBRE", "ABRI", "ANTICONST", "MAISON"});
        const Run run = runDico({"--stats", store.path()});
        QCOMPARE(run.status, 0);
        // AI is given twice but counted once: 2 words of two letters, 1 of four, 4 of five, 1 of
        // six and 1 of nine, 9 in all. Lengths without words still print 0.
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
        else
            environment.insert("ORLAVI_DB_PASSWORD", "AUTRE0MOT0PA");
        const Run run = runDico(arguments, environment);
        QCOMPARE(run.status, status);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // The error text may show neither the password just tried nor the configured one.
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
            // The newline that ends the list leaves an empty piece, which is not a word. The line
            // size is the index into ten slots, so words must be at most nine bytes long.
            if (!line.isEmpty())
                ++counts[line.size()];
        }
        const QString path = realDictionary().path;
        const Run run = runDico({"--stats", path});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, statsText(path, counts));
    }
};

QTEST_GUILESS_MAIN(TestDictionaryTool)
#include "test_dictionary_tool.moc"
