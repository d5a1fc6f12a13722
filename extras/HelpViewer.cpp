/*
 * Shows pages of the help archive in a window with back, forward and home buttons. showHelp
 * reopens the archive, checks the page, loads it and brings the window forward; on failure it
 * hides the window and warns over the owner. Links clicked in the browser come to followLink,
 * which keeps archive addresses in the browser and hands web and mail addresses to the launcher.
 * The browser reads through a pointer to the archive held here, so the archive must be open before
 * a page is loaded.
 */
#include "extras/HelpViewer.h"

#include "extras/ChmArchive.h"
#include "extras/HelpBrowser.h"
#include "extras/Launcher.h"
#include "extras/WebBrowser.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const QString defaultCaption = QStringLiteral("Aide d'Orlavi");
} // namespace

HelpViewer::HelpViewer(QString helpFile, Launcher &launcher, QWidget *owner)
    // Above other windows like its owner, which stays on top: otherwise the owner would hide it.
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), m_helpFile(std::move(helpFile)), m_launcher(launcher), m_archive(std::make_unique<ChmArchive>())
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(defaultCaption);
    resize(720, 620);

    auto *toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("helpToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Précédent"));
    m_back->setObjectName(QStringLiteral("helpBack"));
    m_back->setShortcut(QKeySequence::Back);
    m_forward = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Suivant"));
    m_forward->setObjectName(QStringLiteral("helpForward"));
    m_forward->setShortcut(QKeySequence::Forward);
    QAction *home = toolBar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Sommaire"));
    home->setObjectName(QStringLiteral("helpHome"));

    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setArchive(m_archive.get());
    m_browser->document()->setDocumentMargin(10);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(m_browser);

    // There is no history yet; from here on the browser's two availability signals drive these
    // buttons.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    // The start page is looked up at each click, because reopening the archive can change it.
    connect(home, &QAction::triggered, this, [this] { openPage(startPage()); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpViewer::updateTitle);
}

// Defined here, where ChmArchive is a complete type, as the unique_ptr needs to delete it.
HelpViewer::~HelpViewer() = default;

QString HelpViewer::defaultHelpFile()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Aide-Orlavi.chm"));
}

QString HelpViewer::openArchive(const QString &page)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(m_helpFile).absoluteFilePath());
    if (!QFileInfo::exists(m_helpFile))
        return QStringLiteral("Le fichier d'aide est introuvable :\n%1").arg(shown);
    if (!m_archive->open(m_helpFile))
        return QStringLiteral("Le fichier d'aide ne peut pas être lu :\n%1").arg(shown);
    // Only the page part is checked: "html/entrainement.htm#boite" gives "html/entrainement.htm".
    // The start page can be asked for only now that the archive is open.
    const QString inside = page.isEmpty() ? startPage() : page.section(QLatin1Char('#'), 0, 0);
    if (inside.isEmpty() || !m_archive->contains(inside))
        return QStringLiteral("La page « %1 » est absente du fichier d'aide :\n%2").arg(inside, shown);
    return QString();
}

bool HelpViewer::showHelp(const QString &page)
{
    // The viewer shows what the file holds now: it is read again at every opening.
    const QString trouble = openArchive(page);
    if (!trouble.isEmpty()) {
        // A missing page leaves the archive open, so it is closed here for every kind of failure,
        // and the page of an earlier opening is removed from view.
        m_archive->close();
        m_browser->clear();
        hide();
        // The box belongs to the owner because this window has just been hidden.
        QMessageBox::warning(parentWidget(), QStringLiteral("Orlavi"), trouble);
        return false;
    }
    openPage(page.isEmpty() ? startPage() : page);
    // Each opening starts a fresh history, so Back cannot return to pages seen before it.
    m_browser->clearHistory();
    // Placed once only; later openings keep the position the user gave the window.
    if (!m_placed) {
        placeBesideOwner();
        m_placed = true;
    }
    show();
    // show() does nothing for a window already visible, so it is also raised and activated.
    raise();
    activateWindow();
    return true;
}

// The first time, beside the owner (to its right, else to its left) when the screen has room,
// so that the owner stays in view; the window system's own placement otherwise.
void HelpViewer::placeBesideOwner()
{
    QWidget *owner = parentWidget();
    if (!owner || !owner->isVisible() || !owner->screen())
        return;
    const QRect screen = owner->screen()->availableGeometry();
    const QRect ownerFrame = owner->frameGeometry();
    const int gap = 8;
    const int width = size().width();
    // Level with the owner's top, but moved up when the window would pass the bottom: with a
    // screen from 0 to 1079 and a height of 620, the lowest top is 459. On a screen shorter than
    // the window, qMax keeps the upper bound from falling below the lower one, which qBound
    // requires, and the result is the screen's top.
    const int top = qBound(screen.top(), ownerFrame.top(), qMax(screen.top(), screen.bottom() - size().height()));
    // For example, an owner ending at 799 and a width of 720 need 799 + 8 + 720 = 1527, which fits
    // a screen ending at 1919.
    if (ownerFrame.right() + gap + width <= screen.right())
        move(ownerFrame.right() + gap, top);
    else if (ownerFrame.left() - gap - width >= screen.left())
        move(ownerFrame.left() - gap - width, top);
}

QString HelpViewer::startPage() const
{
    if (!m_archive->defaultTopic().isEmpty())
        return m_archive->defaultTopic();
    // Without a recorded default page, the first HTML page in the archive's own order is taken; an
    // empty result means there is none.
    for (const QString &file : m_archive->files()) {
        if (file.endsWith(QLatin1String(".htm")) || file.endsWith(QLatin1String(".html")))
            return file;
    }
    return QString();
}

void HelpViewer::openPage(const QString &inside)
{
    // "page.htm#name": the page, scrolled to its anchor.
    QUrl url = HelpBrowser::pageUrl(inside.section(QLatin1Char('#'), 0, 0));
    const QString anchor = inside.section(QLatin1Char('#'), 1);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    // Setting the address already shown would not load the page again, so the same page is
    // reloaded to show what the reopened archive holds. If only the anchor differs, the test below
    // then sets the new address, which scrolls to it.
    if (m_browser->source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment))
        m_browser->reload();
    if (m_browser->source() != url)
        m_browser->setSource(url, QTextDocument::HtmlResource);
}

void HelpViewer::followLink(const QUrl &link)
{
    // From "chm:/html/a.htm", the link "b.htm" becomes "chm:/html/b.htm"; the scheme is tested
    // only after this.
    const QUrl target = link.isRelative() ? m_browser->source().resolved(link) : link;
    if (HelpBrowser::isInside(target)) {
        m_browser->setSource(target, QTextDocument::HtmlResource);
        return;
    }
    // Only web and mail addresses leave the help; anything else is not followed.
    const QString scheme = target.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        LancerPageWeb3(m_launcher, target.toString());
    else if (scheme == QLatin1String("mailto"))
        m_launcher.startDetached(QString::fromLatin1(GENERIC_OPENER), {target.toString()});
}

void HelpViewer::updateTitle()
{
    // Runs after every change of source, Back and Forward included. The page's own title wins,
    // then the archive's, then the fixed caption.
    const QString title = m_browser->documentTitle();
    if (!title.isEmpty())
        setWindowTitle(title);
    else if (!m_archive->title().isEmpty())
        setWindowTitle(m_archive->title());
    else
        setWindowTitle(defaultCaption);
}
