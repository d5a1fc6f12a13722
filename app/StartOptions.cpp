#include "app/StartOptions.h"

#include "app/MainWindow.h"
#include "dictionary/StoreConfig.h"

#include <cstring>

StartOptions StartOptions::parse(const QStringList &arguments)
{
    StartOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
        } else if (argument == QLatin1String("--dico")) {
            if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty()) {
                options.error = QStringLiteral("--dico attend un fichier");
                return options;
            }
            options.dictionary = arguments.at(++i);
        } else if (argument.startsWith(QLatin1String("--dico="))) {
            options.dictionary = argument.mid(7);
            if (options.dictionary.isEmpty()) {
                options.error = QStringLiteral("--dico attend un fichier");
                return options;
            }
        } else if (argument.startsWith(QLatin1Char('-'))) {
            options.error = QStringLiteral("option inconnue %1").arg(argument);
            return options;
        } else {
            options.error = QStringLiteral("argument inattendu %1").arg(argument);
            return options;
        }
    }
    return options;
}

bool StartOptions::asksForHelp(int argc, const char *const argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
    }
    return false;
}

QString StartOptions::usage()
{
    return QStringLiteral("Usage : orlavi [--dico FICHIER]\n"
                          "Ouvre la fenêtre d'Orlavi.\n"
                          "Options :\n"
                          "  --dico FICHIER  le dictionnaire à lire (par défaut $XDG_DATA_HOME/Orlavi/bd2pass4.db s'il\n"
                          "                  existe, sinon bd2pass4.db du dossier du programme)\n"
                          "  --help          cette aide\n");
}

std::unique_ptr<MainWindow> openMainWindow(const StartOptions &options, const QString &programDirectory)
{
    auto window = std::make_unique<MainWindow>(StoreConfig::located(options.dictionary, programDirectory));
    window->setProgramDirectory(programDirectory);
    if (options.dictionary.isEmpty())
        window->followStoreLocation(programDirectory);
    return window;
}
