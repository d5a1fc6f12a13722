#include "board/Lexicon.h"
#include "board/MoveCheck.h"
#include "board/MoveGenerator.h"
#include "board/Position.h"
#include "board/Rack.h"
#include "tests/support/FixtureStore.h"
#include "board/LexiconPath.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

class TestDuplicateCommand : public QObject
{
    Q_OBJECT
    QTemporaryDir m_emptyDir; // no lexicon beside its store

    // The build's own dictionary and lexicon unless a folder is given.
    Run partie(const QStringList &arguments, const QTemporaryDir *dir = nullptr)
    {
        QProcess process;
        const QStringList store = dir ? QStringList{"--dico", dir->filePath("bd2pass4.db")} : QStringList{};
        process.start(buildProgram("orlavi-mots"), store + QStringList{"partie"} + arguments);
        Run run;
        if (!process.waitForFinished(120000))
            return run;
        run.status = process.exitCode();
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

private slots:
    void sameSeedGivesTheSameText()
    {
        const Run first = partie({"--graine", "1"});
        const Run again = partie({"--graine", "1"});
        QCOMPARE(first.status, 0);
        QVERIFY(first.out.startsWith("Partie duplicate, graine 1\n"));
        QCOMPARE(again.out, first.out);
        QVERIFY(first.out.contains("\nTotal : "));
        QVERIFY(partie({"--graine", "2"}).out != first.out);
    }

    // Each top of the sheet is the best score of every move on its turn's position and rack,
    // the running total adds them up, and the final board is the tops played in turn.
    void everyTopIsTheBestMoveOfItsTurn_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("plain game") << QStringList{"--graine", "1"};
        QTest::newRow("joker game") << QStringList{"--graine", "5", "--joker"};
    }
    void everyTopIsTheBestMoveOfItsTurn()
    {
        QFETCH(QStringList, options);
        const Run run = partie(options + QStringList{"--json", "--grille-finale"});
        QCOMPARE(run.status, 0);
        const QJsonObject game = QJsonDocument::fromJson(run.out.toUtf8()).object();
        const QJsonArray turns = game.value("coups").toArray();
        QVERIFY(turns.size() >= 15);
        const Lexicon lexicon = Lexicon::open(LexiconPath::besideStore(realDictionary()).toStdString());
        const MoveGenerator generator(lexicon);
        Board board;
        int total = 0;
        for (const QJsonValue &value : turns) {
            const QJsonObject turn = value.toObject();
            const QString rackText = turn.value("tirage").toString();
            if (options.contains("--joker"))
                QVERIFY2(rackText.contains('?'), qPrintable(rackText));
            const Rack rack = Rack::parse(QString(rackText).remove('+').toStdString());
            const std::vector<Move> moves = generator.generate(board, rack);
            QVERIFY(!moves.empty());
            const int points = turn.value("points").toInt();
            QCOMPARE(points, moves.front().score);
            // The top is laid from the rack and scores what the sheet says.
            const std::string top = (turn.value("coordonnee").toString() + ' ' + turn.value("mot").toString()).toStdString();
            const MoveCheck::Result played = MoveCheck::check(top, board, &rack, lexicon);
            QVERIFY2(played.legal, played.reason.c_str());
            QCOMPARE(played.move.score, points);
            total += points;
            QCOMPARE(turn.value("total").toInt(), total);
            board.play(played.move);
        }
        QCOMPARE(game.value("total").toInt(), total);
        QCOMPARE(game.value("grille_finale").toString().toStdString(), Position::grid(board));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withLexicon");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("seed not a number") << QStringList{"--graine", "douze"} << true << 2 << "--graine attend un nombre";
        QTest::newRow("seed missing") << QStringList{"--graine"} << true << 2 << "--graine attend un nombre";
        QTest::newRow("negative seed") << QStringList{"--graine", "-4"} << true << 2 << "--graine attend un nombre";
        QTest::newRow("unknown option") << QStringList{"--vite"} << true << 2 << "option inconnue --vite";
        QTest::newRow("no lexicon") << QStringList{"--graine", "1"} << false << 3 << "lexique.gaddag";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withLexicon);
        QFETCH(int, status);
        QFETCH(QString, message);
        const Run run = partie(arguments, withLexicon ? nullptr : &m_emptyDir);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }
};

} // namespace

QTEST_GUILESS_MAIN(TestDuplicateCommand)
#include "test_duplicate_command.moc"
