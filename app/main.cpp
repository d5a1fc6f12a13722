// Orlavi: the main window over the dictionary given with --dico, else the player's own, else
// the one that lies beside the program.
#include "app/MainWindow.h"
#include "app/QtTranslations.h"
#include "app/StartOptions.h"
#include "dictionary/ProgramArguments.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (StartOptions::asksForHelp(argc, argv)) {
        std::fputs(StartOptions::usage().toUtf8().constData(), stdout);
        return 0;
    }
    if (const QString bad = ProgramArguments::firstNotUtf8(argc, argv); !bad.isEmpty()) {
        std::fputs(("orlavi : " + ProgramArguments::notUtf8Message(bad) + "\n" + StartOptions::usage()).toUtf8().constData(), stderr);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion")); // buttons paint their own colours in this style
    QApplication::setApplicationName(QStringLiteral("Orlavi"));
    const StartOptions options = StartOptions::parse(QApplication::arguments().mid(1));
    if (!options.error.isEmpty()) {
        std::fputs(("orlavi : " + options.error + "\n" + StartOptions::usage()).toUtf8().constData(), stderr);
        return 2;
    }
    QtTranslations::installFrench(app); // the toolkit's dialogs and menus in French

    const std::unique_ptr<MainWindow> window = openMainWindow(options, QCoreApplication::applicationDirPath());
    window->show();
    return app.exec();
}
