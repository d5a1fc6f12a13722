// Every search from its button in a real window on the shipped dictionary, compared with what
// orlavi-mots prints for the same input: the same lines, the same count, the same message.
// Then printing from the window into a PDF file.
#include "app/Frmain.h"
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

QJsonObject commandLine(const QStringList &arguments)
{
    QProcess process;
    process.start(buildProgram("orlavi-mots"), QStringList{"--json"} + arguments);
    process.waitForFinished(60000);
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

} // namespace

class TestWindowSearches : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<Frmain> m_window;

    template <class T = QWidget>
    T *child(const QString &name) const
    {
        return m_window->findChild<T *>(name);
    }

    void typeInto(const QString &name, const QString &text)
    {
        // Typing over the whole text replaces it in one edit, as a player does.
        QLineEdit *edit = child<QComboBox>(name)->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        WindowTest::useTemporarySettings(m_settings.path());
        m_window = std::make_unique<Frmain>(realDictionary());
        QVERIFY(WindowTest::showActive(*m_window));
    }
    void cleanupTestCase() { m_window.reset(); }

    void windowShowsWhatTheCommandLinePrints_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("letterCount"); // typed into nblettre when not empty
        QTest::addColumn<QStringList>("command");
        QTest::newRow("verifier") << "Rverifier" << "maison" << "" << QStringList{"verifier", "maison"};
        QTest::newRow("verifier l'ami") << "Rverifier" << "l'ami" << "" << QStringList{"verifier", "l'ami"};
        QTest::newRow("anagrammes") << "RCommand7" << "chien" << "" << QStringList{"anagrammes", "chien"};
        QTest::newRow("n1") << "RCommand5" << "arbre" << "" << QStringList{"n1", "arbre"};
        QTest::newRow("n1 with a joker") << "RCommand5" << "ab?" << "" << QStringList{"n1", "ab?"};
        QTest::newRow("pivots") << "RCommand10" << "arbre" << "" << QStringList{"pivots", "arbre"};
        QTest::newRow("pivots refused") << "RCommand10" << "ar?re" << "" << QStringList{"pivots", "ar?re"};
        QTest::newRow("rallonges") << "RCommand11" << "arbre" << "" << QStringList{"rallonges", "arbre"};
        QTest::newRow("tirage") << "RCommand9" << "rate" << "3" << QStringList{"tirage", "rate", "3"};
        QTest::newRow("tirage trimmed refills the count") << "RCommand9" << "chien " << "3" << QStringList{"tirage", "chien ", "3"};
        QTest::newRow("tirage refused") << "RCommand9" << "ab" << "" << QStringList{"tirage", "ab", "n"};
    }
    void windowShowsWhatTheCommandLinePrints()
    {
        QFETCH(QString, button);
        QFETCH(QString, input);
        QFETCH(QString, letterCount);
        QFETCH(QStringList, command);

        child<QListView>("result")->model()->removeRows(0, child<QListView>("result")->model()->rowCount());
        typeInto("SaisieCBox", input);
        if (!letterCount.isEmpty())
            typeInto("nblettre", letterCount);

        const QJsonObject expected = commandLine(command);
        ModalBoxCatcher box;
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
        if (!expected.value("message").isNull()) {
            QVERIFY(box.wait());
            QCOMPARE(box.caption(), QString("Orlavi"));
            QCOMPARE(box.text(), expected.value("message").toString());
        }
        QCOMPARE(child<QComboBox>("SaisieCBox")->currentText(), expected.value("saisie").toString());
        QStringList expectedLines;
        for (const QJsonValue &v : expected.value("lignes").toArray())
            expectedLines.append(v.toString());
        QCOMPARE(lines(child<QListView>("result")), expectedLines);
        const QLabel *count = child<QLabel>("nb_anag");
        if (expected.value("compte").isNull()) {
            if (button != "Rverifier")
                QVERIFY(!count->isVisible());
        } else {
            QVERIFY(count->isVisible());
            QCOMPARE(count->text(), expected.value("compte").toString());
        }
        QVERIFY(!child<QLabel>("Label8")->isVisible());
    }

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
        QVERIFY(!expectedLines.isEmpty());
        QCOMPARE(lines(child<QListView>("result")), expectedLines);
        QCOMPARE(child<QLabel>("nb_anag")->text(), expected.value("compte").toString());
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
        document->setBackend(std::make_unique<PdfFileBackend>(pdf));

        ModalBoxCatcher box; // the confirmation; its default button is Yes
        QTest::mouseClick(child<QPushButton>("RImp"), Qt::LeftButton);
        QVERIFY(box.caught());
        QCOMPARE(box.caption(), QString("Impression de  1 page(s)"));
        QVERIFY(QFileInfo(pdf).size() > 0);
        QCOMPARE(lines(child<QListView>("result")), before);
    }
};

QTEST_MAIN(TestWindowSearches)
#include "test_window_searches.moc"
