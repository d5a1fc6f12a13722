#include "extras/HelpViewer.h"
#include "study-window/ProgressOpening.h"
#include "study-window/QuizPage.h"
#include "study-window/StatisticsView.h"
#include "study-window/StudyWindow.h"
#include "study/Clock.h"
#include "study/ProgressDatabase.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/WindowTestSupport.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

namespace {
const QStringList fixtureWords = {"ETAIN", "TENIA", "RAIES", "TARIE", "CHIEN", "CHINE", "NICHE", "CHIENS", "NICHES", "ARBRE", "ARBRES",
                                  "MARBRE", "SABRE", "COEUR", "RASER"};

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

class TestStudyWindow : public QObject
{
    Q_OBJECT
    FixtureStore *m_fixture = nullptr;
    QTemporaryDir m_dir;

    struct Window
    {
        Window(const StoreConfig &store, const QString &path, ManualClock &clock) : db(path)
        {
            db.open();
            window = std::make_unique<StudyWindow>(store, db, clock, launcher);
            window->random().seed(3);
            window->setHelpFile(buildProgram("Aide-Orlavi.chm"));
            window->show();
            QApplication::setActiveWindow(window.get());
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        }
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
        ModalBoxCatcher box;
        const std::unique_ptr<ProgressDatabase> progress = openProgress(path, QDateTime(QDate(2026, 3, 1), QTime(9, 0)), nullptr);
        QVERIFY(box.caught());
        QCOMPARE(box.buttons(), buttons);
        QCOMPARE(box.informativeText().contains("de côté"), buttons.size() > 1);
        QVERIFY(progress->isOpen());
        QCOMPARE(progress->path(), QStringLiteral(":memory:"));
    }

    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        m_fixture = new FixtureStore(fixtureWords);
    }
    void cleanupTestCase() { delete m_fixture; }

