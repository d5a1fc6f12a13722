// Which dictionary the window reads: `orlavi --dico FICHIER`, else the player's own in
// $XDG_DATA_HOME/Orlavi, else the one beside the program; looked up again before each search,
// and named with its words per length in the About window.
#include "app/MainWindow.h"
#include "app/StartOptions.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/WindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

// Opens the main window on small stores kept in temporary folders and checks which of them
// answers. A test puts a file at ownDictionary() or leaves none there, opens the window with
// parsed StartOptions and a shipped folder, then asks through check() and aboutDictionary(), which
// work the real controls. initTestCase() must redirect the settings and XDG_DATA_HOME before a
// window exists. cleanup() takes away the window and the player's file, so that no test inherits
// the dictionary of the one before.
class TestWindowDictionary : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;
    QTemporaryDir m_dataHome;
    std::unique_ptr<MainWindow> m_window;

    // Nothing here creates the folder: initTestCase() makes it once, and copying or writing to
    // this path fails without it.
    QString ownDictionary() const { return m_dataHome.filePath(QStringLiteral("Orlavi/bd2pass4.db")); }

    template<typename T>
    T *child(const char *name) const
    {
        // The search goes down through nested children and gives null when the name or the type
        // does not match. The callers use the result at once, so the names must be the exact
        // object names.
        return m_window->findChild<T *>(QLatin1String(name));
    }

    // Types the word and presses "Vérifier"; the result list's lines, or the text of the box.
    QString check(const QString &word)
    {
        QLineEdit *edit = child<QComboBox>("SaisieCBox")->lineEdit();
        // Typing then replaces the word of the previous call; otherwise "chien" after "zakou"
        // would be added to it.
        edit->selectAll();
        QTest::keyClicks(edit, word);
        // Set up before the click, because a modal box opened by the click holds up mouseClick()
        // until it is closed.
        ModalBoxCatcher box;
        QTest::mouseClick(child<QPushButton>("Rverifier"), Qt::LeftButton);
        if (box.caught())
            return box.text();
        const QAbstractItemModel *model = child<QListView>("result")->model();
        // An empty list gives an empty string, which matches none of the answers the tests expect.
        return model->rowCount() > 0 ? model->index(0, 0).data().toString() : QString();
    }

    // The dictionary band of the About window, read while it is open.
    QString aboutDictionary()
    {
        QString text;
        // Queued before the action is triggered: trigger() stays in the dialog's own event loop,
        // and that loop runs this timer. The reference to text remains valid because the function
        // has not returned yet. If no modal window is up, text stays empty and the callers'
        // contains() checks fail.
        QTimer::singleShot(0, m_window.get(), [&text] {
            QWidget *about = QApplication::activeModalWidget();
            if (!about)
                return;
            if (auto *label = about->findChild<QLabel *>(QStringLiteral("LabelDico")))
                text = label->text();
            // This click ends the dialog's loop; without it trigger() would not return.
            QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        child<QAction>("apropos")->trigger();
        return text;
    }

    static void writeDamaged(const QString &path)
    {
        // The file is closed, and its bytes written out, when this local object goes out of scope,
        // so the caller can open a window on it at once. A failed QVERIFY leaves this helper only,
        // not the calling test.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, '\x5a'));
    }

private slots:
    void initTestCase()
    {
        WindowTest::useTemporarySettings(m_settings.path());
        qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
        QVERIFY(QDir().mkpath(m_dataHome.filePath(QStringLiteral("Orlavi"))));
    }
    void cleanup()
    {
        // The window goes before the file it may be reading. The result of the removal is ignored,
        // since most tests leave no file there.
        m_window.reset();
        QFile::remove(ownDictionary());
    }

    void startOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("dictionary");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("refused");
        QTest::newRow("nothing") << QStringList{} << "" << false << false;
        QTest::newRow("--dico FICHIER") << QStringList{"--dico", "mon-dico.db"} << "mon-dico.db" << false << false;
        QTest::newRow("--dico=FICHIER") << QStringList{"--dico=/tmp/d.db"} << "/tmp/d.db" << false << false;
        QTest::newRow("-h") << QStringList{"-h"} << "" << true << false;
        // In the refused rows the dictionary and help columns are only fillers: startOptions()
        // does not compare them.
        QTest::newRow("--dico without a file") << QStringList{"--dico"} << "" << false << true;
        QTest::newRow("--dico with an empty file") << QStringList{"--dico", ""} << "" << false << true;
        QTest::newRow("unknown option") << QStringList{"--dictionnaire", "x.db"} << "" << false << true;
        QTest::newRow("a stray argument") << QStringList{"x.db"} << "" << false << true;
    }
    void startOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, dictionary);
        QFETCH(bool, help);
        QFETCH(bool, refused);
        const StartOptions options = StartOptions::parse(arguments);
        // An error text and a refusal go together: {"--dico"} must give a non-empty error, {"-h"}
        // an empty one.
        QCOMPARE(options.error.isEmpty(), !refused);
        if (!refused) {
            QCOMPARE(options.dictionary, dictionary);
            QCOMPARE(options.help, help);
        }
    }

    void programAnswersItsOptionsInFrench()
    {
        QProcess help; // before the window system starts: no display needed
        // Starts from a full copy, because an environment given to QProcess replaces the inherited
        // one as a whole.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORM");
        environment.remove("DISPLAY");
        help.setProcessEnvironment(environment);
        help.start(buildProgram("orlavi"), {"--help"});
        QVERIFY(help.waitForFinished(60000));
        QCOMPARE(help.exitCode(), 0);
        QVERIFY(QString::fromUtf8(help.readAllStandardOutput()).startsWith("Usage : orlavi [--dico FICHIER]\n"));

        QProcess wrong;
        wrong.start(buildProgram("orlavi"), {"--dico"});
        QVERIFY(wrong.waitForFinished(60000));
        // A refused command line ends with code 2 and writes to standard error, the reason first
        // and the usage after it; asking for help ends with 0 on standard output.
        QCOMPARE(wrong.exitCode(), 2);
        QVERIFY(QString::fromUtf8(wrong.readAllStandardError()).contains("orlavi : --dico attend un fichier\nUsage : orlavi"));
    }

    void dicoOpensTheWindowOnThatStore()
    {
        // Each store has one word of its own beside AI, so the answers to "zakou", "chien" and
        // "quoxa" tell which store was read.
        const FixtureStore shipped({"AI", "CHIEN"});
        const FixtureStore given({"AI", "ZAKOU"});
        const FixtureStore own({"AI", "QUOXA"});
        QVERIFY(QFile::copy(own.path(), ownDictionary())); // --dico comes before the player's own
        m_window = openMainWindow(StartOptions::parse({"--dico", given.path()}), shipped.directory());
        QVERIFY(WindowTest::showActive(*m_window));
        QCOMPARE(check("zakou"), QStringLiteral("   mot valable"));
        QCOMPARE(check("chien"), QStringLiteral("mot non valide"));
        QCOMPARE(check("quoxa"), QStringLiteral("mot non valide"));
        const QString about = aboutDictionary();
        // The label carries a zero-width space after each slash, where a long path may wrap, so
        // the expected path gets the same treatment: "/tmp/a" becomes "/&#8203;tmp/&#8203;a".
        QVERIFY2(about.contains(QDir(given.directory()).absolutePath().replace('/', "/&#8203;")), qPrintable(about));
        QVERIFY2(about.contains("en tout : 2 mots"), qPrintable(about));
    }

    // The player's own dictionary is preferred; a damaged one is named in the box at start-up
    // and at each search; mended or removed, the next search answers from what now stands.
    void ownDictionaryIsFollowedWhileTheWindowIsOpen()
    {
        const FixtureStore shipped({"AI", "CHIEN"});
        writeDamaged(ownDictionary());
        // Must exist before the window, whose opening already brings up the box.
        ModalBoxCatcher startup;
        m_window = openMainWindow(StartOptions::parse({}), shipped.directory());
        m_window->show();
        QVERIFY(startup.wait());
        QVERIFY2(startup.text().contains(ownDictionary()), qPrintable(startup.text()));
        QVERIFY(WindowTest::showActive(*m_window));
        QVERIFY2(check("chien").contains(ownDictionary()), "a search names the damaged file");
        const QString about = aboutDictionary();
        // section() drops what precedes the first "<br>", so a path shown on the first line alone
        // would not pass.
        QVERIFY2(about.section("<br>", 1).contains(ownDictionary()), qPrintable(about)); // the reason, naming the file

        QVERIFY(QFile::remove(ownDictionary()));
        QCOMPARE(check("chien"), QStringLiteral("   mot valable"));
        QVERIFY(aboutDictionary().contains("en tout : 2 mots"));

        const FixtureStore own({"AI", "ZAKOU", "QUOXA"});
        // QFile::copy() does not overwrite, so this works only because the damaged file was
        // removed above.
        QVERIFY(QFile::copy(own.path(), ownDictionary()));
        QCOMPARE(check("zakou"), QStringLiteral("   mot valable"));
        QCOMPARE(check("chien"), QStringLiteral("mot non valide"));
        // Three words, against two in the shipped store, show that the count too comes from the
        // new file.
        QVERIFY(aboutDictionary().contains("en tout : 3 mots"));
    }
};

QTEST_MAIN(TestWindowDictionary)
#include "test_window_dictionary.moc"
