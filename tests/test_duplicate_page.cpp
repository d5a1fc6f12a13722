/*
 * Drives the duplicate page of the study window with typed keys, mouse clicks and a clock moved by
 * hand, then checks what the widgets show against the game behind them. Each test builds its own
 * Fixture, so the tests share nothing but the default locale. A turn goes from the move field
 * through Return to the answer and the score sheet, and the next-turn button opens the following
 * one. Finished games go to the database, from which the review window reads them back. Expected
 * moves and scores are asked of the game itself, not written as constants.
 */
#include "board/Board.h"
#include "duplicate/DuplicateGame.h"
#include "study-window/BoardView.h"
#include "study-window/DuplicatePage.h"
#include "study-window/DuplicateReview.h"
#include "study-window/RackView.h"
#include "duplicate/GameReview.h"
#include "study-window/StudyWindow.h"
#include "study/Clock.h"
#include "study/ProgressDatabase.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/RecordingLauncher.h"

#include <QLabel>
#include <QProgressBar>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Finds a widget by its object name at any depth under w. A missing name ends the whole run
// through qFatal, so callers use the result without a null check; the widget still belongs to its
// parent.
template<typename T> T *child(QWidget &w, const char *name)
{
    T *found = w.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Turns a PDF into text with the external pdftotext, which writes to standard output when its
// target is "-". If the tool cannot be started the result is empty, and the caller's search for
// expected words is what fails.
QString pdfText(const QString &pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    tool.waitForFinished(30000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Same tiles in the same order. std::equal gets both ends of both lists, so lists of different
// lengths are unequal and neither is read past its end.
bool samePlacements(const std::vector<Placement> &a, const std::vector<Placement> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Placement &x, const Placement &y) {
        return x.row == y.row && x.column == y.column && x.letter == y.letter && x.joker == y.joker;
    });
}

} // namespace

class TestDuplicatePage : public QObject
{
    Q_OBJECT

    // A study window on the build's dictionary and lexicon, a progress file of its own and a
    // clock moved by hand; its duplicate page with a game of seed 1 started.
    struct Fixture
    {
        // Declaration order matters: members are destroyed in reverse, so the window goes before
        // the launcher, database and clock it was given, and the database before the folder that
        // holds its file.
        QTemporaryDir dir;
        ManualClock clock{QDateTime(QDate(2026, 12, 20), QTime(20, 0))};
        ProgressDatabase db{dir.filePath("entrainement.db")};
        RecordingLauncher launcher;
        std::unique_ptr<StudyWindow> window;
        // Belongs to the window, and stays null until the constructor has built the window and
        // looked the page up.
        DuplicatePage *page = nullptr;

        // seconds is the time allowed per turn. The tests of the clock pass 60, so a turn ends at
        // 60000 ms; those that play a whole game pass 0 and never advance the clock.
        Fixture(int seconds = 180)
        {
            db.open();
            window = std::make_unique<StudyWindow>(realDictionary(), db, clock, launcher);
            window->show();
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window.get()))
                qWarning("the window is not active: focus checks may fail");
            page = window->findChild<DuplicatePage *>();
            auto *tabs = child<QTabWidget>(*window, "tabs");
            tabs->setCurrentWidget(page);
            // Seed and time are set before the click, because the new game takes them from these
            // boxes.
            child<QSpinBox>(*page, "seedBox")->setValue(1);
            child<QSpinBox>(*page, "duplicateSecondsBox")->setValue(seconds);
            QTest::mouseClick(child<QPushButton>(*page, "newGameButton"), Qt::LeftButton);
        }
        QLineEdit *move() { return child<QLineEdit>(*page, "moveField"); }
        QString label(const char *name) { return child<QLabel>(*page, name)->text(); }
        // The best move as it is typed in the move field: coordinate, space, word. It follows the
        // game's current turn, so a text needed after the move is played must be kept beforehand.
        std::string topText() const
        {
            return page->game()->top().coordinate() + ' ' + page->game()->top().word(&page->game()->board());
        }
    };

