// orlavi-entrainement-captures DOSSIER: the pictures of the study window for the documentation,
// taken from a real window over the dictionary of the build folder, on a progress file of its
// own in a temporary folder (the player's progress is never read or written) and a clock of its
// own. tools/screenshot-entrainement.sh runs it under Xvfb; it is not installed.
#include "dictionary/StoreConfig.h"
#include "extras/Launcher.h"
#include "study-window/StudyWindow.h"
#include "study/Clock.h"
#include "study/ProgressDatabase.h"
#include "tools/screenshots/StudyScreenshotTour.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Orlavi"));

    const QStringList arguments = QApplication::arguments().mid(1);
    QTextStream err(stderr);
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1Char('-'))) {
        err << "usage : orlavi-entrainement-captures DOSSIER\n";
        return 2;
    }
    const QString directory = arguments.first();
    QTemporaryDir progressDir;
    if (!QDir().mkpath(directory) || !progressDir.isValid()) {
        err << "orlavi-entrainement-captures : impossible de créer le dossier " << directory << "\n";
        return 1;
    }

    ManualClock clock(QDateTime::currentDateTime());
    ProgressDatabase progress(QDir(progressDir.path()).filePath(QStringLiteral("entrainement.db")));
    progress.open();
    DesktopLauncher launcher;
    StudyWindow window(StoreConfig::inDirectory(QCoreApplication::applicationDirPath()), progress, clock, launcher);
    window.show();
    StudyScreenshotTour::start(window, clock, directory);
    return app.exec();
}
