/*
 * Drives the help window with the compiled help file of the build directory and checks what a
 * reader would see: page, title, history, pictures and error messages. Pages are opened through
 * messageOf, which also closes a message box that comes up, and the tests then read the viewer's
 * browser and its back and forward actions. Clicks are played by emitting anchorClicked, and the
 * RecordingLauncher's list tells which links left the window. The last test needs no window: it
 * reads the archive itself and follows its links. ORLAVI_BUILD_DIR must be set to the directory
 * that holds the built help.
 */
#include "extras/ChmArchive.h"
#include "extras/HelpBrowser.h"
#include "extras/HelpViewer.h"
#include "tests/support/RecordingLauncher.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

namespace {
// With the variable unset the path becomes "/Aide-Orlavi.chm", which initTestCase then prints as
// the file it could not find.
QString compiledHelp()
{
    return qEnvironmentVariable("ORLAVI_BUILD_DIR") + QStringLiteral("/Aide-Orlavi.chm");
}

// Opens the help while a timer reads and closes the message box it may show.
QString messageOf(HelpViewer &viewer, const QString &page, bool &shown)
{
    QString text;
    // Armed before showHelp, because a modal box keeps that call from returning: the timer can
    // then only fire inside the box's own event loop. Armed afterwards, it would leave the test
    // waiting for a click.
    QTimer::singleShot(0, &viewer, [&text] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // Title and text are joined so that one string checks both, as in "Orlavi|Le fichier
            // d'aide est introuvable". An empty result means that no box was caught.
            text = box->windowTitle() + QLatin1Char('|') + box->text();
            box->accept();
        }
    });
    shown = viewer.showHelp(page);
    return text;
}

// Compares whole text blocks, trimmed, so a word inside a sentence does not count: "LOUP" has to
// stand on a line by itself.
bool pageHasLine(const QTextDocument *document, const QString &line)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed() == line)
            return true;
    }
    return false;
}
} // namespace

class TestHelpViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the other tests, so a help file that was not built
        // gives one clear message with its path.
        QVERIFY2(QFile::exists(compiledHelp()), qPrintable(compiledHelp()));
    }

    void opensTheStructurePage()
    {
        QWidget owner;
        RecordingLauncher launcher;
        // The owner is the parent and deletes the viewer, so there is no delete in the test.
        auto *viewer = new HelpViewer(compiledHelp(), launcher, &owner);
        bool shown = false;
        QCOMPARE(messageOf(*viewer, "html/rtf202er.htm", shown), QString());
        QVERIFY(shown);
        QVERIFY(viewer->isVisible());
        QVERIFY(!viewer->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr); // the main window stays usable
        QCOMPARE(viewer->parentWidget(), &owner);
        // A widget with a parent is normally drawn inside it; the viewer must have the parent for
        // its lifetime and still be a window of its own.
        QVERIFY(viewer->isWindow());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Recherche par structure"));
        QCOMPARE(viewer->browser()->source(), HelpBrowser::pageUrl("html/rtf202er.htm"));
        const QTextDocument *page = viewer->browser()->document();
        QVERIFY(page->toPlainText().contains(QStringLiteral("« ? » remplace exactement une lettre")));
        QVERIFY(pageHasLine(page, QStringLiteral("LOUP")));
        QVERIFY(launcher.calls.isEmpty());
    }

    void opensTheDefaultPageAndFollowsLinksBackAndForward()
    {
        QWidget owner;
        RecordingLauncher launcher;
        auto *viewer = new HelpViewer(compiledHelp(), launcher, &owner);
        bool shown = false;
        QCOMPARE(messageOf(*viewer, QString(), shown), QString());
        QVERIFY(shown);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Bienvenue dans Orlavi"));
        QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("Orlavi est un assistant pour les jeux de lettres")));

        auto *back = viewer->findChild<QAction *>("helpBack");
        auto *forward = viewer->findChild<QAction *>("helpForward");
        QVERIFY(!back->isEnabled());

        // Stands for a click on a link of the page. The address is relative, so it has to be
        // resolved against the page on show.
        emit viewer->browser()->anchorClicked(QUrl("anagrammes.htm"));
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Anagrammes"));
        QVERIFY(pageHasLine(viewer->browser()->document(), QStringLiteral("NICHE")));
        QVERIFY(back->isEnabled());

        back->trigger();
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Bienvenue dans Orlavi"));
        // Forward has somewhere to go only after a step back, hence the check between the two
        // triggers.
        QVERIFY(forward->isEnabled());
        forward->trigger();
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Anagrammes"));

        // Opening again at a given page starts a fresh history there.
        QCOMPARE(messageOf(*viewer, "html/rtf202er.htm", shown), QString());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Recherche par structure"));
        // Two pages were visited before, so back would still be enabled if showHelp had kept the
        // old history.
        QVERIFY(!back->isEnabled());
        QVERIFY(launcher.calls.isEmpty());
    }

    void picturesAndStyleComeFromTheFile()
    {
        QWidget owner;
        RecordingLauncher launcher;
        // On the stack here, and declared after its parent: it is destroyed first and leaves the
        // owner's children, so it is not deleted twice.
        HelpViewer viewer(compiledHelp(), launcher, &owner);
        bool shown = false;
        messageOf(viewer, "html/rtf202er.htm", shown);
        QVERIFY(shown);
        HelpBrowser *browser = viewer.browser();
        // Relative to html/rtf202er.htm, this address means images/structure.svg in the archive.
        // The drawing must arrive already rendered as a QImage.
        const QVariant image = browser->loadResource(QTextDocument::ImageResource, QUrl("../images/structure.svg"));
        QCOMPARE(image.userType(), int(QMetaType::QImage));
        QVERIFY(!image.value<QImage>().isNull());
        // The style sheet of the file is applied: the page heading has its colour.
        const QTextBlock heading = browser->document()->begin().next();
        // The heading is taken by position, as the second block, so its text is checked first:
        // otherwise the colour below could be that of another block.
        QCOMPARE(heading.text().trimmed(), QStringLiteral("Recherche par structure"));
        QCOMPARE(heading.charFormat().foreground().color(), QColor(0x7b, 0x68, 0xee));
    }

    void webAndMailLinksLeaveTheFileNothingElse()
    {
        QWidget owner;
        RecordingLauncher launcher;
        HelpViewer viewer(compiledHelp(), launcher, &owner);
        bool shown = false;
        messageOf(viewer, QString(), shown);
        emit viewer.browser()->anchorClicked(QUrl("https://orlavi.example.org/"));
        emit viewer.browser()->anchorClicked(QUrl("file:///etc/passwd"));
        emit viewer.browser()->anchorClicked(QUrl("mailto:ami@exemple.fr"));
        // Comparing the whole list checks three things at once: the web link goes through openUrl,
        // the mail link through xdg-open, and the file address between them leaves no call.
        QCOMPARE(launcher.calls, (QStringList{"openUrl https://orlavi.example.org/", "xdg-open mailto:ami@exemple.fr"}));
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Bienvenue dans Orlavi"));
    }

    void missingOrUnreadableFileGivesAMessage_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << QByteArray() << QString() << "Le fichier d'aide est introuvable";
        QTest::newRow("not a compiled help file") << QByteArray("ceci n'est pas une aide") << QString()
                                                  << "Le fichier d'aide ne peut pas être lu";
        QTest::newRow("page not in the file") << QByteArray("real") << "html/absente.htm"
                                              << "La page « html/absente.htm » est absente du fichier d'aide";
    }
    void missingOrUnreadableFileGivesAMessage()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, page);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString file = dir.filePath("Aide-Orlavi.chm");
        // "real" is a marker and is not written to disk: it selects the built help, so that only
        // the page is missing. Empty content leaves the path pointing at nothing in the new
        // directory.
        if (content == "real") {
            file = compiledHelp();
        } else if (!content.isEmpty()) {
            // The file object lives only in this branch; its destructor closes it and flushes the
            // bytes before the viewer reads them.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        QWidget owner;
        RecordingLauncher launcher;
        HelpViewer viewer(file, launcher, &owner);
        // Starts as true so that the check below can only pass if showHelp returned false.
        bool shown = true;
        const QString text = messageOf(viewer, page, shown);
        QVERIFY(!shown);
        QVERIFY(!viewer.isVisible());
        QVERIFY2(text.startsWith(QStringLiteral("Orlavi|") + message), qPrintable(text));
        QVERIFY2(text.contains(QFileInfo(file).fileName()), qPrintable(text));
    }

    void everyLinkOfTheHelpLeadsToAFileInside()
    {
        ChmArchive archive;
        QVERIFY(archive.open(compiledHelp()));
        QCOMPARE(archive.defaultTopic(), QStringLiteral("html/accueil.htm"));
        QVERIFY(archive.contains("html/rtf202er.htm"));
        // Group 1 is the path and group 2 the fragment with its '#'. For href="a.htm#b" they are
        // "a.htm" and "#b"; for href="#b" group 1 is empty.
        const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"#]*)(#[^\"]*)?\""));
        const QRegularExpression anchor(QStringLiteral("<a name=\"([^\"]+)\""));
        int links = 0;
        for (const QString &file : archive.files()) {
            if (!file.endsWith(QLatin1String(".htm")))
                continue;
            const QString html = QString::fromUtf8(*archive.read(file));
            QVERIFY2(html.contains(QStringLiteral("<title>")), qPrintable(file));
            for (const QRegularExpressionMatch &m : reference.globalMatch(html)) {
                // An empty path means the same page. Otherwise, from html/accueil.htm,
                // "../images/structure.svg" resolves to the path "/images/structure.svg", and
                // mid(1) drops the slash because archive names have none.
                const QString target = m.captured(1).isEmpty() ? file : QUrl("chm:/" + file).resolved(QUrl(m.captured(1))).path().mid(1);
                QVERIFY2(archive.contains(target), qPrintable(file + " -> " + m.captured(0)));
                // A fragment must be declared in the target page as an <a name> tag; mid(1)
                // removes its '#'.
                if (m.hasCaptured(2) && !m.captured(2).isEmpty()) {
                    const QString targetHtml = QString::fromUtf8(*archive.read(target));
                    QVERIFY2(targetHtml.contains("<a name=\"" + m.captured(2).mid(1) + "\""), qPrintable(file + " -> " + m.captured(0)));
                }
                ++links;
            }
        }
        // Without a minimum the test would also pass if the expression matched nothing at all.
        QVERIFY(links > 50);
        Q_UNUSED(anchor);
    }
};

QTEST_MAIN(TestHelpViewer)
#include "test_help_viewer.moc"
