#pragma once

#include <QString>

// The arguments a program was started with, as the system gave them: bytes. A program reads
// them as UTF-8 text, so an argument that is not valid UTF-8 (a file name in Latin-1, say)
// would silently become another name; every program refuses such an argument instead.
namespace ProgramArguments {

// The first of argv[1] … argv[argc - 1] that is not valid UTF-8, shown with each byte that
// breaks it as \xHH; the empty text when every argument is valid.
QString firstNotUtf8(int argc, const char *const argv[]);

// The French reason to give for it, without the program's name:
// « l'argument « caf\xE9.db » n'est pas du texte UTF-8 valide (un nom de fichier doit l'être) ».
QString notUtf8Message(const QString &shown);

} // namespace ProgramArguments
