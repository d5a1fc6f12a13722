// Printing of the result list, the help, the web site and the About window.
#include "app/MainWindow.h"

#include "app/LetterBox.h"
#include "extras/AboutWindow.h"
#include "extras/HelpViewer.h"
#include "extras/Launcher.h"
#include "extras/WebBrowser.h"
#include "printing/PrintCommand.h"
#include "printing/ResultListDocument.h"
#include "results/WindowResultPane.h"
#include "Version.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

MainWindow::MainWindow(StoreConfig store, Launcher &launcher, QWidget *parent)
    : MainWindow(std::move(store), parent)
{
    m_launcher = &launcher;
}

Launcher &MainWindow::launcher()
{
    static DesktopLauncher desktop;
    return m_launcher ? *m_launcher : desktop;
}

// Prints the lines of `result` on the default printer after a confirmation.
void MainWindow::RImp_Click()
{
    printResultList(this, m_pane->visibleLines(), *PrintDocument1);
}

// The help viewer, a window of its own owned by this one; made on first use.
HelpViewer *MainWindow::helpViewer()
{
    if (!m_helpViewer) {
        const QDir folder = m_programDirectory.isEmpty() ? QFileInfo(m_store.path).absoluteDir() : QDir(m_programDirectory);
        const QString helpFile = folder.filePath(QStringLiteral("Aide-Orlavi.chm"));
        m_helpViewer = new HelpViewer(helpFile, launcher(), this);
    }
    return m_helpViewer;
}

// The help at its default page; the window stays usable beside it.
void MainWindow::aide_Click()
{
    helpViewer()->showHelp();
}

// The help at the page of the structure search.
void MainWindow::PictureBox2_Click_1()
{
    helpViewer()->showHelp(QStringLiteral("html/rtf202er.htm"));
}

void MainWindow::showHelpAtCurrentPage()
{
    const bool inStructurePanel = qobject_cast<LetterBox *>(QApplication::focusWidget()) != nullptr;
    helpViewer()->showHelp(inStructurePanel ? QStringLiteral("html/rtf202er.htm") : m_helpPage);
}

// The maker's web site, home page over http.
void MainWindow::PictureBox1_Click()
{
    LancerPageWeb3(homePageAddress(QStringLiteral("http")));
}

void MainWindow::LancerPageWeb3(const QString &lien)
{
    ::LancerPageWeb3(launcher(), lien);
}

void MainWindow::setProgramDirectory(const QString &directory)
{
    m_programDirectory = directory;
}

void MainWindow::followStoreLocation(const QString &programDirectory)
{
    m_programDirectory = programDirectory;
    m_followsStoreLocation = true;
}

void MainWindow::apropos_Click()
{
    aprp();
}

// Shows the one About window modally; returns once it is closed.
void MainWindow::aprp()
{
    if (!m_aboutWindow)
        m_aboutWindow = new AboutWindow(QString::fromLatin1(Version::Text), launcher(), this);
    if (m_followsStoreLocation)
        m_store = StoreConfig::located(QString(), m_programDirectory);
    m_aboutWindow->setDictionary(m_store);
    m_aboutWindow->exec();
}
