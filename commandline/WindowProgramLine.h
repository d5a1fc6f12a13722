#pragma once

#include <QString>
#include <QStringList>

// The command line of a window program, `PROGRAM [--dico FICHIER]`, read before the window
// system starts so that --help, --version and a usage error are answered without a display.
struct WindowProgramLine
{
    QString dictionary; // --dico FICHIER; empty: the usual lookup
    bool help = false;  // --help or -h
    bool version = false;
    QString error; // a short French reason when the arguments do not fit

    // The arguments after the program's name; those of the window system are left to it.
    static WindowProgramLine parse(const QStringList &arguments);

    // The help of `program`: its line, what it does, its options.
    static QString usage(const QString &program, const QString &description);

    // Answers --help (with `usage`), --version or a usage error on the terminal: the exit
    // status, or -1 when the window is to open.
    int answerOnTerminal(const QString &program, const QString &version, const QString &usage) const;
};
