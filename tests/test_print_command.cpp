/*
 * Runs the print command of the result list from start to end, with real message boxes but no
 * printer. A timer-driven helper answers each box while the command is blocked in it and keeps a
 * copy of what it showed. The document is given either a back end that writes a PDF file or one
 * that refuses the job. The tests then compare the boxes, the file and the document's page
 * counter. The helper has to exist before the command is called, or the first box would wait
 * without an answer.
 */
#include "printing/PrintCommand.h"
#include "printing/PrintLayout.h"
#include "printing/ResultListDocument.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Holds copies of the box's values, because the checks run after the command has returned and the
// box may no longer exist.
struct SeenBox
{
    QString text;
    QString caption;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttonTexts; // in the box's order
};

// Answers the modal boxes as they open, in order: with the given button, or with the Enter key
// (the box's default button) for NoButton. Records what each box showed.
class BoxAnswerer : public QObject
{
public:
    // A modal box runs its own event loop, so this timer keeps firing while the command waits.
    // That is how a box is answered from the same thread.
    explicit BoxAnswerer(QList<QMessageBox::StandardButton> answers) : m_answers(std::move(answers))
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::poll);
        m_timer.start(5);
    }
    QList<SeenBox> seen;

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // An answered box can still be the active one at the next tick. Without the mark it would
        // be recorded twice and use up the answer meant for the next box.
        if (!box || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        QStringList texts;
        for (QAbstractButton *button : box->buttons())
            texts.append(button->text());
        // Button order depends on the platform's style, so the texts are sorted to give one fixed
        // expectation: "&Non" comes before "&Oui".
        texts.sort();
        // The box is recorded before it is answered, since the answer closes it.
        seen.append({box->text(), box->windowTitle(), box->standardButtons(), box->standardButton(box->defaultButton()), box->icon(), texts});
        // Once the given answers are used up, Ok is pressed. With the answers Yes and Yes, a third
        // box that tells where the file went is closed this way.
        const QMessageBox::StandardButton answer = m_answers.isEmpty() ? QMessageBox::Ok : m_answers.takeFirst();
        if (answer == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Return);
        else
            box->button(answer)->click();
    }
    QList<QMessageBox::StandardButton> m_answers;
    QTimer m_timer;
};

// A back end that never prints: as when no printer is installed or the printer refuses the job.
class RefusingBackend : public PrintBackend
{
public:
    RefusingBackend(PrintOutcome::Status status, QString message) : m_status(status), m_message(std::move(message)) {}
    // Optional counter owned by the test. The back end is moved into the document and out of the
    // test's reach, so the count has to live outside it, and for as long as the document may
    // print.
    int *calls = nullptr;
    PrintOutcome print(PrintPageHandler &) override
    {
        if (calls)
            ++*calls;
        // The page handler is never used and the page count is 0, so the document has no printed
        // page to report.
        return {m_status, m_message, 0};
    }

private:
    PrintOutcome::Status m_status;
    QString m_message;
};

// Gives "mot1", "mot2" and so on up to count; a count of 0 gives an empty list.
QStringList lines(int count)
{
    QStringList result;
    for (int i = 1; i <= count; ++i)
        result.append(QStringLiteral("mot%1").arg(i));
    return result;
}

// Reads the page count from the file itself with the external pdfinfo tool, apart from what the
// program says it printed. Gives -1 when the tool cannot start, takes over a minute or reports an
// error, and 0 when its output has no page line.
int pdfPageCount(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(60000) || info.exitCode() != 0)
        return -1;
    // The multiline option lets the anchors match at each line of the output; without it the
    // pattern would have to fit the whole text.
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    return pages.match(QString::fromUtf8(info.readAllStandardOutput())).captured(1).toInt();
}

const QString confirmationText = QStringLiteral("Veuillez vous assurer que votre imprimante est prête SVP \r\n Lancer l'impression ?");

} // namespace

