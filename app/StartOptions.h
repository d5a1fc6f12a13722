#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class MainWindow;

// The command line of the window, `orlavi [--dico FICHIER]`, read once the window system has
// taken its own options.
struct StartOptions
{
    QString dictionary; // --dico FICHIER; empty: the usual lookup (StoreConfig::located)
    bool help = false;  // --help or -h
    QString error;      // a short French reason when the arguments do not fit

    // The arguments after the program's name.
    static StartOptions parse(const QStringList &arguments);
    // Whether the raw arguments ask for the help, looked at before the window system starts
    // so that `orlavi --help` answers without a display.
    static bool asksForHelp(int argc, const char *const argv[]);
    static QString usage();
};

// The main window as `orlavi` opens it: on the file of --dico, else on the dictionary looked
// up (StoreConfig::located, again before each search), the help file in the program's folder.
std::unique_ptr<MainWindow> openMainWindow(const StartOptions &options, const QString &programDirectory);
