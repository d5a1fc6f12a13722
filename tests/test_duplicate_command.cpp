/*
 * Runs the partie command of orlavi-mots as a separate process and checks its text, its JSON and
 * its refusals. The central test plays a whole game, then asks the top command of the same program
 * for the best moves at every turn and compares the two answers. The moves of the game, gathered
 * as text, serve both as input to that second run and as the source of the expected final board.
 */
#include "board/Lexicon.h"
#include "board/Position.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/ProgramRun.h"
#include "board/LexiconPath.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Run = ProgramRun;

class TestDuplicateCommand : public QObject
{
    Q_OBJECT
    QTemporaryDir m_emptyDir; // no lexicon beside its store

    // The build's own dictionary and lexicon unless a folder is given.
    Run partie(const QStringList &arguments, const QTemporaryDir *dir = nullptr)
    {
        // The store option goes before the command name. With a folder, the path points into it
        // although no file is put there, so the lexicon looked for beside the store is absent.
        const QStringList store = dir ? QStringList{"--dico", dir->filePath("bd2pass4.db")} : QStringList{};
        return runProgram(buildProgram("orlavi-mots"), store + QStringList{"partie"} + arguments);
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

    // Each top of the sheet is the best move that `orlavi-mots top` lists for its turn's position
    // (the tops before it, as a move list) and rack; the running total adds them up, and the
    // final board is the tops played in turn.
    void everyTopIsTheBestMoveOfItsTurn_data()
    {
        QTest::addColumn<QStringList>("options");
        // Not the joker game: its boards hold more jokers than a bag, which `top` rightly refuses.
        QTest::newRow("seed 1") << QStringList{"--graine", "1"};
        QTest::newRow("seed 2") << QStringList{"--graine", "2"};
    }
    void everyTopIsTheBestMoveOfItsTurn()
    {
        QFETCH(QStringList, options);
        const Run run = partie(options + QStringList{"--json", "--grille-finale"});
        QCOMPARE(run.status, 0);
        const QJsonObject game = QJsonDocument::fromJson(run.out.toUtf8()).object();
        const QJsonArray turns = game.value("coups").toArray();
        // Guards against a game cut short, on which the comparisons below would prove little.
        QVERIFY(turns.size() >= 15);

        // One batch line per turn: the file of the tops played before it, and the rack.
        QTemporaryDir positions;
        QByteArray batch;
        QByteArray movesSoFar;
        for (const QJsonValue &value : turns) {
            const QJsonObject turn = value.toObject();
            const QString file = positions.filePath(QStringLiteral("coup-%1.txt").arg(turn.value("coup").toInt()));
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(movesSoFar);
            out.close();
            // The first turn has no moves before it, so its path is left empty instead of naming
            // an empty file. A tab separates path and rack, and the plus between kept and drawn
            // tiles is removed: EIS+ABCD would become EISABCD.
            batch += (movesSoFar.isEmpty() ? QString() : file).toUtf8() + '\t' + turn.value("tirage").toString().remove('+').toUtf8() + '\n';
            // Added only after this turn's file is written, so that the file stops at the position
            // before the move. After the loop the text holds the whole game.
            movesSoFar += (turn.value("coordonnee").toString() + ' ' + turn.value("mot").toString()).toUtf8() + '\n';
        }
        QProcess top;
        // The final dash makes the program read the batch from standard input. Asking for 60 moves
        // rather than one leaves room for several moves tied at the best score.
        top.start(buildProgram("orlavi-mots"), {"--json", "top", "--nombre", "60", "-"});
        top.write(batch);
        // Ends the input, without which the program could go on waiting for another line.
        top.closeWriteChannel();
        QVERIFY(top.waitForFinished(120000));
        QCOMPARE(top.exitCode(), 0);
        // Trimming removes the last newline, which would otherwise add an empty answer and upset
        // the count below.
        const QList<QByteArray> answers = top.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(answers.size(), turns.size());

        int total = 0;
        for (qsizetype i = 0; i < turns.size(); ++i) {
            const QJsonObject turn = turns.at(i).toObject();
            const QJsonObject listed = QJsonDocument::fromJson(answers.at(i)).object();
            QCOMPARE(listed.value("statut").toInt(), 0);
            const QJsonArray moves = listed.value("coups").toArray();
            QVERIFY(!moves.isEmpty());
            const int points = turn.value("points").toInt();
            QCOMPARE(points, moves.first().toObject().value("score").toInt());
            // Several moves can share the best score and the game may have chosen one that is not
            // first in the list, so the whole list is searched for the same score, coordinate and
            // word.
            bool listedAsTop = false;
            for (const QJsonValue &m : moves) {
                const QJsonObject move = m.toObject();
                listedAsTop |= move.value("score").toInt() == points && move.value("coordonnee") == turn.value("coordonnee") &&
                               move.value("mot") == turn.value("mot");
            }
            QVERIFY2(listedAsTop, qPrintable(turn.value("coordonnee").toString() + ' ' + turn.value("mot").toString()));
            total += points;
            QCOMPARE(turn.value("total").toInt(), total);
        }
        QCOMPARE(game.value("total").toInt(), total);
        const Lexicon lexicon = Lexicon::open(LexiconPath::besideStore(realDictionary()).toStdString());
        // Replays the collected moves on an empty board and compares its printed grid with the one
        // in the JSON.
        QCOMPARE(game.value("grille_finale").toString().toStdString(),
                 Position::grid(Position::fromMoves(movesSoFar.toStdString(), lexicon).board));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withLexicon");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("seed not a number") << QStringList{"--graine", "douze"} << true << 2 << "--graine attend un nombre";
        QTest::newRow("seed missing") << QStringList{"--graine"} << true << 2 << "--graine attend une valeur";
        // The equals sign ties -4 to the option as its value, so the refusal concerns the number
        // and not an unknown option.
        QTest::newRow("negative seed") << QStringList{"--graine=-4"} << true << 2 << "--graine attend un nombre";
        QTest::newRow("unknown option") << QStringList{"--vite"} << true << 2 << "option inconnue --vite";
        // The arguments are valid here. Status 3 sets a missing lexicon apart from the status 2 of
        // a badly written command.
        QTest::newRow("no lexicon") << QStringList{"--graine", "1"} << false << 3 << "lexique.gaddag";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withLexicon);
        QFETCH(int, status);
        QFETCH(QString, message);
        // A null folder selects the build's own files, and the empty folder takes the lexicon
        // away.
        const Run run = partie(arguments, withLexicon ? nullptr : &m_emptyDir);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }
};

} // namespace

QTEST_GUILESS_MAIN(TestDuplicateCommand)
#include "test_duplicate_command.moc"
