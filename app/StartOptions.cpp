/*
 * Turns the command line into options and opens the main window on the store they lead to.
 */
#include "app/StartOptions.h"

#include "app/MainWindow.h"
#include "dictionary/StoreConfig.h"

StartOptions StartOptions::parse(const QStringList &arguments)
{
    StartOptions options;
    // Only the base part is assigned: StartOptions adds no field of its own, so nothing is left
    // unset.
    static_cast<WindowProgramLine &>(options) = WindowProgramLine::parse(arguments);
    return options;
}

QString StartOptions::usage()
{
    return WindowProgramLine::usage(QStringLiteral("orlavi"), QStringLiteral("Ouvre la fenêtre d'Orlavi."));
}

std::unique_ptr<MainWindow> openMainWindow(const StartOptions &options, const QString &programDirectory)
{
    auto window = std::make_unique<MainWindow>(StoreConfig::located(options.dictionary, programDirectory));
    window->setProgramDirectory(programDirectory);
    // A file given with --dico stays fixed; the window follows the looked-up location only when
    // none was named.
    if (options.dictionary.isEmpty())
        window->followStoreLocation(programDirectory);
    return window;
}
