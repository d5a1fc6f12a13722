#pragma once

#include <QString>

class QTextStream;

namespace StandardOutput {

// The status a program ends with when its answer could not be written whole.
constexpr int WriteFailure = 4;

// Flushes `out` (a stream on standard output) and standard output itself. When anything written
// was lost (a full disk, a closed terminal), tells it in French on standard error, after the
// program's name, and returns WriteFailure; otherwise `status`.
int finish(QTextStream &out, const QString &program, int status);

} // namespace StandardOutput