    void aFullAnagramQuizOfThreeQuestions()
    {
        Window w(m_fixture->config(), m_dir.filePath("quiz.db"), m_clock);
        w.child<QComboBox>("kindBox")->setCurrentIndex(0);
        w.child<QSpinBox>("lengthBox")->setValue(5);
        w.child<QSpinBox>("countBox")->setValue(3);
        w.child<QComboBox>("orderBox")->setCurrentIndex(0); // by probability
        QTest::mouseClick(w.child<QPushButton>("startButton"), Qt::LeftButton);

        auto *draw = w.child<QLabel>("drawLabel");
        auto *rank = w.child<QLabel>("rankLabel");
        auto *answer = w.child<QLineEdit>("answerEdit");
        auto *result = w.child<QTextBrowser>("resultView");
        struct Step
        {
            QString draw, typed;
            QStringList shown;
        };
        const QList<Step> steps = {
            {"A E I N T", "étain", {"Réponse incomplète.", "Trouvés : ETAIN", "Manqués : TENIA"}},
            {"A E I R S", "Raies", {"Réponse complète.", "Trouvés : RAIES", "Manqués : —"}},
            {"A E I R T", "tarie tiare", {"Réponse incomplète.", "Trouvés : TARIE", "Refusés : TIARE"}},
        };
        for (int i = 0; i < steps.size(); ++i) {
            QCOMPARE(draw->text(), steps.at(i).draw);
            QCOMPARE(rank->text(), QString("Rang de probabilité : %1").arg(i + 1));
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
        QCOMPARE(draw->text(), QString("Terminé"));
        QCOMPARE(w.child<QLabel>("scoreLabel")->text(), QString("Score : 1 sur 3 questions complètes ; 3 réponses trouvées sur 4"));
        const QList<ProgressDatabase::Day> days = w.db.answersPerDay();
        QCOMPARE(days.size(), 1);
        QCOMPARE(days.first().answered, 3);
        QCOMPARE(days.first().full, 1);
    }

    void longestWordRunsOnTheClock()
    {
        Window w(m_fixture->config(), m_dir.filePath("long.db"), m_clock);
        w.child<QComboBox>("kindBox")->setCurrentIndex(3);
        QCOMPARE(w.child<QSpinBox>("secondsBox")->value(), QuizRun::usualSeconds(QuizKind::LongestWord));
        w.child<QSpinBox>("countBox")->setValue(1);
        QTest::mouseClick(w.child<QPushButton>("startButton"), Qt::LeftButton);
        auto *answer = w.child<QLineEdit>("answerEdit");
        QVERIFY(!answer->isEnabled()); // the draw comes first
        auto *page = w.window->quizPage();
        for (Qt::Key key : {Qt::Key_C, Qt::Key_V, Qt::Key_C, Qt::Key_V, Qt::Key_C, Qt::Key_V, Qt::Key_C, Qt::Key_C, Qt::Key_V})
            QTest::keyClick(page, key);
        const QString drawn = w.child<QLabel>("drawLabel")->text().remove(' ');
        QCOMPARE(drawn.size(), QuizPage::DrawSize);
        QVERIFY(answer->isEnabled() && answer->hasFocus());
        auto *bar = w.child<QProgressBar>("timerBar");
        QCOMPARE(bar->maximum(), 30000);

        m_clock.advanceMs(10000);
        QTRY_COMPARE(bar->value(), 20000);
        QCOMPARE(bar->text(), QString("20 s"));
        auto *result = w.child<QTextBrowser>("resultView");
        QVERIFY(result->toPlainText().isEmpty());
        QTest::keyClicks(answer, "zzz");
        m_clock.advanceMs(20000);
        QTRY_VERIFY(result->toPlainText().contains("Temps écoulé."));
        QVERIFY(result->toPlainText().contains("Refusés : ZZZ"));
        QVERIFY(answer->isReadOnly());
        QCOMPARE(w.db.answersPerDay().first().answered, 1);
    }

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
        QTRY_COMPARE(w.db.card("anagrammes:AEINT")->box, 0);
        QCOMPARE(w.db.card("anagrammes:AEINT")->due, m_clock.today().addDays(1));

        m_clock.advanceDays(1);
        QTest::keyClick(w.window.get(), Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(w.child<QTabWidget>("tabs")->currentIndex(), 1);
        QCOMPARE(w.child<QLabel>("dueLabel")->text(), QString("1 question à revoir aujourd'hui."));
        auto *interval = w.child<QSpinBox>("interval1");
        interval->setValue(5);
        emit interval->editingFinished();
        QCOMPARE(w.db.intervals().at(1), 5);
        QTest::mouseClick(w.child<QPushButton>("reviewButton"), Qt::LeftButton);
        QCOMPARE(w.child<QTabWidget>("tabs")->currentIndex(), 0);
        QCOMPARE(w.child<QLabel>("drawLabel")->text(), QString("A E I N T"));
        QTest::keyClicks(answer, "tenia etain");
        QTest::keyClick(answer, Qt::Key_Return);
        QCOMPARE(w.db.card("anagrammes:AEINT")->due, m_clock.today().addDays(5));
    }

    void everyQuestionOfAQuizGoesIntoTheBoxAtOnce()
    {
        Window w(m_fixture->config(), m_dir.filePath("all.db"), m_clock);
        w.child<QSpinBox>("lengthBox")->setValue(5);
        w.child<QSpinBox>("countBox")->setValue(3);
        QTest::mouseClick(w.child<QPushButton>("startButton"), Qt::LeftButton);
        QTest::keyClick(w.child<QLineEdit>("answerEdit"), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.db.cards().size(), 3);
        QCOMPARE(w.child<QPushButton>("addToBoxButton")->text(), QString("Dans la boîte"));
    }

    void theStatisticsAreDrawn()
    {
        const QString path = m_dir.filePath("stats.db");
        {
            ProgressDatabase db(path);
            db.open();
            const QDateTime day1(QDate(2026, 2, 27), QTime(20, 0));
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
        QCOMPARE(barValues(view->boxChart()), (QList<qreal>{1, 0, 2, 0, 0, 0, 0}));
        QCOMPARE(w.child<QLabel>("statisticsSummary")->text(),
                 QString("5 questions répondues, 2 en entier (40 %) ; 3 questions dans la boîte à cartes."));
        const QImage picture = view->grab().toImage();
        QVERIFY(!picture.isNull());
        // Something is drawn: more than a handful of colours.
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 7)
            for (int x = 0; x < picture.width(); x += 7)
                colours.insert(picture.pixel(x, y));
        QVERIFY(colours.size() > 10);
    }

    // F1 on each tab: its own page, at the part about that tab.
    void helpOpensItsOwnPage()
    {
        Window w(m_fixture->config(), m_dir.filePath("help.db"), m_clock);
        auto *tabs = w.window->findChild<QTabWidget *>();
        QVERIFY(tabs);
        const QStringList places = {"", "boite", "statistiques"};
        for (int tab : {0, 1, 2, 0}) {
            tabs->setCurrentIndex(tab);
            QTest::keyClick(w.window.get(), Qt::Key_F1);
            QTRY_VERIFY(w.window->helpViewer()->isVisible());
            QCOMPARE(w.window->helpViewer()->windowTitle(), QString("Entraînement"));
            const auto *browser = w.window->helpViewer()->findChild<QTextBrowser *>();
            QCOMPARE(browser->source().fragment(), places.at(tab));
            w.window->activateWindow();
        }
    }
};

QTEST_MAIN(TestStudyWindow)
#include "test_study_window.moc"
