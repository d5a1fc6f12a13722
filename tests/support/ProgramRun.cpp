/*
 * Runs a program to its end and collects its exit status and both outputs, blocking the caller
 * meanwhile.
 */
#include "tests/support/ProgramRun.h"

#include <QProcess>

ProgramRun runProgram(const QString &path, const QStringList &arguments, const QByteArray &input,
                      const QProcessEnvironment &environment, const QString &outputFile)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(path, arguments);
    process.write(input);
    // A program that reads its input to the end would otherwise keep waiting for more.
    process.closeWriteChannel();
    ProgramRun run;
    // After two minutes, or when the program cannot start, the status stays -1 and both texts stay
    // empty.
    if (!process.waitForFinished(120000))
        return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
