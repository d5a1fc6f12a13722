// The main window's links to the help, the web site and the About window.
#include "app/MainWindow.h"
#include "extras/AboutWindow.h"
#include "extras/HelpViewer.h"
#include "extras/ProgramInfo.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/WindowTestSupport.h"
#include "Version.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <QtTest>
#include <memory>

// Follows the main window's links to where they lead: the help viewer, the web site and the About
// window. init() builds a new window for each test on the real dictionary and hands it m_launcher,
// whose list of calls shows which addresses the window asked to open. Tests act through the named
// controls, then look at the viewer, at the active modal window or at that list. The launcher
// outlives the windows, so its list has to be emptied before each test.
class TestWindowExtras : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;
    // Declared before m_window, so that it is destroyed after the window that was given it.
    RecordingLauncher m_launcher;
    std::unique_ptr<MainWindow> m_window;

    template <class T = QWidget>
    T *child(const QString &name) const
    {
        return m_window->findChild<T *>(name);
    }

    // Found by type alone; null as long as the window has no viewer among its children.
    HelpViewer *viewer() const { return m_window->findChild<HelpViewer *>(); }

private slots:
    void initTestCase()
    {
        WindowTest::useTemporarySettings(m_settings.path());
    }

    void init()
    {
        m_launcher.calls.clear();
        // The shipped dictionary: the compiled help lies beside it in the build folder.
        m_window = std::make_unique<MainWindow>(realDictionary(), m_launcher);
        QVERIFY(WindowTest::showActive(*m_window));
    }
    void cleanup() { m_window.reset(); }

    void helpMenuOpensTheDefaultPageAndLeavesTheWindowUsable()
    {
        child<QAction>("aide")->trigger();
        QVERIFY(viewer());
        QVERIFY(viewer()->isVisible());
        // The viewer is a child of the main window and still a window of its own: the parent owns
        // it, but it is not drawn inside it.
        QVERIFY(viewer()->isWindow());
        QCOMPARE(viewer()->parentWidget(), m_window.get());
        QCOMPARE(viewer()->windowTitle(), QStringLiteral("Bienvenue dans Orlavi"));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(m_window->isEnabled());
        QVERIFY(m_launcher.calls.isEmpty());
    }

    void questionMarkOpensTheStructurePage()
    {
        QTest::mouseClick(child("PictureAide"), Qt::LeftButton, {}, QPoint(5, 5));
        // The null test comes first, so that a missing viewer is reported as a failure instead of
        // being dereferenced.
        QVERIFY(viewer() && viewer()->isVisible());
        QCOMPARE(viewer()->windowTitle(), QStringLiteral("Recherche par structure"));
        // The menu afterwards goes back to the default page, in the same viewer.
        child<QAction>("aide")->trigger();
        QCOMPARE(viewer()->windowTitle(), QStringLiteral("Bienvenue dans Orlavi"));
        QCOMPARE(m_window->findChildren<HelpViewer *>().size(), 1);
    }

    // F1: the help at the page of the search last asked for, at its first page before any.
    void helpKeyOpensThePageOfTheSearch()
    {
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        QVERIFY(viewer() && viewer()->isVisible());
        QCOMPARE(viewer()->windowTitle(), QStringLiteral("Bienvenue dans Orlavi"));
        // The viewer has just been shown, so the main window is made active again before the next
        // clicks and keys.
        QVERIFY(WindowTest::showActive(*m_window));
        child<QComboBox>("SaisieCBox")->setEditText("chien");
        QTest::mouseClick(child<QPushButton>("RCommand7"), Qt::LeftButton);
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        QCOMPARE(viewer()->windowTitle(), QStringLiteral("Anagrammes"));
        QVERIFY(WindowTest::showActive(*m_window));
        // The word is still in the input, so this second search needs no typing; F1 must now
        // follow it and not the anagrams asked for earlier.
        QTest::mouseClick(child<QPushButton>("Rverifier"), Qt::LeftButton);
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        QCOMPARE(viewer()->windowTitle(), QStringLiteral("Vérifier un mot"));
    }

    void globeOpensTheSiteOverHttp()
    {
        QTest::mouseClick(child("PictureSite"), Qt::LeftButton, {}, QPoint(5, 5));
        // Comparing the whole list also proves that one click makes exactly one call.
        QCOMPARE(m_launcher.calls, QStringList{"openUrl http://" + ProgramInfo::ADRESSE_SITE});
    }

    void aboutOpensOneModalWindowCentredOnTheMainWindow()
    {
        // Room above and below, so that the screen's edge does not push the About window aside.
        m_window->move(m_window->screen()->availableGeometry().center() - m_window->rect().center());
        // The second round checks that the window can be opened again after closing and that the
        // same one serves, as the count after the loop confirms.
        for (int opening = 0; opening < 2; ++opening) {
            // A failed check inside the lambda leaves only the lambda. This flag lets the test
            // itself notice that no About window came up.
            bool seen = false;
            QTimer::singleShot(0, m_window.get(), [&] {
                auto *about = qobject_cast<AboutWindow *>(QApplication::activeModalWidget());
                QVERIFY(about);
                seen = true;
                QCOMPARE(about->parentWidget(), m_window.get());
                QVERIFY(about->windowFlags() & Qt::WindowStaysOnTopHint);
                const QPoint offset = about->frameGeometry().center() - m_window->frameGeometry().center();
                // Allows 24 pixels in all, both directions added: an offset of (10,-12) makes 22
                // and passes, (20,10) makes 30 and fails.
                QVERIFY2(offset.manhattanLength() <= 24, qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
                QCOMPARE(about->findChild<QLabel *>("Label9")->text(), QStringLiteral("v ") + QLatin1String(Version::Text));
                // The link must leave the About window open; it is the button below that closes it
                // and lets trigger() return.
                QTest::mouseClick(about->findChild<QLabel *>("Label5"), Qt::LeftButton);
                QVERIFY(about->isVisible());
                QTest::mouseClick(about->findChild<QPushButton *>("Command1"), Qt::LeftButton);
            });
            child<QAction>("apropos")->trigger(); // returns once the About window is closed
            QVERIFY(seen);
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
        }
        QCOMPARE(m_window->findChildren<AboutWindow *>().size(), 1);
        const QString site = "openUrl https://" + ProgramInfo::ADRESSE_SITE;
        // One call per opening, hence two equal entries; this link uses https, while the globe
        // uses http.
        QCOMPARE(m_launcher.calls, (QStringList{site, site}));
    }

    void missingHelpFileIsToldInABox()
    {
        FixtureStore elsewhere({"AI", "CHIEN"}); // a folder without the help file
        // Takes the place of the window that init() built on the real dictionary.
        m_window = std::make_unique<MainWindow>(elsewhere.config(), m_launcher);
        QVERIFY(WindowTest::showActive(*m_window));
        ModalBoxCatcher box;
        child<QAction>("aide")->trigger();
        QVERIFY(box.caught());
        QCOMPARE(box.caption(), QStringLiteral("Orlavi"));
        QVERIFY2(box.text().startsWith(QStringLiteral("Le fichier d'aide est introuvable")), qPrintable(box.text()));
        // The viewer does exist after the failed opening, but it stays hidden.
        QVERIFY(!viewer()->isVisible());
    }
};

QTEST_MAIN(TestWindowExtras)
#include "test_window_extras.moc"
