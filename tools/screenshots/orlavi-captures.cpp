// orlavi-captures DOSSIER [CAPTURE ...]: the pictures of the main window for the documentation,
// taken from a real window started as the program starts it, over the dictionary of the build
// folder. tools/screenshot.sh runs it under Xvfb; it is not installed.
#include "app/MainWindow.h"
#include "dictionary/StoreConfig.h"
#include "tools/screenshots/ScreenshotTour.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // As the program itself: the same style, the same settings name.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Orlavi"));

    QStringList arguments = QApplication::arguments().mid(1);
    QTextStream err(stderr);
    const QStringList known = ScreenshotTour::shotNames();
    if (arguments.isEmpty() || arguments.first().startsWith(QLatin1Char('-'))) {
        err << "usage : orlavi-captures DOSSIER [CAPTURE ...]\ncaptures : " << known.join(QLatin1Char(' ')) << "\n";
        return 2;
    }
    const QString directory = arguments.takeFirst();
    for (const QString &name : std::as_const(arguments)) {
        if (!known.contains(name)) {
            err << "orlavi-captures : capture inconnue « " << name << " » (captures : " << known.join(QLatin1Char(' ')) << ")\n";
            return 2;
        }
    }
    if (!QDir().mkpath(directory)) {
        err << "orlavi-captures : impossible de créer le dossier " << directory << "\n";
        return 1;
    }

    MainWindow window(StoreConfig::inDirectory(QCoreApplication::applicationDirPath()));
    window.show();
    ScreenshotTour::start(window, directory, arguments);
    return app.exec();
}
