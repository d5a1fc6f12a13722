#pragma once

#include "commandline/WindowProgramLine.h"

#include <QString>
#include <QStringList>

#include <memory>

class MainWindow;

// The command line of the window, `orlavi [--dico FICHIER]`, read before the window system
// starts so that --help and --version answer without a display.
struct StartOptions : WindowProgramLine
{
    // The arguments after the program's name.
    static StartOptions parse(const QStringList &arguments);
    static QString usage();
};

// The main window as `orlavi` opens it: on the file of --dico, else on the dictionary looked
// up (StoreConfig::located, again before each search), the help file in the program's folder.
std::unique_ptr<MainWindow> openMainWindow(const StartOptions &options, const QString &programDirectory);
