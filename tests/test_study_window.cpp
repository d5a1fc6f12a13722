/*
 * Drives the study window through real key presses and mouse clicks and compares what its widgets
 * show with what its progress database holds. Each window test builds a Window on a progress file
 * of its own, over one small fixture dictionary whose words fix the expected questions. Time comes
 * from a manual clock that tests advance by hand, so countdowns and due dates need no real
 * waiting. Widgets are found by object name, and expected texts are the French ones, which need
 * the translations loaded before the first test.
 */
#include "extras/HelpViewer.h"
#include "extras/QtTranslations.h"
#include "study-window/ProgressOpening.h"
#include "study-window/QuizPage.h"
#include "study-window/StatisticsView.h"
#include "study-window/StudyWindow.h"
#include "study/Clock.h"
#include "study/ProgressDatabase.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/WindowTestSupport.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

namespace {
// The words are chosen for their letters. ETAIN and TENIA share one draw, so do CHIEN, CHINE and
// NICHE, while RAIES and TARIE are alone on theirs. TOUR is the only word of four letters. Adding
// a word can change the order of questions, the words to find and the scores expected below.
const QStringList fixtureWords = {"ETAIN", "TENIA", "RAIES", "TARIE", "CHIEN", "CHINE", "NICHE", "CHIENS", "NICHES", "ARBRE", "ARBRES",
                                  "MARBRE", "SABRE", "COEUR", "RASER", "TOUR", "CONTOUR", "VAUTOUR"};

// Reads the heights of the first bar set of the first series, so the bars must be added to the
// chart before any line. A chart without bars gives an empty list, which makes the caller's
// comparison fail instead of crashing the run.
QList<qreal> barValues(QChart *chart)
{
    QList<qreal> values;
    const auto series = chart->series();
    if (series.isEmpty())
        return values;
    auto *bars = qobject_cast<QBarSeries *>(series.first());
    if (!bars || bars->barSets().isEmpty())
        return values;
    QBarSet *set = bars->barSets().first();
    for (int i = 0; i < set->count(); ++i)
        values.append(set->at(i));
    return values;
}
} // namespace

// Qt Test runs the private slots in the order they are declared, on this one object. The fixture,
// the folder and the clock are therefore shared: time moved forward by one test stays moved for
// the next ones, so due dates are worked out from the clock rather than written as fixed days.
class TestStudyWindow : public QObject
{
    Q_OBJECT
    FixtureStore *m_fixture = nullptr;
    // Holds the progress files of the window tests. Each test uses a file name of its own, so that
    // cards, settings and answers of one do not turn up in another; a new test needs a new name.
    QTemporaryDir m_dir;

    // One running study window with the database and launcher it is given by reference. The window
    // is declared last so that it is destroyed first, while both still exist. Opening a second
    // Window on the same path stands for a restart of the program.
    struct Window
    {
        Window(const StoreConfig &store, const QString &path, ManualClock &clock) : db(path)
        {
            // The database is opened before the window is built on it. The fixed seed then makes
            // random choices the same on each run, so it has to be set before a quiz starts.
            db.open();
            window = std::make_unique<StudyWindow>(store, db, clock, launcher);
            window->random().seed(3);
            window->setHelpFile(buildProgram("Aide-Orlavi.chm"));
            window->show();
            // Widgets report keyboard focus only in an active window. The tests check hasFocus()
            // and send shortcuts, so the constructor waits here until the window is active.
            QApplication::setActiveWindow(window.get());
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        }
        // Finds a descendant by type and object name. A missing name ends the whole run through
        // qFatal, so callers use the pointer without a null check; renaming a widget in the window
        // means renaming it here too. It works for actions as well as widgets, since it asks only
        // for a QObject type.
        template<typename T> T *child(const char *name) const
        {
            T *found = window->findChild<T *>(QString::fromLatin1(name));
            if (!found)
                qFatal("no child %s", name);
            return found;
        }
        ProgressDatabase db;
        RecordingLauncher launcher;
        std::unique_ptr<StudyWindow> window;
    };

