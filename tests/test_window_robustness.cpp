// The window with a damaged, foreign or missing dictionary, and with bad settings: a box
// "Orlavi" says what is wrong, at start-up and on a search; the window goes on working; the
// dictionary is never written; a bad theme setting gives the grey theme and is left as it is
// until the player picks a theme.
#include "app/MainWindow.h"
#include "tests/support/BadStores.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/WindowTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QtTest>
#include <memory>
#include <sys/prctl.h>
#include <unistd.h>

using BadStores::Damage;

using WindowTest::lines;

namespace {

const QStringList chienLines = {"CHIEN =", "", "CHIEN", "CHINE", "NICHE"};

} // namespace

class TestWindowRobustness : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_settings; // a new one for each test: the settings read stay apart
    QTemporaryDir m_dir;
    QByteArray m_realBytes;
    std::unique_ptr<MainWindow> m_window;

    template<typename T = QWidget>
    T *child(const QString &name) const
    {
        T *found = m_window->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    QString settingsFile() const { return QDir(m_settings->path()).filePath(QStringLiteral("Orlavi/cpanel.ini")); }

    // A search from its button after typing `text` (the letter-count box then set to `count`
    // when given); a box it opens is answered by the catcher armed before.
    void search(const char *button, const QString &text, const QString &count = QString())
    {
        auto *input = child<QComboBox>("SaisieCBox");
        input->setEditText(QString());
        QTest::keyClicks(input, text);
        if (!count.isEmpty())
            child<QComboBox>("nblettre")->setEditText(count);
        QTest::mouseClick(child(QString::fromLatin1(button)), Qt::LeftButton);
    }
    void searchChien() { search("RCommand7", QStringLiteral("chien")); }

    void expectFailureBox(const ModalBoxCatcher &box, const QString &message, const QString &path)
    {
        QVERIFY(box.caught());
        QCOMPARE(box.caption(), QStringLiteral("Orlavi"));
        QCOMPARE(box.buttons(), QStringList{"OK"});
        QVERIFY2(box.text().contains(message), qPrintable(box.text()));
        QVERIFY2(box.text().contains(QFileInfo(path).absoluteFilePath()), qPrintable(box.text()));
        QVERIFY(!box.text().contains(StoreConfig::configuredPassword()));
        QVERIFY(!child("Label8")->isVisible());
        // No answer is shown as if the dictionary had none.
        QCOMPARE(lines(child<QListView>("result")), QStringList{});
        QVERIFY(!child("nb_anag")->isVisible());
        QTRY_COMPARE(WindowTest::focusName(), QStringLiteral("SaisieCBox"));
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        m_realBytes = BadStores::readAll(realDictionary().path);
        QVERIFY(m_realBytes.size() > 16 * BadStores::PageSize);
    }

    void init()
    {
        m_settings = std::make_unique<QTemporaryDir>();
        WindowTest::useTemporarySettings(m_settings->path());
    }

    void cleanup()
    {
        m_window.reset();
        m_settings.reset();
    }

    void badStore_data() { BadStores::addRows(); }
    void badStore()
    {
        QFETCH(int, damage);
        QFETCH(qint64, size);
        QFETCH(bool, failsAtOpen);
        QFETCH(QString, message);
        const StoreConfig config = BadStores::make(Damage(damage), size, m_realBytes, m_dir.path(), QString::fromLatin1(QTest::currentDataTag()));
        const QByteArray before = BadStores::checksum(config.path);

        // Start-up: the window opens, and tells of a dictionary it cannot open.
        {
            ModalBoxCatcher box;
            m_window = std::make_unique<MainWindow>(config);
            m_window->show();
            if (failsAtOpen) {
                QVERIFY(box.wait());
                QCOMPARE(box.caption(), QStringLiteral("Orlavi"));
                QVERIFY2(box.text().contains(message), qPrintable(box.text()));
            }
            QVERIFY(WindowTest::showActive(*m_window));
            if (!failsAtOpen) {
                QTest::qWait(100);
                QVERIFY(!box.caught());
            }
        }

        // Every search, each reaching the five-letter words.
        const struct { const char *button; const char *text; const char *count; } searches[] = {
            {"Rverifier", "chien", ""}, {"RCommand7", "chien", ""}, {"RCommand5", "chie", ""},
            {"RCommand11", "arb", ""},  {"RCommand10", "arbr", ""}, {"RCommand9", "chienne", "5"},
        };
        for (const auto &s : searches) {
            ModalBoxCatcher box;
            search(s.button, QString::fromLatin1(s.text), QString::fromLatin1(s.count));
            if (qstrcmp(s.button, "Rverifier") == 0 && !BadStores::wordCheckMeets(Damage(damage))) {
                // The word check reads the row of its word alone.
                QTest::qWait(50);
                QVERIFY(!box.caught());
                QCOMPARE(lines(child<QListView>("result")), QStringList{"   mot valable"});
                continue;
            }
            expectFailureBox(box, message, config.path);
            if (QTest::currentTestFailed())
                QFAIL(s.button);
        }
        {
            for (int i = 0; i < 5; ++i) // C????: the five-letter words that start with C
                child<QLineEdit>(QStringLiteral("_txtNumber_%1").arg(i))->setText(i == 0 ? QStringLiteral("C") : QStringLiteral("?"));
            child<QComboBox>("Combo1")->setEditText(QStringLiteral("5"));
            child<QComboBox>("Combo2")->setEditText(QStringLiteral("5"));
            ModalBoxCatcher box;
            child<QPushButton>("RCommand2")->click();
            expectFailureBox(box, message, config.path);
            if (QTest::currentTestFailed())
                return;
        }
        {
            // C*, 2 to 9: the words of two to four letters are read and written before the
            // five-letter table fails; none of them may stay in the list under the box.
            for (int i = 0; i < 5; ++i)
                child<QLineEdit>(QStringLiteral("_txtNumber_%1").arg(i))->setText(i == 0 ? QStringLiteral("C") : i == 1 ? QStringLiteral("*") : QString());
            child<QComboBox>("Combo1")->setEditText(QStringLiteral("2"));
            child<QComboBox>("Combo2")->setEditText(QStringLiteral("9"));
            ModalBoxCatcher box;
            child<QPushButton>("RCommand2")->click();
            expectFailureBox(box, message, config.path);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(BadStores::checksum(config.path), before);

        // The window goes on: with the file put right, the same search finds its words.
        if (Damage(damage) == Damage::WrongPassword) {
            const int width = m_window->frameGeometry().width();
            QTest::mouseClick(child("RCommand1"), Qt::LeftButton);
            QVERIFY(m_window->frameGeometry().width() != width);
            return;
        }
        QFile::remove(config.path);
        QVERIFY(QFile::copy(realDictionary().path, config.path));
        ModalBoxCatcher none;
        searchChien();
        QVERIFY(!none.caught());
        QCOMPARE(lines(child<QListView>("result")), chienLines);
        QCOMPARE(child<QLabel>("nb_anag")->text(), QStringLiteral("3 anagrammes"));
    }

    // Every search the window runs leaves a copy of the real dictionary the same to the byte.
    void searchesNeverWriteTheStore()
    {
        QTemporaryDir dir;
        const QString copy = dir.filePath(StoreConfig::fileName());
        QVERIFY(QFile::copy(realDictionary().path, copy));
        const QByteArray before = BadStores::checksum(copy);
        m_window = std::make_unique<MainWindow>(StoreConfig{copy, StoreConfig::configuredPassword()});
        QVERIFY(WindowTest::showActive(*m_window));
        QCOMPARE(BadStores::checksum(copy), before); // the start-up check

        const QStringList buttons = {"Rverifier", "RCommand7", "RCommand5", "RCommand11", "RCommand10", "RCommand9", "RCommand2"};
        for (const QString &name : buttons) {
            for (const QString &text : {QStringLiteral("chien"), QStringLiteral("arbre?"), QStringLiteral("a")}) {
                auto *input = child<QComboBox>("SaisieCBox");
                input->setEditText(QString());
                QTest::keyClicks(input, text);
                ModalBoxCatcher box; // a search may end on a message
                child<QPushButton>(name)->click();
                QCOMPARE(BadStores::checksum(copy), before);
                QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{StoreConfig::fileName()});
            }
        }
    }

    // What the settings file holds before start-up; empty name: no file at all.
    void badThemeSetting_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("no settings file") << QByteArray() << false;
        QTest::newRow("theme 7") << QByteArray("[cdesk]\nasd=7\n") << true;
        QTest::newRow("theme -1") << QByteArray("[cdesk]\nasd=-1\n") << true;
        QTest::newRow("theme 33") << QByteArray("[cdesk]\nasd=33\n") << true;
        QTest::newRow("theme with a space") << QByteArray("[cdesk]\nasd=\" 2\"\n") << true;
        QTest::newRow("theme 2.0") << QByteArray("[cdesk]\nasd=2.0\n") << true;
        QTest::newRow("empty theme") << QByteArray("[cdesk]\nasd=\n") << true;
        QTest::newRow("a word") << QByteArray("[cdesk]\nasd=bleu\n") << true;
        QTest::newRow("a list") << QByteArray("[cdesk]\nasd=1, 2\n") << true;
        QTest::newRow("a broken variant") << QByteArray("[cdesk]\nasd=@Variant(\\0\\0\\0\\x7f\\0\\0)\n") << true;
        QTest::newRow("a very long value") << QByteArray("[cdesk]\nasd=") + QByteArray(100000, '2') + "\n" << true;
        QTest::newRow("key outside its section") << QByteArray("asd=2\n") << true;
        QByteArray garbage(3000, '\0');
        for (int i = 0; i < garbage.size(); ++i)
            garbage[i] = char((i * 7919 + 13) % 256);
        QTest::newRow("random bytes") << garbage << true;
    }
    void badThemeSetting()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).absolutePath()));
        if (exists) {
            QFile f(settingsFile());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        FixtureStore store({"CHIEN", "CHINE", "NICHE", "AI"});
        m_window = std::make_unique<MainWindow>(store.config());
        QVERIFY(WindowTest::showActive(*m_window));
        QVERIFY(child<QAction>("_aaa_3")->isChecked());
        for (int i : {0, 1, 2, 4})
            QVERIFY(!child<QAction>(QStringLiteral("_aaa_%1").arg(i))->isChecked());
        QCOMPARE(m_window->palette().color(QPalette::Window), QColor(234, 234, 234));
        QCOMPARE(child("Label2")->palette().color(QPalette::WindowText), QColor(123, 104, 238));

        // A search and the end of the window leave the file as it was.
        ModalBoxCatcher none;
        searchChien();
        QCOMPARE(lines(child<QListView>("result")), chienLines);
        m_window.reset();
        QCOMPARE(QFile::exists(settingsFile()), exists);
        if (exists)
            QCOMPARE(BadStores::readAll(settingsFile()), content);

        // Picking a theme applies it (and stores it where the file can be written).
        m_window = std::make_unique<MainWindow>(store.config());
        QVERIFY(WindowTest::showActive(*m_window));
        child<QAction>("_aaa_2")->trigger();
        QVERIFY(child<QAction>("_aaa_2")->isChecked());
        QVERIFY(!child<QAction>("_aaa_3")->isChecked());
        QCOMPARE(m_window->palette().color(QPalette::Window), QColor(210, 180, 140));
    }

    // A settings file (or the file a link there points to) that does not read as one is the
    // player's, not ours: kept byte for byte, the theme applied for the session, and a box says
    // why, once.
    void settingsFileThatIsNot_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("a link to a text file") << true;
        QTest::newRow("a text file") << false;
    }
    void settingsFileThatIsNot()
    {
        QFETCH(bool, link);
        const QByteArray text("Liste de courses\npain\nlait\nbeurre\n");
        QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).absolutePath()));
        const QString target = link ? m_settings->filePath("notes.txt") : settingsFile();
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        if (link)
            QVERIFY(QFile::link(target, settingsFile()));
        FixtureStore store({"CHIEN", "AI"});
        m_window = std::make_unique<MainWindow>(store.config());
        QVERIFY(WindowTest::showActive(*m_window));
        {
            ModalBoxCatcher box;
            child<QAction>("_aaa_2")->trigger();
            QVERIFY(box.caught());
            QVERIFY2(box.text().contains(QStringLiteral("n'est pas un fichier de réglages d'Orlavi : il est laissé tel quel")),
                     qPrintable(box.text()));
        }
        QCOMPARE(m_window->palette().color(QPalette::Window), QColor(210, 180, 140));
        {
            ModalBoxCatcher none;
            child<QAction>("_aaa_4")->trigger();
            QVERIFY(!none.caught());
        }
        QCOMPARE(m_window->palette().color(QPalette::Window), QColor(134, 153, 142));
        m_window.reset();
        QCOMPARE(BadStores::readAll(target), text);
        QCOMPARE(QFileInfo(settingsFile()).isSymLink(), link);
    }

    // A process that has held the dictionary's password and key is not dumpable: a crash
    // writes no core file with them, and no other process of the user reads its memory.
    void windowAfterASearchIsNotDumpable()
    {
        FixtureStore store({"CHIEN", "CHINE", "NICHE", "AI"});
        m_window = std::make_unique<MainWindow>(store.config());
        QVERIFY(WindowTest::showActive(*m_window));
        ModalBoxCatcher none;
        searchChien();
        QCOMPARE(lines(child<QListView>("result")), chienLines);
        QCOMPARE(prctl(PR_GET_DUMPABLE), 0);
    }

    // A settings file that cannot be read: grey theme, no crash, and picking a theme is harmless
    // (when it cannot be stored, a box says so and the theme stays).
    void unreadableSettings_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder in place of the file") << "folder";
        QTest::newRow("a file in place of the folder") << "file";
        QTest::newRow("a file without read permission") << "mode";
    }
    void unreadableSettings()
    {
        QFETCH(QString, kind);
        const QString folder = QFileInfo(settingsFile()).absolutePath();
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(settingsFile()));
        } else if (kind == QLatin1String("file")) {
            QFile f(folder);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[cdesk]\nasd=2\n");
        } else {
            if (geteuid() == 0)
                QSKIP("root reads every file");
            QVERIFY(QDir().mkpath(folder));
            QFile f(settingsFile());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[cdesk]\nasd=2\n");
            f.close();
            QVERIFY(f.setPermissions(QFileDevice::WriteOwner));
        }
        FixtureStore store({"CHIEN", "CHINE", "NICHE", "AI"});
        m_window = std::make_unique<MainWindow>(store.config());
        QVERIFY(WindowTest::showActive(*m_window));
        QVERIFY(child<QAction>("_aaa_3")->isChecked());
        QCOMPARE(m_window->palette().color(QPalette::Window), QColor(234, 234, 234));
        ModalBoxCatcher box;
        child<QAction>("_aaa_4")->trigger();
        if (kind != QLatin1String("mode"))
            QVERIFY(box.caught());
        QVERIFY(child<QAction>("_aaa_4")->isChecked());
        QCOMPARE(m_window->palette().color(QPalette::Window), QColor(134, 153, 142));
        m_window.reset();
        if (kind == QLatin1String("file")) {
            QCOMPARE(BadStores::readAll(folder), QByteArray("[cdesk]\nasd=2\n"));
            QFile::remove(folder);
        }
    }
};

QTEST_MAIN(TestWindowRobustness)
#include "test_window_robustness.moc"