private slots:
    // Fixes the default locale before a window is built, so that the texts compared do not depend
    // on the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void turnIsPlayedByTypingTheMove()
    {
        Fixture f;
        QCOMPARE(child<QTabWidget>(*f.window, "tabs")->tabText(3), QString("&Duplicate"));
        QVERIFY(f.move()->hasFocus());
        // Kept before Return, since playing a turn moves the game on: in the time-out test turn()
        // is already 2 while the answer is still shown.
        const int topScore = f.page->game()->top().score;
        const std::string top = f.topText();
        QTest::keyClicks(f.move(), QString::fromStdString(top));
        // Checked as it is typed: the score, and the tiles shown on the board before they are played.
        QCOMPARE(f.label("moveCheck"), QStringLiteral("%1 points").arg(topScore));
        // Compared with the tiles laid and not with the length of the word, since a word may run
        // through letters already on the board.
        QCOMPARE(child<BoardView>(*f.page, "boardView")->pending().size(), std::size_t(f.page->game()->top().tilesLaid()));
        // Well inside the 180 seconds, so the turn is ended by the key and not by the clock. The
        // same 42000 ms must come back in the turn's record.
        f.clock.advanceMs(42000);
        QTest::keyClick(f.move(), Qt::Key_Return);
        const QString answer = f.label("answerLabel");
        QVERIFY2(answer.contains(QStringLiteral("Top : %1").arg(QString::fromStdString(top))), qPrintable(answer));
        QVERIFY2(answer.contains("top trouvé"), qPrintable(answer));
        QVERIFY2(answer.contains("Les coups suivants"), qPrintable(answer));
        auto *sheet = child<QTableWidget>(*f.page, "scoreSheet");
        QCOMPARE(sheet->rowCount(), 1);
        // Column 3 carries the points and column 5 the share of the top; the top itself was
        // played, hence 100 %.
        QCOMPARE(sheet->item(0, 3)->text(), QString::number(topScore));
        QCOMPARE(sheet->item(0, 5)->text(), QString("100 %"));
        QCOMPARE(f.page->game()->record().turns.front().timeUsedMs, qint64(42000));
        // Entrée again: the next rack, and the field ready for it.
        auto *next = child<QPushButton>(*f.page, "nextTurnButton");
        QVERIFY(next->hasFocus());
        QTest::keyClick(next, Qt::Key_Return);
        QCOMPARE(f.page->game()->turn(), 2);
        QVERIFY(f.move()->isEnabled() && f.move()->text().isEmpty());
        QVERIFY(f.label("turnLabel").startsWith("Coup 2"));
    }

    void refusedMoveScoresNothingWithItsReason()
    {
        Fixture f;
        // This has the shape of a move, a coordinate then a word, yet the live check must answer
        // with a text that holds no score.
        QTest::keyClicks(f.move(), "A1 ZZ");
        QVERIFY2(!f.label("moveCheck").contains("points"), qPrintable(f.label("moveCheck")));
        QVERIFY(!f.label("moveCheck").isEmpty());
        // Return ends the turn even with a refused move: the record gets a turn worth 0, not a
        // second try.
        QTest::keyClick(f.move(), Qt::Key_Return);
        QVERIFY2(f.label("answerLabel").contains("refusé"), qPrintable(f.label("answerLabel")));
        QCOMPARE(f.page->game()->record().turns.front().playerScore, 0);
    }

    void timeRunningOutEndsTheTurn()
    {
        // With 60 seconds per turn, 59000 ms leaves the turn open and 60000 ms closes it, so
        // reaching the limit already counts as time out. The test calls checkTime() itself and has
        // no real time to wait for.
        Fixture f(60);
        QTest::keyClicks(f.move(), QString::fromStdString(f.topText()));
        f.clock.advanceMs(59000);
        f.page->checkTime();
        QCOMPARE(f.page->game()->turn(), 1); // one second left
        f.clock.advanceMs(1000);
        f.page->checkTime();
        QCOMPARE(f.page->game()->turn(), 2);
        const TurnRecord &turn = f.page->game()->record().turns.front();
        // The top was typed in full but not entered: text left in the field when time runs out is
        // not played.
        QCOMPARE(turn.playerScore, 0);
        QCOMPARE(turn.playerReason, std::string("temps écoulé"));
        // The game is at turn 2, but the field stays closed while the answer of turn 1 is shown.
        QVERIFY(!f.move()->isEnabled());
        QVERIFY(f.label("answerLabel").contains("Top :"));
    }

    void moveIsStartedWithTheMouse()
    {
        Fixture f;
        auto *board = child<BoardView>(*f.page, "boardView");
        // squareRect counts from 0 and the notation from 1: row 7 is H, column 3 is 4. The first
        // click gives the letter first, across; a second click on the same square puts the number
        // first, down. The space at the end lets the word be typed straight after.
        QTest::mouseClick(board, Qt::LeftButton, {}, board->squareRect(7, 3).center());
        QCOMPARE(f.move()->text(), QString("H4 "));
        QTest::mouseClick(board, Qt::LeftButton, {}, board->squareRect(7, 3).center());
        QCOMPARE(f.move()->text(), QString("4H "));
        QVERIFY(f.move()->hasFocus());
        const Move &top = f.page->game()->top();
        const QString word = QString::fromStdString(top.word(&f.page->game()->board()));
        QTest::mouseClick(board, Qt::LeftButton, {}, board->squareRect(top.row, top.column).center());
        // A click on another square starts across again, so a vertical top needs a second click.
        if (top.direction == Direction::Vertical)
            QTest::mouseClick(board, Qt::LeftButton, {}, board->squareRect(top.row, top.column).center());
        QTest::keyClicks(f.move(), word);
        QCOMPARE(f.move()->text().toStdString(), f.topText());
        QCOMPARE(f.label("moveCheck"), QStringLiteral("%1 points").arg(top.score));
    }

    void finishedGameIsSavedAndItsSheetPrintedToPdf()
    {
        Fixture f(0);
        int turns = 0;
        // One pass is one turn, which makes the counter the expected number of records and of
        // sheet rows. Passes 0, 2, 4 play the top and the others an empty move, so the sheet holds
        // both kinds.
        while (!f.page->game()->finished()) {
            f.move()->setText(turns % 2 ? QString() : QString::fromStdString(f.topText()));
            QTest::keyClick(f.move(), Qt::Key_Return);
            QTest::mouseClick(child<QPushButton>(*f.page, "nextTurnButton"), Qt::LeftButton);
            ++turns;
        }
        const GameRecord &record = f.page->game()->record();
        QCOMPARE(int(record.turns.size()), turns);
        QCOMPARE(child<QTableWidget>(*f.page, "scoreSheet")->rowCount(), turns);
        // Nothing in the test asks for a save: the page stores the finished game by itself, and
        // once.
        QCOMPARE(f.db.games().size(), 1);
        QCOMPARE(f.db.games().front().playerTotal, record.playerTotal());
        QVERIFY(child<QPushButton>(*f.page, "pdfSheetButton")->isEnabled());

        const QString pdf = f.dir.filePath("feuille.pdf");
        QVERIFY(f.page->saveSheetPdf(pdf));
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains("Partie duplicate") && text.contains("graine 1"), qPrintable(text));
        QVERIFY(text.contains(QString::fromStdString(record.turns.front().topWord)));
        // The first turn was played with the top, so playerMove is not empty and the search has
        // something to find.
        QVERIFY(text.contains(QString::fromStdString(record.turns.front().playerMove)));
        QVERIFY(text.contains(QStringLiteral("Total : %1 sur %2").arg(record.playerTotal()).arg(record.topTotal())));
        // The folders of this path do not exist, and saving must report it by returning false.
        QVERIFY(!f.page->saveSheetPdf(f.dir.filePath("pas/de/dossier/feuille.pdf")));
    }

    // What the window showed at each turn, kept while the game is played, against what the
    // reopened game shows when its turns are stepped through.
    void savedGameIsReopenedAndSteppedThroughTurnByTurn()
    {
        Fixture f(0);
        struct Shown
        {
            // A copy, because the game's own board changes once the move is played.
            Board before;
            QString rack;
            std::vector<Placement> top;
        };
        std::vector<Shown> shown;
        while (!f.page->game()->finished()) {
            const DuplicateGame &game = *f.page->game();
            shown.push_back({game.board(), child<RackView>(*f.page, "rackView")->text(), game.top().placements()});
            // shown already holds this turn, so its size starts at 1: sizes 1, 2 and 3 give the
            // top, a refused move and an empty one, then the cycle repeats. The check of the
            // detail text further down counts from 0 and meets the same cycle as remainders 0, 1
            // and 2.
            f.move()->setText(shown.size() % 3 == 1 ? QString::fromStdString(f.topText()) : shown.size() % 3 == 2 ? "A1 ZZ" : QString());
            QTest::keyClick(f.move(), Qt::Key_Return);
            QTest::mouseClick(child<QPushButton>(*f.page, "nextTurnButton"), Qt::LeftButton);
        }
        const GameRecord played = f.page->game()->record();
        // Three turns are the fewest that hold each of the three kinds of move.
        QVERIFY(played.turns.size() >= 3);

        QTest::mouseClick(child<QPushButton>(*f.page, "reviewGamesButton"), Qt::LeftButton);
        auto *review = f.page->findChild<DuplicateReview *>();
        QVERIFY(review);
        QVERIFY(QTest::qWaitForWindowActive(review));
        auto *games = child<QTableWidget>(*review, "savedGamesList");
        QCOMPARE(games->rowCount(), 1);
        QCOMPARE(games->item(0, 1)->text(), QString("1"));
        QCOMPARE(games->item(0, 2)->text(), QString("classique"));
        QCOMPARE(games->item(0, 3)->text(), QString::number(played.playerTotal()));
        QCOMPARE(games->item(0, 4)->text(), QString::number(played.topTotal()));
        QTest::keyClick(games, Qt::Key_Return);
        QVERIFY(review->review());
        QVERIFY(review->review()->record() == played);

        auto *sheet = child<QTableWidget>(*review, "reviewSheet");
        auto *board = child<BoardView>(*review, "reviewBoard");
        QCOMPARE(sheet->rowCount(), int(played.turns.size()));
        QCOMPARE(review->focusWidget(), sheet); // the keys go to the sheet once the game is open
        // The opened game starts at turn 0 and each pass ends with Down, so currentTurn() must
        // equal i at the head of the next pass. On the last row Down has nowhere to go, which is
        // why the turn is still size - 1 after the loop.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            QCOMPARE(review->currentTurn(), int(i));
            QVERIFY2(review->review()->step(i).before == shown[i].before, qPrintable(QString("turn %1").arg(i + 1)));
            QVERIFY(samePlacements(board->pending(), shown[i].top));
            QCOMPARE(child<RackView>(*review, "reviewRack")->text(), shown[i].rack);
            const TurnRecord &t = played.turns[i];
            const QString detail = child<QLabel>(*review, "reviewDetail")->text();
            QVERIFY2(detail.contains(QStringLiteral("Top : %1 %2 — %3 points").arg(QString::fromStdString(t.topCoordinate),
                                                                                    QString::fromStdString(t.topWord)).arg(t.topScore)),
                     qPrintable(detail));
            const char *player = i % 3 == 0 ? "top trouvé" : i % 3 == 1 ? "refusé" : "aucun";
            QVERIFY2(detail.contains(player), qPrintable(detail));
            QTest::keyClick(sheet, Qt::Key_Down); // the arrows in the sheet step through the turns
        }
        QCOMPARE(review->currentTurn(), int(shown.size()) - 1);
        QVERIFY(!child<QPushButton>(*review, "followingTurnButton")->isEnabled());
        QTest::mouseClick(child<QPushButton>(*review, "previousTurnButton"), Qt::LeftButton);
        // The button must move the sheet's row along with the turn, or the two would drift apart.
        QCOMPARE(review->currentTurn(), int(shown.size()) - 2);
        QCOMPARE(sheet->currentRow(), int(shown.size()) - 2);
        sheet->setCurrentCell(0, 0); // a turn chosen in the sheet
        QCOMPARE(review->currentTurn(), 0);
        QVERIFY(!child<QPushButton>(*review, "previousTurnButton")->isEnabled());
    }

    // A record that cannot be read back is listed as such and tells why when it is opened.
    void unreadableSavedGameIsToldWhenOpened()
    {
        Fixture f;
        // The summary is stored beside the record's bytes, so the list can show a row even when
        // the bytes cannot be parsed. The JSON below stops inside its array.
        ProgressDatabase::SavedGame summary;
        summary.playedAt = f.clock.now();
        summary.seed = QStringLiteral("7");
        f.db.putGame(summary, QByteArrayLiteral("{\"version\": 1, \"tours\": ["));
        DuplicateReview *review = f.page->openReview();
        QVERIFY(review);
        auto *games = child<QTableWidget>(*review, "savedGamesList");
        QCOMPARE(games->rowCount(), 1);
        QCOMPARE(games->item(0, 2)->text(), QString("illisible"));
        // A failed opening leaves nothing half built: review() is null, the sheet has no rows, and
        // the reason stands in the detail label.
        QVERIFY(!review->openGame(0));
        QVERIFY(!review->review());
        QVERIFY(!child<QLabel>(*review, "reviewDetail")->text().isEmpty());
        QCOMPARE(child<QTableWidget>(*review, "reviewSheet")->rowCount(), 0);
    }

    // The turn's clock stands on another tab and while the window is left, and runs on from there.
    void turnClockStandsWhileThePageIsNotInFront()
    {
        // Time spent in front is 20 + 39 = 59 seconds, and one more closes the turn at 60. The two
        // absences of 600 seconds count for nothing; either of them would have been enough to end
        // the turn.
        Fixture f(60);
        auto *tabs = child<QTabWidget>(*f.window, "tabs");
        f.clock.advanceMs(20000);
        tabs->setCurrentIndex(0);
        QVERIFY(f.page->paused());
        f.clock.advanceMs(600000);
        f.page->checkTime();
        QCOMPARE(f.page->game()->turn(), 1);
        tabs->setCurrentWidget(f.page);
        QVERIFY(!f.page->paused());

        QWidget other;
        other.show();
        other.activateWindow();
        // The skip ends the test here, with the checks on the tabs already made.
        if (!QTest::qWaitForWindowActive(&other))
            QSKIP("no window manager to move the focus to another window");
        QVERIFY(f.page->paused());
        f.clock.advanceMs(600000);
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QVERIFY(!f.page->paused());

        f.clock.advanceMs(39000);
        f.page->checkTime();
        QCOMPARE(f.page->game()->turn(), 1);
        // The bar holds the milliseconds left: 60000 - 59000.
        QCOMPARE(child<QProgressBar>(*f.page, "duplicateTimerBar")->value(), 1000);
        f.clock.advanceMs(1000);
        f.page->checkTime();
        QCOMPARE(f.page->game()->turn(), 2);
        QCOMPARE(f.page->game()->record().turns.front().timeUsedMs, qint64(60000));
    }
};

// QTEST_MAIN creates the QApplication that widgets need. The moc output is included because the
// Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestDuplicatePage)
#include "test_duplicate_page.moc"
