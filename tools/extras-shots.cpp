// Screenshots of the About window and of the help viewer at the structure page, for docs/.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" build/orlavi-extras-shots docs
// Further arguments name more help pages to shoot ("html/accueil.htm" gives aide-accueil.png).
#include "Form1.h"
#include "HelpViewer.h"
#include "Launcher.h"
#include "ProgramInfo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {
// Opens nothing: the screenshots must not start a browser or a mail program.
class SilentLauncher final : public Launcher
{
public:
    bool openUrl(const QString &) override { return true; }
    bool startDetached(const QString &, const QStringList &) override { return true; }
};

bool save(QWidget &window, const QString &path)
{
    QApplication::processEvents();
    return window.grab().save(path);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(out);

    QWidget owner;
    owner.setWindowTitle(QStringLiteral("Orlavi"));
    owner.resize(302, 287);
    owner.show();
    SilentLauncher launcher;

    Form1 about(ProgramInfo::VERSION_COURANTE, launcher, &owner);
    about.show();
    const bool aboutSaved = save(about, QDir(out).filePath(QStringLiteral("apropos.png")));
    about.hide();

    HelpViewer help(HelpViewer::defaultHelpFile(), launcher, &owner);
    const bool helpShown = help.showHelp(QStringLiteral("html/rtf202er.htm"));
    bool helpSaved = helpShown && save(help, QDir(out).filePath(QStringLiteral("aide-structure.png")));
    for (int i = 2; i < argc; ++i) {
        const QString page = QString::fromLocal8Bit(argv[i]);
        helpSaved = help.showHelp(page)
            && save(help, QDir(out).filePath(QStringLiteral("aide-") + QFileInfo(page).completeBaseName() + QStringLiteral(".png")))
            && helpSaved;
    }
    return aboutSaved && helpSaved ? 0 : 1;
}
