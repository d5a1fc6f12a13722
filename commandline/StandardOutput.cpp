/*
 * Flushes the answer at the end of a program and replaces its status with WriteFailure when the
 * output could not be written.
 */
#include "commandline/StandardOutput.h"

#include <QTextStream>

#include <cstdio>

namespace StandardOutput {

int finish(QTextStream &out, const QString &program, int status)
{
    out.flush();
    // The text stream must be flushed first, as it feeds stdout's own buffer.
    const bool lost = out.status() == QTextStream::WriteFailed || std::fflush(stdout) != 0 || std::ferror(stdout);
    if (!lost)
        return status;
    const QByteArray message = (program + QStringLiteral(" : impossible d'écrire la réponse sur la sortie standard "
                                                         "(disque plein ou sortie fermée ?)\n")).toUtf8();
    std::fputs(message.constData(), stderr);
    return WriteFailure;
}

} // namespace StandardOutput