class TestPrintCommand : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Parent for the boxes. A widget needs a running QApplication, which QTEST_MAIN creates before
    // it builds this test object.
    QWidget m_window;

    QString pdf(const QString &name) const { return m_dir.filePath(name + QStringLiteral(".pdf")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_window.resize(300, 200);
        m_window.show();
    }

    void emptyListSaysSoAndPrintsNothing()
    {
        ResultListDocument document;
        int calls = 0;
        auto backend = std::make_unique<RefusingBackend>(PrintOutcome::Status::Failed, QString());
        // The pointer has to be set before the back end is moved into the document on the next
        // line.
        backend->calls = &calls;
        document.setBackend(std::move(backend));

        BoxAnswerer answerer({QMessageBox::NoButton});
        // The last argument is asked for a file path when the pages are to be saved as PDF. An
        // empty string stands for a cancelled dialog.
        printResultList(&m_window, {}, document, [](QWidget *) { return QString(); });

        QCOMPARE(answerer.seen.size(), 1);
        const SeenBox &box = answerer.seen.at(0);
        QCOMPARE(box.text, QStringLiteral("     La liste est vide !      "));
        QCOMPARE(box.caption, QStringLiteral("Imprimer"));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.buttonTexts, QStringList{"OK"});
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        // The message is not enough: the back end must not have been reached at all.
        QCOMPARE(calls, 0);
    }

    // These rows pin the page limit of 240 lines. 240 lines fill one page, 241 start a second, and
    // 500 need three: two full pages take 480 and 20 lines are left.
    void confirmationStatesThePagesAndEnterPrints_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("caption");
        QTest::newRow("one line") << 1 << "Impression de  1 page(s)";
        QTest::newRow("240 lines") << 240 << "Impression de  1 page(s)";
        QTest::newRow("241 lines") << 241 << "Impression de  2 page(s)";
        QTest::newRow("500 lines") << 500 << "Impression de  3 page(s)";
    }
    void confirmationStatesThePagesAndEnterPrints()
    {
        QFETCH(int, lineCount);
        QFETCH(QString, caption);
        const QString file = pdf(QStringLiteral("enter%1").arg(lineCount));
        ResultListDocument document;
        document.setBackend(std::make_unique<PdfFileBackend>(file));
        const QStringList printed = lines(lineCount);
        // A copy to compare with at the end: printing must leave the caller's list as it was.
        const QStringList before = printed;

        BoxAnswerer answerer({QMessageBox::NoButton}); // Enter: Yes is the default
        printResultList(&m_window, printed, document, [](QWidget *) { return QString(); });

        QCOMPARE(answerer.seen.size(), 1);
        const SeenBox &box = answerer.seen.at(0);
        QCOMPARE(box.text, confirmationText);
        QCOMPARE(box.caption, caption);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.defaultButton, QMessageBox::Yes);
        QCOMPARE(box.buttonTexts, (QStringList{"&Non", "&Oui"}));
        QCOMPARE(box.icon, QMessageBox::NoIcon);

        // The same number is expected from three places: the layout's calculation, the finished
        // file and the document's counter.
        const int pages = PrintLayout::pageCount(lineCount);
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(pdfPageCount(file), pages);
        QCOMPARE(document.pagesAlreadyPrinted(), pages);
        QCOMPARE(printed, before);
    }

    void noLeavesEverythingAsItWas()
    {
        const QString file = pdf(QStringLiteral("earlier"));
        ResultListDocument document;
        document.setBackend(std::make_unique<PdfFileBackend>(file));
        {
            // The inner block ends this helper before the next one starts. Two live timers would
            // compete for the second box, and the wrong one could answer it with Ok.
            BoxAnswerer answerer({QMessageBox::Yes});
            printResultList(&m_window, lines(241), document, [](QWidget *) { return QString(); });
        }
        QCOMPARE(document.pagesAlreadyPrinted(), 2);
        // The first job's file is removed so that finding it again later could only mean a second
        // job ran.
        QVERIFY(QFile::remove(file));

        const QStringList printed = lines(10);
        BoxAnswerer answerer({QMessageBox::No});
        printResultList(&m_window, printed, document, [](QWidget *) { return QString(); });
        QCOMPARE(answerer.seen.size(), 1);
        QVERIFY(!QFileInfo::exists(file)); // no job ran
        // Still the 2 pages of the first job of 241 lines: declining neither resets the counter
        // nor sets it to the new list's single page.
        QCOMPARE(document.pagesAlreadyPrinted(), 2);
        QCOMPARE(printed, lines(10));
    }

    // The first answer is for the print confirmation, the second for the offer to save a PDF.
    // Saving needs both a Yes to the offer and a chosen path, so two of the three rows leave no
    // file.
    void noPrinterOffersThePagesAsPdf_data()
    {
        QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
        QTest::addColumn<bool>("chooseFile");
        QTest::addColumn<bool>("saved");
        QTest::newRow("declined") << QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No} << true << false;
        QTest::newRow("accepted, file chosen") << QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::Yes} << true << true;
        QTest::newRow("accepted, file dialog cancelled") << QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::Yes} << false
                                                         << false;
    }
    void noPrinterOffersThePagesAsPdf()
    {
        QFETCH(QList<QMessageBox::StandardButton>, answers);
        QFETCH(bool, chooseFile);
        QFETCH(bool, saved);
        // The file is named after the row, with hyphens for spaces, so a file saved by one row
        // cannot satisfy or spoil the check of another.
        const QString file = pdf(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        ResultListDocument document;
        document.setBackend(std::make_unique<RefusingBackend>(PrintOutcome::Status::NoPrinter,
                                                              QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur.")));
        int asked = 0;
        BoxAnswerer answerer(answers);
        // Stands in for the file dialog and counts how often it is asked, so a declined offer can
        // be told from a cancelled dialog.
        printResultList(&m_window, lines(300), document, [&](QWidget *parent) {
            ++asked;
            Q_ASSERT(parent);
            return chooseFile ? file : QString();
        });

        // Two boxes come in each case, the confirmation and the offer. A third follows a
        // successful save; a cancelled dialog ends the command without another message.
        QCOMPARE(answerer.seen.size(), saved ? 3 : 2);
        const SeenBox &box = answerer.seen.at(1);
        QCOMPARE(box.caption, QStringLiteral("Imprimer"));
        QCOMPARE(box.text, QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur.\nLa liste n'a pas été imprimée.\n\n"
                                          "Voulez-vous enregistrer les mêmes pages dans un fichier PDF ?"));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.icon, QMessageBox::Warning);
        // The path is asked for once after a Yes and not at all after a No.
        QCOMPARE(asked, answers.at(1) == QMessageBox::Yes ? 1 : 0);
        QCOMPARE(QFileInfo::exists(file), saved);
        if (saved) {
            // 300 lines make two pages, and pages saved as PDF count as printed in the document
            // just as a normal job's do.
            QCOMPARE(pdfPageCount(file), 2);
            QCOMPARE(document.pagesAlreadyPrinted(), 2);
            // Then where the file went.
            const SeenBox &where = answerer.seen.at(2);
            QCOMPARE(where.caption, QStringLiteral("Imprimer"));
            QCOMPARE(where.text, QStringLiteral("La liste a été enregistrée dans le fichier PDF :\n") + file);
            QCOMPARE(where.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(where.icon, QMessageBox::Information);
        }
    }

    // Two failures in a row: the back end refuses the job, then the PDF cannot be written because
    // its folder does not exist. Each has to bring its own warning, so three boxes are expected
    // with the confirmation.
    void failedJobAndUnwritableFileAreBothReported()
    {
        ResultListDocument document;
        document.setBackend(std::make_unique<RefusingBackend>(PrintOutcome::Status::Failed,
                                                              QStringLiteral("L'imprimante « bureau » n'accepte pas le travail d'impression.")));
        const QString unwritable = m_dir.filePath(QStringLiteral("no-such-folder/liste.pdf"));
        BoxAnswerer answerer({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Ok});
        printResultList(&m_window, lines(5), document, [&](QWidget *) { return unwritable; });

        QCOMPARE(answerer.seen.size(), 3);
        // A failed job gets a lead-in before the back end's message, while the case without a
        // printer shows that message directly. Just the start is compared, as the offer to save
        // follows it.
        QVERIFY2(answerer.seen.at(1).text.startsWith(
                     QStringLiteral("L'impression a échoué : L'imprimante « bureau » n'accepte pas le travail d'impression.")),
                 qPrintable(answerer.seen.at(1).text));
        const SeenBox &last = answerer.seen.at(2);
        QCOMPARE(last.caption, QStringLiteral("Imprimer"));
        QVERIFY2(last.text.startsWith(QStringLiteral("Le fichier PDF n'a pas pu être enregistré.\n")), qPrintable(last.text));
        // The full path has to be named so that the user can see which file was not written.
        QVERIFY(last.text.contains(unwritable));
        QCOMPARE(last.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(last.icon, QMessageBox::Warning);
    }
};

// Real widgets and message boxes are shown, so this test needs a full QApplication.
QTEST_MAIN(TestPrintCommand)
#include "test_print_command.moc"
