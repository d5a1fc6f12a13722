// Orlavi: the main window over the dictionary given with --dico, else the player's own, else
// the one that lies beside the program.
#include "Version.h"
#include "app/MainWindow.h"
#include "extras/QtTranslations.h"
#include "app/StartOptions.h"
#include "app/WindowStyle.h"
#include "commandline/ProgramOptions.h"
#include "dictionary/ProgramArguments.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (const QString bad = ProgramArguments::firstNotUtf8(argc, argv); !bad.isEmpty()) {
        std::fputs(("orlavi : " + ProgramArguments::notUtf8Message(bad) + "\n" + StartOptions::usage()).toUtf8().constData(), stderr);
        return 2;
    }
    // Read before the window system starts: --help, --version and a wrong line need no display.
    const StartOptions options = StartOptions::parse(ProgramOptions::fromArgv(argc, argv));
    if (const int status = options.answerOnTerminal(QStringLiteral("orlavi"), QString::fromLatin1(Version::Text),
                                                    StartOptions::usage());
        status >= 0)
        return status;
    QApplication app(argc, argv);
    QApplication::setStyle(new WindowStyle);
    QApplication::setApplicationName(QStringLiteral("Orlavi"));
    // The window manager matches the window to its desktop entry by this name.
    QApplication::setDesktopFileName(QStringLiteral("org.example.orlavi.Orlavi"));
    QtTranslations::installFrench(app); // the toolkit's dialogs and menus in French

    const std::unique_ptr<MainWindow> window = openMainWindow(options, QCoreApplication::applicationDirPath());
    window->show();
    return app.exec();
}
