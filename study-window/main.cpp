// orlavi-entrainement: quizzes and a card box over the dictionary of Orlavi.
#include "dictionary/ProgramArguments.h"
#include "dictionary/StoreConfig.h"
#include "extras/Launcher.h"
#include "study-window/ProgressOpening.h"
#include "study-window/StudyWindow.h"
#include "study/Clock.h"
#include "study/ProgressDatabase.h"
#include "study/StudyPaths.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (const QString bad = ProgramArguments::firstNotUtf8(argc, argv); !bad.isEmpty()) {
        std::fprintf(stderr, "orlavi-entrainement : %s\n", ProgramArguments::notUtf8Message(bad).toUtf8().constData());
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Orlavi"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orlavi — Entraînement"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.orlavi.Entrainement"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Entraînement aux anagrammes, N+1, pivots et au mot le plus long."));
    parser.addHelpOption();
    const QCommandLineOption dico(QStringLiteral("dico"), QStringLiteral("Le dictionnaire à utiliser."), QStringLiteral("FICHIER"));
    parser.addOption(dico);
    parser.process(app);
    if (parser.isSet(dico) && parser.value(dico).isEmpty()) {
        std::fprintf(stderr, "orlavi-entrainement : --dico attend un fichier\n");
        return 2;
    }

    const StoreConfig store = StoreConfig::located(parser.value(dico), QCoreApplication::applicationDirPath());
    SystemClock clock;
    DesktopLauncher launcher;
    const std::unique_ptr<ProgressDatabase> progress = openProgress(StudyPaths::progressDatabase(), clock.now(), nullptr);
    StudyWindow window(store, *progress, clock, launcher);
    window.show();
    return app.exec();
}
