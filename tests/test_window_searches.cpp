// Every search from its button in a real window on the shipped dictionary, compared with what
// orlavi-mots prints for the same input: the same lines, the same count, the same message.
// Then printing from the window into a PDF file.
#include "app/MainWindow.h"
#include "printing/PrintJob.h"
#include "printing/ResultListDocument.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/WindowTestSupport.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <memory>

using WindowTest::lines;

namespace {

// Runs each search twice, by a click in the window and through the command-line program with
// --json, and holds the window to the lines, count and message the program reports. The program's
// answer comes back as one JSON object; the input is put into the named controls and the result
// read back from them. One window serves all the slots, which run in the order they are declared,
// so text left in the boxes by one is there for the next. The last slot sends the result list to a
// PDF file instead of comparing it with the program.
QJsonObject commandLine(const QStringList &arguments)
{
    QProcess process;
    // The arguments go to the program as a list, with no shell between, so "ch?en", "*" and
    // "l'ami" arrive exactly as written.
    process.start(buildProgram("orlavi-mots"), QStringList{"--json"} + arguments);
    process.waitForFinished(60000);
    // Output that is not JSON, or none after a failed start or a timeout, gives an empty object.
    // Its missing keys read as undefined, which isNull() does not take for null, so the callers
    // then expect a box instead of passing.
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

} // namespace

class TestWindowSearches : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;
    // Declared after m_settings, so it is destroyed before the settings directory even if
    // cleanupTestCase has not reset it.
    std::unique_ptr<MainWindow> m_window;

    template <class T = QWidget>
    T *child(const QString &name) const
    {
        // The search goes through all descendants and needs both the name and the type to match;
        // otherwise the result is null, so T must be the control's class or one of its bases.
        return m_window->findChild<T *>(name);
    }

