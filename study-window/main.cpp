// orlavi-entrainement: quizzes and a card box over the dictionary of Orlavi.
#include "dictionary/StoreConfig.h"
#include "extras/Launcher.h"
#include "extras/QtTranslations.h"
#include "study-window/ProgressOpening.h"
#include "study-window/StudyWindow.h"
#include "study/Clock.h"
#include "study/ProgressDatabase.h"
#include "study/StudyPaths.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QtTranslations::installFrench(app); // the toolkit's dialogs, menus and key names in French
    QApplication::setApplicationName(QStringLiteral("Orlavi"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.orlavi.Entrainement"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Entraînement aux anagrammes, N+1, pivots et au mot le plus long."));
    parser.addHelpOption();
    const QCommandLineOption dico(QStringLiteral("dico"), QStringLiteral("Le dictionnaire à utiliser."), QStringLiteral("FICHIER"));
    parser.addOption(dico);
    parser.process(app);

    const StoreConfig store = StoreConfig::located(parser.value(dico), QCoreApplication::applicationDirPath());
    SystemClock clock;
    DesktopLauncher launcher;
    const std::unique_ptr<ProgressDatabase> progress = openProgress(StudyPaths::progressDatabase(), clock.now(), nullptr);
    StudyWindow window(store, *progress, clock, launcher);
    window.show();
    return app.exec();
}