    // Starts on 1 March 2026 at 10:00 and moves only when a test advances it.
    ManualClock m_clock{QDateTime(QDate(2026, 3, 1), QTime(10, 0))};

private slots:
    // A progress file refused at the start: the box offers what its buttons do. One that cannot
    // be used at all has no "save aside", and no word of it.
    void refusedProgressBoxOffersItsButtons_data()
    {
        QTest::addColumn<QByteArray>("content"); // of the file; empty: a file stands where its folder should be
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("damaged") << QByteArray("cartes: CEHIN 1\n")
                                 << QStringList{"Mettre de côté et recommencer", "Continuer sans enregistrer"};
        QTest::newRow("unusable") << QByteArray() << QStringList{"Continuer sans enregistrer"};
    }
    // Runs once per row above. In the "unusable" row a plain file named "dossier" is written and
    // the progress path goes through it, so no folder can be there to hold a database. In the
    // other row the file itself exists but its content is plain text.
    void refusedProgressBoxOffersItsButtons()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, buttons);
        QTemporaryDir dir;
        QFile file(dir.filePath(content.isEmpty() ? "dossier" : "entrainement.db"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.isEmpty() ? QByteArray("pas un dossier") : content);
        file.close();
        const QString path = content.isEmpty() ? dir.filePath("dossier/entrainement.db") : file.fileName();
        // The catcher has to exist before openProgress(), because a modal box keeps that call from
        // returning until something answers it.
        ModalBoxCatcher box;
        const std::unique_ptr<ProgressDatabase> progress = openProgress(path, QDateTime(QDate(2026, 3, 1), QTime(9, 0)), nullptr);
        QVERIFY(box.caught());
        QCOMPARE(box.buttons(), buttons);
        // Ties the wording to the choice: the box speaks of setting the file aside exactly when it
        // has the second button for it.
        QCOMPARE(box.informativeText().contains("de côté"), buttons.size() > 1);
        // With no usable file the caller still gets an open database, held in memory, so the quiz
        // can run while nothing reaches the refused file.
        QVERIFY(progress->isOpen());
        QCOMPARE(progress->path(), QStringLiteral(":memory:"));
    }

    // Qt Test calls this before the first test wherever it is declared, and runs no test if it
    // fails. The French locale and toolkit translations have to be in place before a window is
    // built, since later checks compare toolkit texts such as "&Oui" and "Ctrl+Maj+B".
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QVERIFY2(QtTranslations::installFrench(*QCoreApplication::instance()),
                 "the toolkit's French translations are missing (Debian package qt6-translations-l10n)");
        m_fixture = new FixtureStore(fixtureWords);
    }
    // Also runs when initTestCase() stopped at the translations; the pointer is then still null
    // and deleting it does nothing.
    void cleanupTestCase() { delete m_fixture; }

    // Plays three questions from the first draw to the recap, then replays the missed ones. The
    // three steps cover a repeated word, a full answer and wrong words beside a right one.
    void aFullAnagramQuizOfThreeQuestions()
    {
        Window w(m_fixture->config(), m_dir.filePath("quiz.db"), m_clock);
        w.child<QComboBox>("kindBox")->setCurrentIndex(0);
        w.child<QSpinBox>("lengthBox")->setValue(5);
        w.child<QSpinBox>("countBox")->setValue(3);
        w.child<QComboBox>("orderBox")->setCurrentIndex(0); // by probability
        w.child<QCheckBox>("showCountBox")->setChecked(true);
        QTest::mouseClick(w.child<QPushButton>("startButton"), Qt::LeftButton);

        auto *draw = w.child<QLabel>("drawLabel");
        auto *rank = w.child<QLabel>("rankLabel");
        auto *answer = w.child<QLineEdit>("answerEdit");
        auto *result = w.child<QTextBrowser>("resultView");
        struct Step
        {
            QString draw, toFind, typed;
            QStringList shown;
        };
        // In the first step the accent is ignored, so "étain" and "etain" are one word given twice
        // and TENIA is missed. In the third, TARIE is the only word to find, yet the wrong words
        // make the answer incomplete. TIARE has the right letters but is not in the fixture; RAT
        // uses three of the five letters and is reported as not fitting the draw.
        const QList<Step> steps = {
            {"A E I N T", "2 mots à trouver", "étain etain", {"Réponse incomplète.", "Trouvés : ETAIN", "Manqués : TENIA", "Déjà donnés : ETAIN"}},
            {"A E I R S", "1 mot à trouver", "Raies", {"Réponse complète.", "Trouvés : RAIES", "Manqués : —"}},
            {"A E I R T", "1 mot à trouver", "tarie tiare rat", {"Réponse incomplète.", "Trouvés : TARIE", "Pas dans le dictionnaire : TIARE",
                                                                "Lettres hors du tirage : RAT"}},
        };
        // Probability order gives ranks 1, 2 and 3 to the three draws, so the rank is the loop
        // index plus one. Focus is checked at each question because a player must be able to type
        // on without the mouse.
        for (int i = 0; i < steps.size(); ++i) {
            QCOMPARE(draw->text(), steps.at(i).draw);
            QCOMPARE(rank->text(), QString("Rang de probabilité : %1").arg(i + 1));
            QCOMPARE(w.child<QLabel>("toFindLabel")->text(), steps.at(i).toFind);
            QVERIFY(answer->hasFocus());
            // QTest types ASCII only: an accented letter is put in as an input method would.
            for (QChar c : steps.at(i).typed) {
                if (c.unicode() < 128)
                    QTest::keyClick(answer, c.toLatin1());
                else
                    answer->insert(QString(c));
            }
            QTest::keyClick(answer, Qt::Key_Return); // checks
            for (const QString &line : steps.at(i).shown)
                QVERIFY2(result->toPlainText().contains(line), qPrintable(result->toPlainText()));
            QTest::keyClick(answer, Qt::Key_Return); // next
        }
        // Only RAIES was answered in full, hence 1 of 3. The words found are ETAIN, RAIES and
        // TARIE, 3 out of the 2 + 1 + 1 = 4 to find.
        QCOMPARE(draw->text(), QString("Terminé"));
        QCOMPARE(w.child<QLabel>("scoreLabel")->text(), QString("Score : 1 sur 3 questions complètes ; 3 réponses trouvées sur 4"));
        // The recap: the missed questions, to play again or to put in the box.
        QVERIFY2(result->toPlainText().contains("2 questions manquées"), qPrintable(result->toPlainText()));
        QVERIFY(result->toPlainText().contains("A E I N T — ETAIN TENIA"));
        auto *toBox = w.child<QPushButton>("missedToBoxButton");
        QVERIFY(toBox->isVisible());
        QTest::mouseClick(toBox, Qt::LeftButton);
        // The file was new, so the two cards are the two missed questions.
        QCOMPARE(w.db.cards().size(), 2);
        QTest::mouseClick(w.child<QPushButton>("redoMissedButton"), Qt::LeftButton);
        QCOMPARE(w.child<QLabel>("counterLabel")->text(), QString("Question 1 sur 2"));
        QCOMPARE(draw->text(), QString("A E I N T"));
        QVERIFY(!toBox->isVisible());
        // The replay has started but nothing in it is answered yet, so the day still counts the
        // three answers of the first round, one of them full.
        const QList<ProgressDatabase::Day> days = w.db.answersPerDay();
        QCOMPARE(days.size(), 1);
        QCOMPARE(days.first().answered, 3);
        QCOMPARE(days.first().full, 1);
    }

    // Checks a timed question whose draw is made by the player, from the first letter to the
    // moment time runs out with an entry still unchecked.
    void longestWordRunsOnTheClock()
    {
        Window w(m_fixture->config(), m_dir.filePath("long.db"), m_clock);
        w.child<QComboBox>("kindBox")->setCurrentIndex(3);
        // Choosing the kind fills in its usual time, so this comparison has to come before
        // anything else touches the seconds box.
        QCOMPARE(w.child<QSpinBox>("secondsBox")->value(), QuizRun::usualSeconds(QuizKind::LongestWord));
        w.child<QSpinBox>("countBox")->setValue(1);
        QTest::mouseClick(w.child<QPushButton>("startButton"), Qt::LeftButton);
        auto *answer = w.child<QLineEdit>("answerEdit");
        QVERIFY(!answer->isEnabled()); // the draw comes first
        auto *page = w.window->quizPage();
        // The keys go to the page because the answer field is still disabled. Nine presses, five C
        // and four V, complete the draw; that enables the field and gives it the focus.
        for (Qt::Key key : {Qt::Key_C, Qt::Key_V, Qt::Key_C, Qt::Key_V, Qt::Key_C, Qt::Key_V, Qt::Key_C, Qt::Key_C, Qt::Key_V})
            QTest::keyClick(page, key);
        const QString drawn = w.child<QLabel>("drawLabel")->text().remove(' ');
        QCOMPARE(drawn.size(), QuizPage::DrawSize);
        QVERIFY(answer->isEnabled() && answer->hasFocus());
        auto *bar = w.child<QProgressBar>("timerBar");
        // The bar counts in milliseconds: 30 seconds make 30000.
        QCOMPARE(bar->maximum(), 30000);

        // Ten of the thirty seconds pass at once on the manual clock. The bar follows a moment
        // later, so its value is polled rather than compared straight away.
        m_clock.advanceMs(10000);
        QTRY_COMPARE(bar->value(), 20000);
        QCOMPARE(bar->text(), QString("20 s"));
        auto *result = w.child<QTextBrowser>("resultView");
        QVERIFY(result->toPlainText().isEmpty());
        // Typed but not confirmed with Return. When the last 20 seconds pass, the entry is checked
        // as it stands, the field becomes read-only and the question is recorded as answered once.
        QTest::keyClicks(answer, "zzz");
        m_clock.advanceMs(20000);
        QTRY_VERIFY(result->toPlainText().contains("Temps écoulé."));
        QVERIFY(result->toPlainText().contains("Lettres hors du tirage : ZZZ"));
        QVERIFY(answer->isReadOnly());
        QCOMPARE(w.db.answersPerDay().first().answered, 1);
    }

    // Leaves a quiz of two after its first answer, reopens the same file a day later and expects
    // the settings and the next rank to be there.
    void aQuizResumesAtItsNextRankAfterARestart()
    {
        const QString path = m_dir.filePath("resume.db");
        {
            Window w(m_fixture->config(), path, m_clock);
            w.child<QSpinBox>("lengthBox")->setValue(5);
            w.child<QSpinBox>("countBox")->setValue(2);
            QCOMPARE(w.child<QSpinBox>("startRankBox")->value(), 1);
            QTest::mouseClick(w.child<QPushButton>("startButton"), Qt::LeftButton);
            auto *answer = w.child<QLineEdit>("answerEdit");
            QTest::keyClicks(answer, "etain");
            QTest::keyClick(answer, Qt::Key_Return);
            // The start rank moves from 1 to 2 as soon as the answer is checked, before the player
            // goes on to the next question, so leaving at this point does not repeat the draw.
            QCOMPARE(w.child<QSpinBox>("startRankBox")->value(), 2); // the next start follows each answer
        }
        m_clock.advanceDays(1);
        Window w(m_fixture->config(), path, m_clock);
        // The choices of the last quiz, and where it left off.
        QCOMPARE(w.child<QSpinBox>("lengthBox")->value(), 5);
        QCOMPARE(w.child<QSpinBox>("countBox")->value(), 2);
        QCOMPARE(w.child<QSpinBox>("startRankBox")->value(), 2);
        QTest::mouseClick(w.child<QPushButton>("startButton"), Qt::LeftButton);
        QCOMPARE(w.child<QLabel>("rankLabel")->text(), QString("Rang de probabilité : 2"));
        QCOMPARE(w.child<QLabel>("drawLabel")->text(), QString("A E I R S"));
    }

    // 1280 × 1024 pixels at a scale of 1.5 leave 853 × 682 to the window and its frame.
    void theWindowFitsASmallScreenAtALargeScale()
    {
        Window w(m_fixture->config(), m_dir.filePath("fit.db"), m_clock);
        // Whole-number division rounds down: 2560 / 3 gives 853 and 2048 / 3 gives 682.
        const QSize screen(1280 * 2 / 3, 1024 * 2 / 3);
        // Sets aside 20 pixels of width and 40 of height for the frame, which leaves 833 × 642.
        // The larger of the layout's minimum and the explicit minimum counts, as the window cannot
        // be made smaller than either.
        auto fits = [&](const QString &what) {
            const QSize least = w.window->minimumSizeHint().expandedTo(w.window->minimumSize());
            QVERIFY2(least.width() <= screen.width() - 20 && least.height() <= screen.height() - 40,
                     qPrintable(QString("%1 needs %2 × %3").arg(what).arg(least.width()).arg(least.height())));
        };
        for (int tab = 0; tab < w.child<QTabWidget>("tabs")->count(); ++tab) {
            w.child<QTabWidget>("tabs")->setCurrentIndex(tab);
            fits(QString("page %1").arg(tab));
        }
        w.child<QTabWidget>("tabs")->setCurrentIndex(0);
        // A timed question shows every button; the recap shows its own.
        w.child<QSpinBox>("lengthBox")->setValue(5);
        w.child<QSpinBox>("countBox")->setValue(1);
        w.child<QSpinBox>("secondsBox")->setValue(30);
        QTest::mouseClick(w.child<QPushButton>("startButton"), Qt::LeftButton);
        QTest::keyClicks(w.child<QLineEdit>("answerEdit"), "etain");
        fits("a timed question");
        // The first Return checks the answer and the second opens the recap. Only "etain" was
        // typed, so TENIA is missed and the recap has a question to replay; with a full answer its
        // button would have no reason to show.
        QTest::keyClick(w.child<QLineEdit>("answerEdit"), Qt::Key_Return);
        QTest::keyClick(w.child<QLineEdit>("answerEdit"), Qt::Key_Return);
        QVERIFY(w.child<QPushButton>("redoMissedButton")->isVisible());
        fits("the recap");
        // A layout that needs more room would keep the window larger than asked, so reaching the
        // exact size shows that the recap really fits.
        w.window->resize(screen.width() - 20, screen.height() - 40);
        QTRY_COMPARE(w.window->size(), QSize(screen.width() - 20, screen.height() - 40));
    }

    // On the screen the test runs on (1280 × 1024 at a scale of 1.5 in its own run): the window
    // opens within it, and at that size every control of each page is inside the window.
    void theWindowOpensWithinItsScreen()
    {
        if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QSKIP("needs the 1280 × 1024 screen and the scale of its own run");
        const QScreen *screen = QGuiApplication::primaryScreen();
        // Qt gives the screen size in scaled units, and dividing a QSize rounds to the nearest
        // whole number: at a scale of 1.5 that is 853 × 683, one more in height than the
        // rounded-down size in the test above.
        QCOMPARE(screen->geometry().size(), QSize(1280, 1024) / qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        const QRect room = screen->availableGeometry();
        Window w(m_fixture->config(), m_dir.filePath("screen.db"), m_clock);
        const QSize least = w.window->minimumSizeHint().expandedTo(w.window->minimumSize());
        QVERIFY2(least.width() <= room.width() && least.height() <= room.height(),
                 qPrintable(QString("needs %1 × %2 on %3 × %4").arg(least.width()).arg(least.height()).arg(room.width()).arg(room.height())));
        QVERIFY2(w.window->width() <= room.width() && w.window->height() <= room.height(),
                 qPrintable(QString("opens at %1 × %2").arg(w.window->width()).arg(w.window->height())));
        w.window->resize(room.size());
        auto *tabs = w.child<QTabWidget>("tabs");
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            // Lets the page just shown be laid out; positions read before that could be those of
            // an earlier layout.
            QCoreApplication::processEvents();
            const QRect inside = w.window->rect();
            for (QWidget *control : tabs->currentWidget()->findChildren<QWidget *>()) {
                // Only visible controls that a user operates are measured: buttons (check boxes
                // included), number fields and drop-down lists. Labels and containers are left
                // out.
                if (!control->isVisible() || (!qobject_cast<QAbstractButton *>(control) && !qobject_cast<QAbstractSpinBox *>(control)
                                              && !qobject_cast<QComboBox *>(control)))
                    continue;
                // A control's own position is relative to its parent, so it is mapped to the
                // window before the two rectangles are compared.
                const QRect at(control->mapTo(w.window.get(), QPoint(0, 0)), control->size());
                QVERIFY2(inside.contains(at), qPrintable(QString("page %1: %2 at %3,%4 %5 × %6 outside %7 × %8")
                                                             .arg(tab)
                                                             .arg(control->objectName())
                                                             .arg(at.x())
                                                             .arg(at.y())
                                                             .arg(at.width())
                                                             .arg(at.height())
                                                             .arg(inside.width())
                                                             .arg(inside.height())));
            }
        }
    }

    void theToolkitSpeaksFrench()
    {
        Window w(m_fixture->config(), m_dir.filePath("french.db"), m_clock);
        // The caller owns a menu made by createStandardContextMenu(), hence the unique_ptr.
        std::unique_ptr<QMenu> menu(w.child<QLineEdit>("answerEdit")->createStandardContextMenu());
        QStringList texts;
        // An entry's text can carry a mnemonic mark and, after a tab, its shortcut:
        // "&Coller\tCtrl+V" is reduced to "Coller" before it is looked up.
        for (const QAction *a : menu->actions())
            texts.append(a->text().remove('&').section('\t', 0, 0));
        for (const char *french : {"Annuler", "Coller", "Tout sélectionner"})
            QVERIFY2(texts.contains(QString::fromUtf8(french)), qPrintable(texts.join(" | ")));
        auto *addAll = w.child<QAction>("addAllToBoxAction");
        // The native form of a shortcut names its keys in the toolkit's language, so "Maj" instead
        // of "Shift" shows that the translation reached the shortcuts too.
        QCOMPARE(addAll->shortcut().toString(QKeySequence::NativeText), QString("Ctrl+Maj+B"));
    }

    // The first Return on an empty field only shows a question in the hint; the second passes. A
    // pass is recorded like an answer with nothing found, hence 0 of 1 question and 0 of the 2
    // words.
    void anEmptyEntreeAsksOnceBeforePassing()
    {
        Window w(m_fixture->config(), m_dir.filePath("skip.db"), m_clock);
        w.child<QSpinBox>("lengthBox")->setValue(5);
        w.child<QSpinBox>("countBox")->setValue(2);
        QTest::mouseClick(w.child<QPushButton>("startButton"), Qt::LeftButton);
        auto *answer = w.child<QLineEdit>("answerEdit");
        auto *result = w.child<QTextBrowser>("resultView");
        QTest::keyClick(answer, Qt::Key_Return);
        QVERIFY(result->toPlainText().isEmpty()); // not an answer
        QVERIFY(w.child<QLabel>("hintLabel")->text().startsWith("Passer la question ?"));
        QVERIFY(w.db.answersPerDay().isEmpty());
        QTest::keyClick(answer, Qt::Key_Return); // passed
        QVERIFY(result->toPlainText().contains("Manqués : ETAIN TENIA"));
        QCOMPARE(w.child<QLabel>("scoreLabel")->text(), QString("Score : 0 sur 1 question complète ; 0 réponse trouvée sur 2"));
        QTest::keyClick(answer, Qt::Key_Return); // next
        // The confirmation given for the first question does not carry over: this Return only asks
        // again, so the database still counts one answer.
        QTest::keyClick(answer, Qt::Key_Return);
        QVERIFY(result->toPlainText().isEmpty()); // the next question asks again
        QCOMPARE(w.db.answersPerDay().first().answered, 1);
    }

    void startingAnotherQuizAsksFirst_data()
    {
        QTest::addColumn<int>("press");
        QTest::addColumn<QString>("counter");
        QTest::newRow("kept") << int(QMessageBox::No) << "Question 2 sur 3";
        QTest::newRow("dropped") << int(QMessageBox::Yes) << "Question 1 sur 1";
    }
    // Starts a quiz of one while a quiz of three is at its second question. "No" leaves the
    // counter at 2 of 3, although the count box already says 1; "Yes" replaces the quiz and the
    // counter reads 1 of 1.
    void startingAnotherQuizAsksFirst()
    {
        QFETCH(int, press);
        QFETCH(QString, counter);
        // The button's value goes into the file name, so the second row does not open the progress
        // left by the first.
        Window w(m_fixture->config(), m_dir.filePath(QString("again%1.db").arg(press)), m_clock);
        w.child<QSpinBox>("lengthBox")->setValue(5);
        w.child<QSpinBox>("countBox")->setValue(3);
        QTest::mouseClick(w.child<QPushButton>("startButton"), Qt::LeftButton);
        auto *answer = w.child<QLineEdit>("answerEdit");
        QTest::keyClicks(answer, "etain");
        QTest::keyClick(answer, Qt::Key_Return);
        QTest::keyClick(answer, Qt::Key_Return);
        w.child<QSpinBox>("countBox")->setValue(1);
        // Built before the click, because the click does not return until the modal box has been
        // answered with the given button.
        ModalBoxCatcher box{QMessageBox::StandardButton(press)};
        QTest::mouseClick(w.child<QPushButton>("startButton"), Qt::LeftButton);
        QVERIFY(box.caught());
        QVERIFY2(box.text().contains("questionnaire est en cours"), qPrintable(box.text()));
        QCOMPARE(box.caption(), QString("Orlavi")); // the program's name once
        QVERIFY2(box.buttons().contains("&Oui") && box.buttons().contains("&Non"), qPrintable(box.buttons().join(" | ")));
        QCOMPARE(w.child<QLabel>("counterLabel")->text(), counter);
    }

    // Time spent on another tab or in a pause must not count. Of 20 seconds, 5 + 1 + 2 are spent
    // on the question and two full minutes are not, which leaves 12 at the end.
    void theClockStopsOnAnotherTabAndOnThePauseKey()
    {
        Window w(m_fixture->config(), m_dir.filePath("pause.db"), m_clock);
        w.child<QSpinBox>("lengthBox")->setValue(5);
        w.child<QSpinBox>("secondsBox")->setValue(20);
        QTest::mouseClick(w.child<QPushButton>("startButton"), Qt::LeftButton);
        auto *bar = w.child<QProgressBar>("timerBar");
        auto *draw = w.child<QLabel>("drawLabel");
        auto *answer = w.child<QLineEdit>("answerEdit");
        m_clock.advanceMs(5000);
        QTRY_COMPARE(bar->value(), 15000);

        // The 60 seconds spent on the card box would have ended the question. Only the second
        // after the return counts, taking the bar from 15000 to 14000.
        QTest::keyClick(w.window.get(), Qt::Key_2, Qt::ControlModifier); // the card box
        m_clock.advanceMs(60000);
        QTest::keyClick(w.window.get(), Qt::Key_1, Qt::ControlModifier); // back
        m_clock.advanceMs(1000);
        QTRY_COMPARE(bar->value(), 14000);
        QCOMPARE(draw->text(), QString("A E I N T"));

        QTest::keyClick(answer, Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE(draw->text(), QString("En pause")); // the draw is hidden while the clock stands
        QVERIFY(!answer->isEnabled());
        m_clock.advanceMs(60000);
        // Waits in real time so that the page's own refresh has a chance to run. A polled
        // comparison would pass at once on the old value and would not show that the bar stands
        // still.
        QTest::qWait(250);
        QCOMPARE(bar->value(), 14000);
        QVERIFY(w.child<QTextBrowser>("resultView")->toPlainText().isEmpty()); // no time up
        // Sent to the window this time, since the answer field is disabled during the pause and a
        // disabled widget does not take key presses.
        QTest::keyClick(w.window.get(), Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE(draw->text(), QString("A E I N T"));
        QVERIFY(answer->isEnabled() && answer->hasFocus());
        m_clock.advanceMs(2000);
        QTRY_COMPARE(bar->value(), 12000);
    }

    // The kinds whose answer is more than words: typed, checked, and their question kept in the box.
    void benjaminsAndHookedAnagramsAreAnsweredAndBoxed_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("draw");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("card");
        // Both ways of giving a benjamin are used: the added letters alone, "con", and the whole
        // word with a hyphen, "vau-tour". Both are shown back in the hyphenated form.
        QTest::newRow("benjamins as letters and a word") << int(QuizKind::Benjamins) << 4 << "TOUR" << "con vau-tour"
                                                         << QStringList{"Réponse complète.", "Trouvés : CON-TOUR VAU-TOUR",
                                                                        "Mots : CONTOUR VAUTOUR"}
                                                         << "Benjamins : TOUR";
        // ETAINS is not among the fixture words, so the S is a false hook and ETAIN counts as
        // missed although the word itself was typed. TENIA is given without a hook and is right,
        // as TENIAS is not there either.
        QTest::newRow("hooked anagrams, one with a hook it has not") << int(QuizKind::HookedAnagrams) << 5 << "A E I N T" << "etain-s tenia"
                                                                     << QStringList{"Réponse incomplète.", "Trouvés : TENIA",
                                                                                    "Manqués : ETAIN", "Raccords faux : ETAIN-S"}
                                                                     << "Anagrammes avec raccords : AEINT";
    }
    void benjaminsAndHookedAnagramsAreAnsweredAndBoxed()
    {
        QFETCH(int, kind);
        QFETCH(int, length);
        QFETCH(QString, draw);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, card);
        Window w(m_fixture->config(), m_dir.filePath(QString("kind%1.db").arg(kind)), m_clock);
        auto *kinds = w.child<QComboBox>("kindBox");
        // The kind is looked up by the value stored with the entry, so the test does not depend on
        // the order of the list.
        kinds->setCurrentIndex(kinds->findData(kind));
        w.child<QSpinBox>("lengthBox")->setValue(length);
        w.child<QSpinBox>("countBox")->setValue(1);
        w.child<QComboBox>("orderBox")->setCurrentIndex(0);
        QTest::mouseClick(w.child<QPushButton>("startButton"), Qt::LeftButton);
        QCOMPARE(w.child<QLabel>("drawLabel")->text(), draw);
        auto *answer = w.child<QLineEdit>("answerEdit");
        QTest::keyClicks(answer, typed);
        QTest::keyClick(answer, Qt::Key_Return);
        const QString result = w.child<QTextBrowser>("resultView")->toPlainText();
        for (const QString &line : shown)
            QVERIFY2(result.contains(line), qPrintable(result));
        QTest::mouseClick(w.child<QPushButton>("addToBoxButton"), Qt::LeftButton);
        QTest::keyClick(w.window.get(), Qt::Key_2, Qt::ControlModifier);
        auto *list = w.child<QTableView>("cardList");
        // The file belongs to this row alone, so the only card must be the question just added.
        QCOMPARE(list->model()->rowCount(), 1);
        QCOMPARE(list->model()->index(0, 0).data().toString(), card);
    }

    // Follows one card through the box: added, raised to box 1 by a full answer, sent back to box
    // 0 by hand, due the next day and reviewed with a changed interval. It is added before the
    // answer because the answer then moves the card.
    void aQuestionAddedToTheBoxComesBackWhenDue()
    {
        Window w(m_fixture->config(), m_dir.filePath("box.db"), m_clock);
        w.child<QSpinBox>("lengthBox")->setValue(5);
        w.child<QSpinBox>("countBox")->setValue(1);
        QTest::mouseClick(w.child<QPushButton>("startButton"), Qt::LeftButton);
        auto *answer = w.child<QLineEdit>("answerEdit");
        QTest::keyClick(answer, Qt::Key_B, Qt::ControlModifier); // Ajouter à la boîte
        QTRY_VERIFY(!w.child<QPushButton>("addToBoxButton")->isEnabled()); // a button's key clicks it a moment later
        QTest::keyClicks(answer, "etain tenia");
        QTest::keyClick(answer, Qt::Key_Return);
        QCOMPARE(w.db.card("anagrammes:AEINT")->box, 1);
        QTest::keyClick(answer, Qt::Key_F, Qt::ControlModifier); // Compter faux
        // Counting the answer as wrong undoes the promotion and makes the card due tomorrow, which
        // is why the clock moves by exactly one day below.
        QTRY_COMPARE(w.db.card("anagrammes:AEINT")->box, 0);
        QCOMPARE(w.db.card("anagrammes:AEINT")->due, m_clock.today().addDays(1));

        m_clock.advanceDays(1);
        QTest::keyClick(w.window.get(), Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(w.child<QTabWidget>("tabs")->currentIndex(), 1);
        QCOMPARE(w.child<QLabel>("dueLabel")->text(), QString("1 question à revoir aujourd'hui."));
        auto *interval = w.child<QSpinBox>("interval1");
        interval->setValue(5);
        // setValue() does not emit editingFinished(), which a user's edit would, so it is emitted
        // by hand to have the new interval saved.
        emit interval->editingFinished();
        QCOMPARE(w.db.intervals().at(1), 5);
        QTest::mouseClick(w.child<QPushButton>("reviewButton"), Qt::LeftButton);
        QCOMPARE(w.child<QTabWidget>("tabs")->currentIndex(), 0);
        QCOMPARE(w.child<QLabel>("drawLabel")->text(), QString("A E I N T"));
        QTest::keyClicks(answer, "tenia etain");
        QTest::keyClick(answer, Qt::Key_Return);
        QVERIFY(w.child<QTextBrowser>("resultView")->toPlainText().contains("Raccords : ETAIN TENIA"));
        // The review moves the card from box 0 to box 1, whose interval was just set to 5 days, so
        // it is due five days from the new today.
        QCOMPARE(w.db.card("anagrammes:AEINT")->due, m_clock.today().addDays(5));
    }

    void theCardListSearchesSortsAndRemoves()
    {
        const QString path = m_dir.filePath("cards.db");
        const QDateTime t = m_clock.now();
        {
            ProgressDatabase db(path);
            db.open();
            db.putCard({"anagrammes:AEINT", 2, t.date().addDays(3), t});
            db.putCard({"pivots:ARBRE", 1, t.date().addDays(-2), t});
            db.putCard({"anagrammes:CEHIN", 0, t.date().addDays(-1), t});
        }
        Window w(m_fixture->config(), path, m_clock);
        QTest::keyClick(w.window.get(), Qt::Key_2, Qt::ControlModifier);
        auto *list = w.child<QTableView>("cardList");
        // Reads a column as the list shows it, after sorting and searching: 0 is the question, 1
        // the box and 2 the due date.
        auto column = [&](int c) {
            QStringList out;
            for (int r = 0; r < list->model()->rowCount(); ++r)
                out.append(list->model()->index(r, c).data().toString());
            return out;
        };
        QCOMPARE(column(0), (QStringList{"Pivots : ARBRE", "Anagrammes : CEHIN", "Anagrammes : AEINT"})); // soonest due first
        QCOMPARE(column(1), (QStringList{"1", "0", "2"}));
        QCOMPARE(column(2).first(), t.date().addDays(-2).toString("dd/MM/yyyy"));
        list->sortByColumn(1, Qt::AscendingOrder);
        QCOMPARE(column(0).first(), QString("Anagrammes : CEHIN"));
        QTest::keyClicks(w.child<QLineEdit>("cardSearch"), "anagr");
        QCOMPARE(list->model()->rowCount(), 2);
        // Sorted by box, the two cards left by the search are CEHIN in box 0 and AEINT in box 2,
        // so the second row is AEINT.
        list->selectRow(1); // AEINT
        QTest::mouseClick(w.child<QPushButton>("backToBoxZeroButton"), Qt::LeftButton);
        QCOMPARE(w.db.card("anagrammes:AEINT")->box, 0);
        QCOMPARE(w.db.card("anagrammes:AEINT")->due, t.date());
        list->selectRow(0);
        // Both cards are now in box 0, so either may come first. The title is read before the
        // removal and the test does not assume which one it is.
        const QString removed = list->model()->index(0, 0).data().toString();
        QTest::mouseClick(w.child<QPushButton>("removeCardButton"), Qt::LeftButton);
        QCOMPARE(w.db.cards().size(), 2);
        QVERIFY(!column(0).contains(removed));
        // The label counts cards that the search hides. ARBRE was due two days ago, and the
        // remaining anagram card is due whichever of the two was removed: CEHIN since yesterday,
        // AEINT since today.
        QCOMPARE(w.child<QLabel>("dueLabel")->text(), QString("2 questions à revoir aujourd'hui."));
        // Repousser: the two due spread over the next days, one today.
        w.child<QSpinBox>("postponeDays")->setValue(2);
        QTest::mouseClick(w.child<QPushButton>("postponeButton"), Qt::LeftButton);
        QCOMPARE(w.child<QLabel>("dueLabel")->text(), QString("1 question à revoir aujourd'hui."));
    }

    void anOwnListIsStudiedKeptAndItsMissedWordsExported()
    {
        Window w(m_fixture->config(), m_dir.filePath("list.db"), m_clock);
        const QString listPath = m_dir.filePath("club.txt");
        {
            QFile list(listPath);
            QVERIFY(list.open(QIODevice::WriteOnly));
            // The file mixes a remark, a lower-case word, a line that is not a word and an
            // upper-case word. The refused line is reported by its place in the file, 3, so the
            // remark counts as a line.
            list.write("# mes mots\nniche\n3 rue\nTENIA\n");
        }
        ModalBoxCatcher box;
        QVERIFY(w.window->studyListFile(listPath));
        QVERIFY(box.caught());
        QVERIFY2(box.text().contains("ligne 3 : 3 rue"), qPrintable(box.text()));
        QCOMPARE(w.db.ownLists().size(), 1);
        QCOMPARE(w.db.ownLists().first().name, QString("club"));
        QCOMPARE(w.db.ownListEntries(w.db.ownLists().first().id), (QStringList{"NICHE", "TENIA"}));
        QCOMPARE(w.child<QLabel>("counterLabel")->text(), QString("Question 1 sur 2"));
        // Each entry becomes the anagram question of its letters, in file order. NICHE therefore
        // asks for CHIEN and CHINE as well.
        QCOMPARE(w.child<QLabel>("drawLabel")->text(), QString("C E H I N"));
        auto *answer = w.child<QLineEdit>("answerEdit");
        QTest::keyClicks(answer, "niche");
        QTest::keyClick(answer, Qt::Key_Return);
        QTest::keyClick(answer, Qt::Key_Return);
        QTest::keyClicks(answer, "tenia etain");
        QTest::keyClick(answer, Qt::Key_Return);

        const QString exported = m_dir.filePath("manques.txt");
        QVERIFY(w.window->exportText(exported, w.window->quizPage()->run().missedWords()));
        QFile out(exported);
        QVERIFY(out.open(QIODevice::ReadOnly));
        // Only "niche" was given for the first draw and the second was answered in full, so two
        // words are missed. The export writes one word per line, with a line end after the last.
        QCOMPARE(out.readAll(), QByteArray("CHIEN\nCHINE\n"));
    }

    void everyQuestionOfAQuizGoesIntoTheBoxAtOnce()
    {
        Window w(m_fixture->config(), m_dir.filePath("all.db"), m_clock);
        w.child<QSpinBox>("lengthBox")->setValue(5);
        w.child<QSpinBox>("countBox")->setValue(3);
        QTest::mouseClick(w.child<QPushButton>("startButton"), Qt::LeftButton);
        auto *answer = w.child<QLineEdit>("answerEdit");
        QTest::keyClick(answer, Qt::Key_B, Qt::ControlModifier); // the first one alone
        QTRY_COMPARE(w.db.cards().size(), 1);
        QTest::keyClicks(answer, "etain");
        QTest::keyClick(answer, Qt::Key_Return);
        QTest::keyClick(answer, Qt::Key_Return);
        QTest::keyClick(answer, Qt::Key_B, Qt::ControlModifier); // the key still works on the next one
        QTRY_COMPARE(w.db.cards().size(), 2);
        // Adds the whole quiz, including the third question not yet reached. The first two are
        // already in the box and are not doubled, so the total is 3 and not 5.
        QTest::keyClick(answer, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.db.cards().size(), 3);
        // The question on screen was added as well, which the button's text reflects.
        QCOMPARE(w.child<QPushButton>("addToBoxButton")->text(), QString("Dans la boîte"));
    }

    void theStatisticsAreDrawn()
    {
        const QString path = m_dir.filePath("stats.db");
        {
            ProgressDatabase db(path);
            db.open();
            const QDateTime day1(QDate(2026, 2, 27), QTime(20, 0));
            // Four answers on 27 February, only the first of them full, and one full answer the
            // next day: bars of 4 and 1, and 2 full out of 5, or 40 %. The seconds added keep the
            // times apart.
            for (int i = 0; i < 4; ++i)
                db.recordAnswer("anagrammes:AEINT", day1.addSecs(i), i == 0, std::nullopt);
            db.recordAnswer("anagrammes:AEINT", day1.addDays(1), true, std::nullopt);
            db.putCard({"anagrammes:AEINT", 0, day1.date(), day1});
            db.putCard({"pivots:ARBRE", 2, day1.date(), day1});
            db.putCard({"n+1:CEHIN", 2, day1.date(), day1});
        }
        Window w(m_fixture->config(), path, m_clock);
        QTest::keyClick(w.window.get(), Qt::Key_3, Qt::ControlModifier);
        auto *view = w.child<StatisticsView>("statisticsView");
        QVERIFY(view->isVisible());
        QCOMPARE(barValues(view->dailyChart()), (QList<qreal>{4, 1}));
        // One bar for each box from 0 to 6, empty ones included. The cards are counted together
        // whatever their kind, so box 2 holds both the pivot and the "n+1" card.
        QCOMPARE(barValues(view->boxChart()), (QList<qreal>{1, 0, 2, 0, 0, 0, 0}));
        QCOMPARE(w.child<QLabel>("statisticsSummary")->text(),
                 QString("5 questions répondues, 2 en entier (40 %) ; 3 questions dans la boîte à cartes."));
        const QImage picture = view->grab().toImage();
        QVERIFY(!picture.isNull());
        // Something is drawn: more than a handful of colours.
        QSet<QRgb> colours;
        // Looks at one pixel in seven each way, which is enough to tell a drawn chart from a blank
        // area and much quicker than reading the whole picture.
        for (int y = 0; y < picture.height(); y += 7)
            for (int x = 0; x < picture.width(); x += 7)
                colours.insert(picture.pixel(x, y));
        QVERIFY(colours.size() > 10);
    }

    // One day of answers: its rate is a point that shows, under one set of grid lines.
    void theStatisticsOfASingleDayShowItsPoint()
    {
        const QString path = m_dir.filePath("oneday.db");
        {
            ProgressDatabase db(path);
            db.open();
            const QDateTime day(QDate(2026, 3, 2), QTime(9, 0));
            for (int i = 0; i < 3; ++i)
                db.recordAnswer("anagrammes:AEINT", day.addSecs(i), i > 0, std::nullopt);
        }
        Window w(m_fixture->config(), path, m_clock);
        QTest::keyClick(w.window.get(), Qt::Key_3, Qt::ControlModifier);
        QChart *chart = w.child<StatisticsView>("statisticsView")->dailyChart();
        QCOMPARE(barValues(chart), (QList<qreal>{3}));
        int gridded = 0;
        // Counts the vertical axes that draw grid lines. The chart shows both a number of answers
        // and a rate, and two sets of lines on different scales would be hard to read.
        for (QAbstractAxis *axis : chart->axes())
            gridded += axis->isGridLineVisible() && axis->orientation() == Qt::Vertical ? 1 : 0;
        QCOMPARE(gridded, 1);
        QLineSeries *rate = nullptr;
        // Keeps the first line series; the cast gives null for the bars, which are then passed
        // over.
        for (QAbstractSeries *series : chart->series())
            rate = rate ? rate : qobject_cast<QLineSeries *>(series);
        QVERIFY(rate);
        QCOMPARE(rate->count(), 1);
        // A line through a single point has no length and would draw nothing, so the point itself
        // must be made visible.
        QVERIFY(rate->pointsVisible());
    }

    // F1 on each tab: its own page, at the part about that tab.
    void helpOpensItsOwnPage()
    {
        Window w(m_fixture->config(), m_dir.filePath("help.db"), m_clock);
        auto *tabs = w.window->findChild<QTabWidget *>();
        QVERIFY(tabs);
        const QStringList places = {"", "boite", "statistiques"};
        // Ends on the first tab again, whose fragment is empty, to check that the part opened for
        // the tab before is not kept by a viewer already on screen.
        for (int tab : {0, 1, 2, 0}) {
            tabs->setCurrentIndex(tab);
            QTest::keyClick(w.window.get(), Qt::Key_F1);
            QTRY_VERIFY(w.window->helpViewer()->isVisible());
            QCOMPARE(w.window->helpViewer()->windowTitle(), QString("Entraînement"));
            const auto *browser = w.window->helpViewer()->findChild<QTextBrowser *>();
            QCOMPARE(browser->source().fragment(), places.at(tab));
            // Brings the study window to the front again, as the next F1 is pressed there and not
            // in the help viewer.
            w.window->activateWindow();
        }
    }
};

// Supplies main(), with the application object that widgets need. The generated moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestStudyWindow)
#include "test_study_window.moc"