    void typeInto(const QString &name, const QString &text)
    {
        // Typing over the whole text replaces it in one edit, as a player does.
        QLineEdit *edit = child<QComboBox>(name)->lineEdit();
        // The first key replaces the selection. An empty text sends no key and would leave the old
        // text in place, which is why an empty letterCount is skipped by the caller.
        edit->selectAll();
        for (QChar c : text) {
            if (c.unicode() < 0x80) // QTest knows the keys of ASCII only; others come as their text
                QTest::keyClick(edit, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // The settings must be redirected before the window is built, so that it starts from the
        // temporary directory and not from the user's own settings.
        WindowTest::useTemporarySettings(m_settings.path());
        m_window = std::make_unique<MainWindow>(realDictionary());
        QVERIFY(WindowTest::showActive(*m_window));
    }
    // The window has to go while the application object still exists, and this slot runs before
    // QTEST_MAIN's application ends.
    void cleanupTestCase() { m_window.reset(); }

    void windowShowsWhatTheCommandLinePrints_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("letterCount"); // typed into nblettre when not empty
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<bool>("full"); // the list is full: its count says it is incomplete
        QTest::newRow("verifier") << "Rverifier" << "maison" << "" << QStringList{"verifier", "maison"} << false;
        QTest::newRow("verifier l'ami") << "Rverifier" << "l'ami" << "" << QStringList{"verifier", "l'ami"} << false;
        QTest::newRow("anagrammes") << "RCommand7" << "chien" << "" << QStringList{"anagrammes", "chien"} << false;
        // Meant to run after the row above, whose anagram search can leave a count on show; run
        // alone, it has no earlier count to hide.
        QTest::newRow("verifier after a search hides its count") << "Rverifier" << "chien" << "" << QStringList{"verifier", "chien"} << false;
        QTest::newRow("n1") << "RCommand5" << "arbre" << "" << QStringList{"n1", "arbre"} << false;
        QTest::newRow("n1 with a joker") << "RCommand5" << "ab?" << "" << QStringList{"n1", "ab?"} << false;
        QTest::newRow("verifier refused hides the count") << "Rverifier" << "ch?en" << "" << QStringList{"verifier", "ch?en"} << false;
        QTest::newRow("pivots") << "RCommand10" << "arbre" << "" << QStringList{"pivots", "arbre"} << false;
        QTest::newRow("pivots refused") << "RCommand10" << "ar?re" << "" << QStringList{"pivots", "ar?re"} << false;
        QTest::newRow("rallonges") << "RCommand11" << "arbre" << "" << QStringList{"rallonges", "arbre"} << false;
        QTest::newRow("tirage") << "RCommand9" << "rate" << "3" << QStringList{"tirage", "rate", "3"} << false;
        QTest::newRow("tirage trimmed refills the count") << "RCommand9" << "chien " << "3" << QStringList{"tirage", "chien ", "3"} << false;
        QTest::newRow("tirage refused") << "RCommand9" << "ab" << "" << QStringList{"tirage", "ab", "n"} << false;
        QTest::newRow("rallonges er: a full list") << "RCommand11" << "er" << "" << QStringList{"rallonges", "er"} << true;
        QTest::newRow("anagrammes of nine jokers: a full list") << "RCommand7" << "?????????" << "" << QStringList{"anagrammes", "?????????"} << true;
        QTest::newRow("n1 of eight jokers: a full list") << "RCommand5" << "????????" << "" << QStringList{"n1", "????????"} << true;
        QTest::newRow("verifier, accents folded") << "Rverifier" << "\u00e9t\u00e9" << "" << QStringList{"verifier", "\u00e9t\u00e9"} << false;
        QTest::newRow("anagrammes, accents folded") << "RCommand7" << "\u00e9t\u00e9" << "" << QStringList{"anagrammes", "\u00e9t\u00e9"} << false;
        QTest::newRow("n1 of a sharp s") << "RCommand5" << "\u00df" << "" << QStringList{"n1", "\u00df"} << false;
        QTest::newRow("anagrammes, nine characters with a ligature")
            << "RCommand7" << "abcdefgh\u0153" << "" << QStringList{"anagrammes", "abcdefgh\u0153"} << false;
        QTest::newRow("rallonges, a typed underscore") << "RCommand11" << "ar_re" << "" << QStringList{"rallonges", "ar_re"} << false;
        QTest::newRow("pivots, a typed percent") << "RCommand10" << "ar%re" << "" << QStringList{"pivots", "ar%re"} << false;
        // 1e-400 is below the smallest positive double, about 4.9e-324, so it is well-formed as a
        // number but cannot be held as anything but zero.
        QTest::newRow("tirage, a count too small to represent")
            << "RCommand9" << "chien" << "1e-400" << QStringList{"tirage", "chien", "1e-400"} << false;
        QTest::newRow("anagrammes, a typed [") << "RCommand7" << "ab[" << "" << QStringList{"anagrammes", "ab["} << false;
    }

    void windowShowsWhatTheCommandLinePrints()
    {
        QFETCH(QString, button);
        QFETCH(QString, input);
        QFETCH(QString, letterCount);
        QFETCH(QStringList, command);
        QFETCH(bool, full);

        // Lines left by the row before are removed first; otherwise a click that did nothing could
        // pass when two rows expect the same list.
        child<QListView>("result")->model()->removeRows(0, child<QListView>("result")->model()->rowCount());
        typeInto("SaisieCBox", input);
        if (!letterCount.isEmpty())
            typeInto("nblettre", letterCount);

        const QJsonObject expected = commandLine(command);
        // The catcher must be in place before the click: a modal box runs its own event loop
        // inside the click, which does not return until the box is answered.
        ModalBoxCatcher box;
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
        if (!expected.value("message").isNull()) {
            QVERIFY(box.wait());
            QCOMPARE(box.caption(), QString("Orlavi"));
            QCOMPARE(box.text(), expected.value("message").toString());
        }
        // Compared with the input as the program reports it, not with what was typed, so a row
        // such as "chien " with its trailing space follows the program's own treatment of it.
        QCOMPARE(child<QComboBox>("SaisieCBox")->currentText(), expected.value("saisie").toString());
        QStringList expectedLines;
        for (const QJsonValue &v : expected.value("lignes").toArray())
            expectedLines.append(v.toString());
        QCOMPARE(lines(child<QListView>("result")), expectedLines);
        const QLabel *count = child<QLabel>("nb_anag");
        // A count never stays from the search before: it is hidden whenever the command line
        // has none, the word check included.
        if (expected.value("compte").isNull()) {
            QVERIFY(!count->isVisible());
        } else {
            QVERIFY(count->isVisible());
            QCOMPARE(count->text(), expected.value("compte").toString());
        }
        // The ending is checked below only on a visible count, so without this line a full list
        // with a hidden count would pass.
        if (full)
            QVERIFY(count->isVisible());
        // Works both ways: a full list must carry the ending, and a count that has it on a list
        // not marked full fails too.
        if (count->isVisible())
            QCOMPARE(count->text().endsWith(QString(" (liste incompl\u00e8te)")), full);
        QVERIFY(!child<QLabel>("Label8")->isVisible());
    }

    // Each character of the pattern goes into its own box, Z in 0, ? in 1 and * in 2, and the
    // program gets the same characters joined as --positions. No catcher is armed, so the query
    // has to be one that ends without a message.
    void structureFromTheBoxes()
    {
        const char *pattern = "Z?*";
        for (int i = 0; i < 3; ++i)
            child<QLineEdit>(QStringLiteral("_txtNumber_%1").arg(i))->setText(QString(QChar(pattern[i])));
        child<QLineEdit>("_oblig_0")->setText("E");
        const QJsonObject expected = commandLine({"structure", "--positions", "Z?*", "--obligatoires", "E"});
        QTest::mouseClick(child<QPushButton>("RCommand2"), Qt::LeftButton);
        QStringList expectedLines;
        for (const QJsonValue &v : expected.value("lignes").toArray())
            expectedLines.append(v.toString());
        // Two empty lists would compare as equal, so the program must first be shown to find
        // words.
        QVERIFY(!expectedLines.isEmpty());
        QCOMPARE(lines(child<QListView>("result")), expectedLines);
        QCOMPARE(child<QLabel>("nb_anag")->text(), expected.value("compte").toString());
    }

    // Every word asked for: the list is full and its count says so.
    void structureFullListSaysSo()
    {
        // The slot before leaves Z, ? and * in the position boxes and E in _oblig_0; any of them
        // would narrow the search and keep the list from filling.
        for (int i = 0; i < 9; ++i)
            child<QLineEdit>(QStringLiteral("_txtNumber_%1").arg(i))->clear();
        child<QLineEdit>("_oblig_0")->clear();
        child<QLineEdit>("_txtNumber_0")->setText("*");
        const QJsonObject expected = commandLine({"structure", "--positions", "*"});
        ModalBoxCatcher box;
        QTest::mouseClick(child<QPushButton>("RCommand2"), Qt::LeftButton);
        QVERIFY(box.wait());
        QCOMPARE(box.text(), expected.value("message").toString());
        // A fixed text for the program itself: comparing only window and program would miss a
        // change made to both. It depends on the shipped dictionary and the list's limit.
        QCOMPARE(expected.value("compte").toString(), QString("32736 mots (liste incompl\u00e8te)"));
        QCOMPARE(child<QLabel>("nb_anag")->text(), expected.value("compte").toString());
        QVERIFY(child<QLabel>("nb_anag")->isVisible());
    }

    // Accented letters and a ligature typed into the boxes, each box keeping one character;
    // a Maxi too small to represent, refused like the command line refuses it.
    void structureFoldsTheBoxesAndRefusesBadLengths()
    {
        auto *first = child<QLineEdit>("_txtNumber_0");
        const QStringList typed{QStringLiteral("\u0153"), QStringLiteral("\u00ce"), QStringLiteral("*")};
        // Only the first three boxes are set here; the other six are still empty from the slot
        // before, which the program's three-character --positions relies on.
        for (int i = 0; i < 3; ++i) {
            auto *box = child<QLineEdit>(QStringLiteral("_txtNumber_%1").arg(i));
            box->clear();
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, typed.at(i), Qt::NoModifier);
        }
        // The box keeps the ligature as typed. The program is given the same unfolded characters,
        // so folding is left to the search on both sides.
        QCOMPARE(first->text(), QString("\u0153"));
        QCOMPARE(child<QLineEdit>("_txtNumber_1")->text(), QString("\u00ce"));
        child<QLineEdit>("_oblig_0")->clear();
        for (const QStringList &maxi : {QStringList{"9"}, QStringList{"1e-400"}}) {
            child<QComboBox>("Combo2")->setEditText(maxi.first());
            const QJsonObject expected = commandLine({"structure", "--positions", "\u0153\u00ce*", "--maxi", maxi.first()});
            ModalBoxCatcher box;
            QTest::mouseClick(child<QPushButton>("RCommand2"), Qt::LeftButton);
            if (!expected.value("message").isNull()) {
                QVERIFY(box.wait());
                QCOMPARE(box.text(), expected.value("message").toString());
            }
            QStringList expectedLines;
            for (const QJsonValue &v : expected.value("lignes").toArray())
                expectedLines.append(v.toString());
            // Keeps the two passes from being alike: with 9 the program must find words (false
            // equals false), with 1e-400 it must give none (true equals true).
            QCOMPARE(expectedLines.isEmpty(), maxi.first() != "9");
            QCOMPARE(lines(child<QListView>("result")), expectedLines);
            QCOMPARE(child<QLabel>("nb_anag")->isVisible(), !expected.value("compte").isNull());
        }
        // Takes the refused length out of the box, so that a later structure search does not meet
        // it.
        child<QComboBox>("Combo2")->setEditText("9");
    }

