// Printing of the result list, the help, the web site and the About window.
#include "app/Frmain.h"

#include "extras/Form1.h"
#include "extras/HelpViewer.h"
#include "extras/Launcher.h"
#include "extras/ProgramInfo.h"
#include "extras/WebBrowser.h"
#include "printing/PrintCommand.h"
#include "printing/ResultListDocument.h"
#include "results/WindowResultPane.h"

#include <QDir>
#include <QFileInfo>

Frmain::Frmain(StoreConfig store, Launcher &launcher, QWidget *parent)
    : Frmain(std::move(store), parent)
{
    m_launcher = &launcher;
}

Launcher &Frmain::launcher()
{
    static DesktopLauncher desktop;
    return m_launcher ? *m_launcher : desktop;
}

// Prints the lines of `result` on the default printer after a confirmation.
void Frmain::RImp_Click()
{
    printResultList(this, m_pane->visibleLines(), *PrintDocument1);
}

// The help viewer, a window of its own owned by this one; made on first use.
HelpViewer *Frmain::helpViewer()
{
    if (!m_helpViewer) {
        const QDir folder = m_programDirectory.isEmpty() ? QFileInfo(m_store.path).absoluteDir() : QDir(m_programDirectory);
        const QString helpFile = folder.filePath(QStringLiteral("Aide-Orlavi.chm"));
        m_helpViewer = new HelpViewer(helpFile, launcher(), this);
    }
    return m_helpViewer;
}

// The help at its default page; the window stays usable beside it.
void Frmain::aide_Click()
{
    helpViewer()->showHelp();
}

// The help at the page of the structure search.
void Frmain::PictureBox2_Click_1()
{
    helpViewer()->showHelp(QStringLiteral("html/rtf202er.htm"));
}

// The maker's web site, home page over http.
void Frmain::PictureBox1_Click()
{
    LancerPageWeb3(homePageAddress(QStringLiteral("http")));
}

void Frmain::LancerPageWeb3(const QString &lien)
{
    ::LancerPageWeb3(launcher(), lien);
}

void Frmain::setProgramDirectory(const QString &directory)
{
    m_programDirectory = directory;
}

void Frmain::followStoreLocation(const QString &programDirectory)
{
    m_programDirectory = programDirectory;
    m_followsStoreLocation = true;
}

void Frmain::apropos_Click()
{
    aprp();
}

// Shows the one About window modally; returns once it is closed.
void Frmain::aprp()
{
    if (!m_form1)
        m_form1 = new Form1(ProgramInfo::VERSION_COURANTE, launcher(), this);
    if (m_followsStoreLocation)
        m_store = StoreConfig::located(QString(), m_programDirectory);
    m_form1->setDictionary(m_store);
    m_form1->exec();
}
