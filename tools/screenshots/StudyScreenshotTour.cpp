/*
 * Drives the study window through its own named controls, as a user would, and saves a picture
 * after each step. start() seeds the random source and hands the list from tour() to runFrom(),
 * which prepares one shot, lets the event loop run, captures, then calls itself for the next.
 * Shots share the window and the clock, so each inherits the tab, quiz or game the one before
 * left, and moving one changes those after it. Nothing happens until the application's event loop
 * runs.
 */
#include "tools/screenshots/StudyScreenshotTour.h"

#include "duplicate/DuplicateGame.h"
#include "study-window/DuplicatePage.h"
#include "study-window/DuplicateReview.h"
#include "study-window/QuizPage.h"
#include "study-window/StudyWindow.h"
#include "study/Clock.h"
#include "tools/screenshots/WindowCapture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

namespace StudyScreenshotTour {

namespace {

// Searches the window's whole tree by type and object name. Callers use the result unchecked, so
// these names must follow any renaming in the window.
template<typename T> T *control(QWidget &w, const char *name)
{
    return w.findChild<T *>(QString::fromLatin1(name));
}

void startQuiz(StudyWindow &w, int kind, int length, int count)
{
    // The quiz tab comes first, since an earlier shot may have left another one showing.
    control<QTabWidget>(w, "tabs")->setCurrentIndex(0);
    auto *kinds = control<QComboBox>(w, "kindBox");
    // Looked up by the item's data, so the order of the entries in the box does not matter.
    kinds->setCurrentIndex(kinds->findData(kind));
    // A length of 0 leaves the box as it was, as the longest word quiz does.
    if (length > 0)
        control<QSpinBox>(w, "lengthBox")->setValue(length);
    control<QSpinBox>(w, "countBox")->setValue(count);
    control<QPushButton>(w, "startButton")->click();
}

void type(StudyWindow &w, const QString &text)
{
    auto *answer = control<QLineEdit>(w, "answerEdit");
    answer->setText(text);
    // setText() never emits returnPressed, so the signal is sent by hand. An empty text sent this
    // way moves on to the next question.
    emit answer->returnPressed();
}

// A week of quizzes, a day at a time: some answered in full, some not, a few put in the box.
void playAWeek(StudyWindow &w, ManualClock &clock)
{
    const QDateTime now = clock.now();
    for (int day = 6; day >= 1; --day) {
        clock.set(now.addDays(-day));
        // Between 4 and 6 questions a day: day 6 gives 4, day 5 gives 6, day 4 gives 5.
        startQuiz(w, int(QuizKind::Anagrams), 7, 4 + day % 3);
        int i = 0;
        while (!w.quizPage()->session().finished()) {
            const Question &q = w.quizPage()->session().current();
            // Adding the day shifts the pattern from one quiz to the next. On day 6, questions 0
            // and 3 go in the box and question 2 gets only its first word, since 2 + 6 is a
            // multiple of 4.
            if ((i + day) % 3 == 0)
                control<QPushButton>(w, "addToBoxButton")->click();
            type(w, (i + day) % 4 == 0 ? q.words.mid(0, 1).join(' ') : q.words.join(' '));
            type(w, QString()); // next
            ++i;
        }
    }
    // Back to the starting time, so the shots that follow happen after the week played.
    clock.set(now);
}

void typeDuplicateMove(StudyWindow &w, const Move &move, const Board &board)
{
    auto *field = control<QLineEdit>(w, "moveField");
    const QString text = QString::fromStdString(move.coordinate() + ' ' + move.word(&board));
    field->setText(text);
    // QLineEdit emits textEdited only for a user's typing, not for setText(), so what listens to
    // it has to be woken here.
    emit field->textEdited(text);
}

// Turns of the duplicate page played to the end or to `count`, then the next rack drawn: the top
// most of the time, some of the next best moves.
void playDuplicateTurns(StudyWindow &w, DuplicatePage &page, int count)
{
    for (int i = 0; i < count && !page.game()->finished(); ++i) {
        const std::vector<Move> others = page.game()->nextBest(4);
        // Turns 1, 4, 7 and so on take another move, the index wrapping within the list: with four
        // moves, turn 1 plays others[1] and turn 4 plays others[0]. Without other moves the top is
        // played.
        typeDuplicateMove(w, i % 3 == 1 && !others.empty() ? others[std::size_t(i) % others.size()] : page.game()->top(),
                          page.game()->board());
        emit control<QLineEdit>(w, "moveField")->returnPressed();
        // The move just played may have ended the game, and then there is no next rack to ask for.
        if (!page.game()->finished())
            control<QPushButton>(w, "nextTurnButton")->click();
    }
}

struct Shot
{
    const char *name;
    // Brings the window from the previous shot's state to the one to picture; it runs before the
    // delay that precedes the capture.
    std::function<void(StudyWindow &, ManualClock &)> prepare;
};

std::vector<Shot> tour()
{
    return {
        {"question", [](StudyWindow &w, ManualClock &clock) {
             playAWeek(w, clock);
             control<QCheckBox>(w, "showCountBox")->setChecked(true);
             // Set here rather than through startQuiz(), which does not handle the start rank. The
             // kind is still the anagrams chosen during the week.
             control<QSpinBox>(w, "lengthBox")->setValue(5);
             control<QSpinBox>(w, "startRankBox")->setValue(3);
             control<QSpinBox>(w, "countBox")->setValue(6);
             control<QPushButton>(w, "startButton")->click();
         }},
        {"reponse", [](StudyWindow &w, ManualClock &) {
             // A word found, the same again, one with the right letters that is no word, one of other letters.
             const QString first = w.quizPage()->session().current().words.first().toLower();
             QString scrambled = first;
             std::reverse(scrambled.begin(), scrambled.end());
             type(w, QStringList{first, first, scrambled, QStringLiteral("entrais")}.join(' '));
         }},
        {"bilan", [](StudyWindow &w, ManualClock &) {
             type(w, QString()); // next
             for (int i = 0; !w.quizPage()->session().finished(); ++i) {
                 const QStringList words = w.quizPage()->session().current().words;
                 // Even questions are answered in full, odd ones with their first word only, so
                 // the recap has both sorts when words are missing.
                 type(w, i % 2 == 0 ? words.join(' ') : words.first());
                 type(w, QString());
             }
         }},
        {"benjamins-question", [](StudyWindow &w, ManualClock &) {
             control<QCheckBox>(w, "showCountBox")->setChecked(true);
             startQuiz(w, int(QuizKind::Benjamins), 4, 1);
         }},
        {"benjamins-reponse", [](StudyWindow &w, ManualClock &) {
             // One benjamin by its three letters, one by its word, and three letters that make none.
             const QStringList words = w.quizPage()->session().current().words;
             QStringList typed{words.first().left(3).toLower()};
             if (words.size() > 2)
                 typed.append(words.at(2).toLower());
             typed.append(QStringLiteral("zzz"));
             type(w, typed.join(' '));
         }},
        {"mot-long", [](StudyWindow &w, ManualClock &clock) {
             type(w, QString()); // the benjamins quiz ends on its recap
             startQuiz(w, int(QuizKind::LongestWord), 0, 3);
             for (const char *button : {"consonantButton", "vowelButton", "consonantButton", "consonantButton", "vowelButton",
                                        "consonantButton", "vowelButton", "consonantButton", "vowelButton"})
                 control<QPushButton>(w, button)->click();
             // Moved once the nine letters are drawn, so the picture shows time already spent.
             clock.advanceMs(12000);
         }},
        {"boite", [](StudyWindow &w, ManualClock &) { control<QTabWidget>(w, "tabs")->setCurrentIndex(1); }},
        {"statistiques", [](StudyWindow &w, ManualClock &) { control<QTabWidget>(w, "tabs")->setCurrentIndex(2); }},
        {"duplicate-coup", [](StudyWindow &w, ManualClock &clock) {
             // This size stays for the remaining shots.
             w.resize(1220, 820);
             auto *page = w.findChild<DuplicatePage *>();
             control<QTabWidget>(w, "tabs")->setCurrentWidget(page);
             // A fixed seed, so that the same game can be drawn at each run.
             control<QSpinBox>(w, "seedBox")->setValue(1);
             control<QPushButton>(w, "newGameButton")->click();
             playDuplicateTurns(w, *page, 6);
             const std::vector<Move> others = page->game()->nextBest(3);
             // Typed but not submitted: the next shot presses Return on this very move.
             typeDuplicateMove(w, others.empty() ? page->game()->top() : others.back(), page->game()->board());
             clock.advanceMs(47000);
             page->checkTime();
         }},
        {"duplicate-reponse", [](StudyWindow &w, ManualClock &) { emit control<QLineEdit>(w, "moveField")->returnPressed(); }},
        {"duplicate-feuille", [](StudyWindow &w, ManualClock &) {
             // 1000 is only a ceiling; the loop stops when the game is finished.
             playDuplicateTurns(w, *w.findChild<DuplicatePage *>(), 1000);
         }},
        {"duplicate-revue", [](StudyWindow &w, ManualClock &) {
             DuplicateReview *review = w.findChild<DuplicatePage *>()->openReview();
             if (review && review->openGame(0))
                 review->showTurn(4);
         }},
    };
}

void runFrom(StudyWindow *window, ManualClock *clock, const QString &directory, std::shared_ptr<std::vector<Shot>> shots, std::size_t next)
{
    if (next >= shots->size()) {
        QApplication::quit();
        return;
    }
    const Shot &shot = shots->at(next);
    shot.prepare(*window, *clock);
    // The delay gives the event loop time to lay out and paint the new state. The lambda's copy of
    // the shared pointer keeps the list alive between shots, and the timer is dropped if the
    // window is destroyed.
    QTimer::singleShot(700, window, [=] {
        const QString file = QDir(directory).filePath(QStringLiteral("entrainement-%1.png").arg(QLatin1String(shots->at(next).name)));
        QWidget *dialog = QApplication::activeModalWidget(); // a shot may show a box over the window
        // A picture that cannot be written is reported and the tour goes on.
        if (!captureWindow(dialog ? *dialog : *window).save(file))
            QTextStream(stderr) << "Impossible d'écrire " << file << "\n";
        runFrom(window, clock, directory, shots, next + 1);
    });
}

} // namespace

void start(StudyWindow &window, ManualClock &clock, const QString &directory)
{
    // Seeded before any quiz starts, so the draws can repeat from one run to the next.
    window.random().seed(20261220);
    auto shots = std::make_shared<std::vector<Shot>>(tour());
    QTimer::singleShot(1000, &window, [w = &window, c = &clock, directory, shots] { runFrom(w, c, directory, shots, 0); });
}

} // namespace StudyScreenshotTour
