#pragma once

#include <QWidget>

#include <memory>

class ChmArchive;
class HelpBrowser;
class Launcher;
class QAction;

// The program's own help viewer: a window owned by the main window, left open beside it (the
// main window stays usable), showing the pages of the compiled help file with its links, back
// and forward, pictures, and the page title in the caption.
class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    // helpFile: the compiled help file; links leaving the file go to the browser through the launcher.
    HelpViewer(QString helpFile, Launcher &launcher, QWidget *owner);
    ~HelpViewer() override;

    // The help file beside the program.
    static QString defaultHelpFile();

    // Opens the help file again and shows the page (a path inside the file such as
    // "html/rtf202er.htm", or "html/entrainement.htm#boite" for a place in it), or its default
    // page when the page is empty. When the file or the
    // page cannot be read, tells the user in a message box instead and returns false.
    bool showHelp(const QString &page = QString());

    HelpBrowser *browser() const { return m_browser; }

private:
    // Opens the help file; what to tell the user when it or the page cannot be read, else empty.
    QString openArchive(const QString &page);
    void openPage(const QString &inside);
    void followLink(const QUrl &link);
    void updateTitle();
    void placeBesideOwner();
    QString startPage() const;

    QString m_helpFile;
    Launcher &m_launcher;
    std::unique_ptr<ChmArchive> m_archive;
    HelpBrowser *m_browser = nullptr;
    QAction *m_back = nullptr;
    QAction *m_forward = nullptr;
    bool m_placed = false;
};
