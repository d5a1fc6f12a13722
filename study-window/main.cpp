// orlavi-entrainement: quizzes and a card box over the dictionary of Orlavi.
#include "Version.h"
#include "commandline/ProgramOptions.h"
#include "commandline/WindowProgramLine.h"
#include "dictionary/ProgramArguments.h"
#include "dictionary/StoreConfig.h"
#include "extras/Launcher.h"
#include "extras/QtTranslations.h"
#include "study-window/ProgressOpening.h"
#include "study-window/StudyWindow.h"
#include "study/Clock.h"
#include "study/ProgressDatabase.h"
#include "study/StudyPaths.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Checked before the arguments are parsed, since the parser works on decoded text; the message
    // names the bad argument and the exit status is 2.
    if (const QString bad = ProgramArguments::firstNotUtf8(argc, argv); !bad.isEmpty()) {
        std::fprintf(stderr, "orlavi-entrainement : %s\n", ProgramArguments::notUtf8Message(bad).toUtf8().constData());
        return 2;
    }
    // Read before the window system starts: --help, --version and a wrong line need no display.
    const WindowProgramLine line = WindowProgramLine::parse(ProgramOptions::fromArgv(argc, argv));
    const QString usage = WindowProgramLine::usage(QStringLiteral("orlavi-entrainement"),
                                                   QStringLiteral("Entraînement aux anagrammes, N+1, pivots, benjamins, raccords, au mot le plus long et au duplicate."));
    // A status of 0 or more means the line was dealt with on the terminal and becomes the exit
    // code; a negative one means the window should open.
    if (const int status = line.answerOnTerminal(QStringLiteral("orlavi-entrainement"), QString::fromLatin1(Version::Text), usage);
        status >= 0)
        return status;
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QtTranslations::installFrench(app); // the toolkit's dialogs, menus and key names in French
    QApplication::setApplicationName(QStringLiteral("Orlavi"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.orlavi.Entrainement"));

    const StoreConfig store = StoreConfig::located(line.dictionary, QCoreApplication::applicationDirPath());
    // The window holds references to the clock, the launcher and the database, so they are
    // declared before it. Locals are destroyed in reverse order, so the window goes first.
    SystemClock clock;
    DesktopLauncher launcher;
    // Opened before any window exists, hence the null last argument.
    const std::unique_ptr<ProgressDatabase> progress = openProgress(StudyPaths::progressDatabase(), clock.now(), nullptr);
    StudyWindow window(store, *progress, clock, launcher);
    window.show();
    // Runs until the event loop ends, and its result becomes the exit code.
    return app.exec();
}
