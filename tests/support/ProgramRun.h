#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What a program run by a test gave back.
struct ProgramRun
{
    int status = -1; // the exit status; -1 when it did not end in time, -2 when it crashed
    QString out;
    QString err;
};

// Runs the program at `path` with `arguments`, `input` on its standard input (then closed), in
// `environment`; its standard output goes to `outputFile` when one is given.
ProgramRun runProgram(const QString &path, const QStringList &arguments, const QByteArray &input = {},
                      const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                      const QString &outputFile = {});
