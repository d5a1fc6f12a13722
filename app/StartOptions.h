#pragma once

#include <QString>
#include <QStringList>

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