    void printingFromTheWindowWritesThePages()
    {
        typeInto("SaisieCBox", "chien");
        QTest::mouseClick(child<QPushButton>("RCommand7"), Qt::LeftButton);
        const QStringList before = lines(child<QListView>("result"));

        QTemporaryDir dir;
        const QString pdf = dir.filePath("liste.pdf");
        auto *document = m_window->findChild<ResultListDocument *>("PrintDocument1");
        QVERIFY(document);
        // Set before the click, so that the pages go to the file and not to a printer. The
        // document takes ownership of the back end.
        document->setBackend(std::make_unique<PdfFileBackend>(pdf));

        ModalBoxCatcher box; // the confirmation; its default button is Yes
        QTest::mouseClick(child<QPushButton>("RImp"), Qt::LeftButton);
        // No wait is needed: the confirmation is opened and answered inside the click, so it has
        // been caught by the time the click returns.
        QVERIFY(box.caught());
        QCOMPARE(box.caption(), QString("Impression de  1 page(s)"));
        // Shows only that something was written, not what the page holds; the line after it checks
        // that printing left the list on screen unchanged.
        QVERIFY(QFileInfo(pdf).size() > 0);
        QCOMPARE(lines(child<QListView>("result")), before);
    }
};

QTEST_MAIN(TestWindowSearches)
#include "test_window_searches.moc"
