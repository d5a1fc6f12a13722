// orlavi-mots top on a small dictionary and its board lexicon: the aligned lines, the JSON, the
// batch form, and the refusals with their exit status.
#include "board/LexiconPath.h"
#include "board/LexiconWriter.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/ProgramRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

// The store and the board lexicon are both built from this list. The moves and cross words
// expected below depend on it, so adding a word can change the best moves.
const QStringList Words = {"MOT", "MOTS", "MA", "OS", "AS", "SA", "TA", "SAS"};

using Run = ProgramRun;

class TestBoardCommand : public QObject
{
    Q_OBJECT

private:
    // An empty data directory stands in for the user's own, so nothing installed there can affect
    // a run.
    QTemporaryDir m_dataHome;
    FixtureStore m_store{Words};
    QTemporaryDir m_files;

    // Only the dictionary option is added here. Callers pass the subcommand themselves, because
    // --json has to come before it.
    Run top(const QStringList &arguments, const QByteArray &input = QByteArray())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", m_dataHome.path());
        return runProgram(buildProgram("orlavi-mots"), QStringList{"--dico", m_store.path()} + arguments, input, environment);
    }

    QString file(const QString &name, const QByteArray &content)
    {
        QFile f(m_files.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return f.fileName();
    }

private slots:
    void initTestCase()
    {
        std::vector<std::string> words;
        for (const QString &w : Words)
            words.push_back(w.toStdString());
        // The lexicon is written at the path that LexiconPath derives from the store's path, so a
        // program given only --dico can find it.
        const std::string lexicon = LexiconPath::besideStore(m_store.path()).toStdString();
        QCOMPARE(QString::fromStdString(LexiconWriter::writeFile(LexiconWriter::build(words), lexicon)), QString());
        // H8 with the letter first runs down the column, so this MOT fills H8, H9 and H10. The
        // grid in grille.txt has MOT across its eighth row instead, in columns 7 to 9. Both cover
        // the centre square.
        file("coups.txt", "H8 MOT\n");
        file("grille.txt", QByteArray("...............\n").repeated(7) +
                               "......MOT......\n" + QByteArray("...............\n").repeated(7));
        file("courte.txt", "...\n");
    }

    void linesAreAlignedWithTheirCrossWords()
    {
        // AS down from I8 sets A beside the M and S beside the O, which makes MA and OS: 3 + 3 + 3
        // = 9. A position with the number first runs across: 11G puts the S of AS under MOT, for 2
        // + 5 = 7.
        const Run run = top({"top", "--coups", m_files.filePath("coups.txt"), "SA", "--nombre", "4"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        // I8 AS: A1 + S1x2 (I9), MA 3, OS 3. I9 SA: S1x2 + A1, OS 3, TA 2. 11G AS and 11H SA:
        // 2, and MOTS 5.
        QCOMPARE(run.out, QStringLiteral("9  I8   AS  (MA, OS)\n"
                                         "8  I9   SA  (OS, TA)\n"
                                         "7  11G  AS  (MOTS)\n"
                                         "7  11H  SA  (MOTS)\n"));
    }

    void jsonHasNumbersAsNumbers()
    {
        const Run run = top({"--json", "top", "--grille", m_files.filePath("grille.txt"), "s?", "--nombre", "0"});
        QCOMPARE(run.status, 0);
        const QJsonObject answer = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(answer.value("tirage").toString(), QStringLiteral("S?"));
        const QJsonArray moves = answer.value("coups").toArray();
        // With --nombre 0 the list must be as long as the total, and longer than three moves, so
        // none was cut off. The draw typed as "s?" comes back in capitals.
        QCOMPARE(answer.value("total").toInt(), moves.size());
        QVERIFY(moves.size() > 3);
        const QJsonObject best = moves.first().toObject();
        // The types are checked because toInt would quietly return 0 for a number written as a
        // string.
        QVERIFY(best.value("score").isDouble());
        QVERIFY(best.value("tuiles").isDouble());
        QVERIFY(best.value("scrabble").isBool());
        QVERIFY(best.value("mots_croises").isArray());
        QCOMPARE(answer.value("avertissements").toArray().size(), 0);
    }

    void batchTakesFileAndDrawLines()
    {
        // Four lines: no file name, which means an empty board; a file of moves; a grid that is
        // too short; and a line with no tab.
        const QByteArray input = "\tMOT\n" + m_files.filePath("coups.txt").toUtf8() + "\tS\n" +
                                 m_files.filePath("courte.txt").toUtf8() + "\tS\nsans tabulation\n";
        const Run run = top({"top", "--nombre", "1", "-"}, input);
        QCOMPARE(run.status, 2);
        // Each input line ends in a blank line, even a refused one, so answers stay in step with
        // the input. On the empty board MOT scores (2 + 1 + 1) x 2 = 8 through the centre; MOTS,
        // extending the word already there, scores 5.
        QCOMPARE(run.out, QStringLiteral("8  H6  MOT\n\n5  H8  MOTS\n\n\n\n"));
        QVERIFY2(run.err.contains("ligne 3 : ") && run.err.contains("courte.txt : la grille a 1 lignes au lieu de 15"), qPrintable(run.err));
        QVERIFY2(run.err.contains("orlavi-mots top : ligne 4 : une ligne attendue"), qPrintable(run.err));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("eight tiles") << QStringList{"top", "ABCDEFGH"} << 1 << "orlavi-mots top : le tirage a 8 lettres : 7 au plus\n";
        // One M on the board and three in the draw make four, and the bag has three.
        QTest::newRow("too many of a letter")
            << QStringList{"top", "--coups", "coups.txt", "MMM"} << 1
            << "orlavi-mots top : trop de M : 1 sur la grille et 3 dans le tirage, le sac en a 3\n";
        QTest::newRow("grid of three lines") << QStringList{"top", "--grille", "courte.txt", "AS"} << 1
                                             << "orlavi-mots top : courte.txt : la grille a 1 lignes au lieu de 15\n";
        QTest::newRow("missing file") << QStringList{"top", "--grille", "absente.txt", "AS"} << 1
                                      << "orlavi-mots top : impossible de lire absente.txt : fichier introuvable\n";
        // An empty message tells the test to look for the usage text instead of an exact error.
        QTest::newRow("no draw") << QStringList{"top"} << 2 << "";
        QTest::newRow("bad count") << QStringList{"top", "AS", "--nombre", "deux"} << 2 << "";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        const QString previous = QDir::currentPath();
        // The rows name their files without a directory, and the messages repeat those names as
        // given, so the program must start in the directory that holds them. The old directory is
        // restored before the checks, since a failing one returns at once.
        QDir::setCurrent(m_files.path());
        const Run run = top(arguments);
        QDir::setCurrent(previous);
        QCOMPARE(run.status, status);
        QCOMPARE(run.out, QString());
        if (!message.isEmpty())
            QCOMPARE(run.err, message);
        else
            QVERIFY(run.err.contains("Usage : orlavi-mots"));
    }

    void missingLexiconIsAStoreFailure()
    {
        // This store gets no lexicon written beside it. The path in the expected message comes
        // from the same LexiconPath call as in initTestCase.
        FixtureStore alone(Words);
        QProcess process;
        process.start(buildProgram("orlavi-mots"), {"--dico", alone.path(), "top", "AS"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 3);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 QStringLiteral("orlavi-mots : Le lexique de la grille %1 est introuvable.\n").arg(LexiconPath::besideStore(alone.path())));
    }
};

} // namespace

QTEST_MAIN(TestBoardCommand)
#include "test_board_command.moc"
