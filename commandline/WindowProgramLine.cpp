/*
 * Turns the arguments of a window program into a WindowProgramLine and answers on the terminal
 * what needs no window. parse() prints nothing: it leaves its findings in the fields, which
 * answerOnTerminal() reads afterwards. That call gives an exit status, or -1 to go on and open the
 * window.
 */
#include "commandline/WindowProgramLine.h"

#include "commandline/ProgramOptions.h"
#include "commandline/StandardOutput.h"

#include <QTextStream>

#include <cstdio>

WindowProgramLine WindowProgramLine::parse(const QStringList &arguments)
{
    WindowProgramLine line;
    ProgramOptions options({{QStringLiteral("dico"), QStringLiteral("FICHIER"), QStringLiteral("un fichier")}});
    const ProgramOptions::Request request = options.parse(ProgramOptions::withoutWindowSystemOptions(arguments));
    if (request == ProgramOptions::Request::UsageError) {
        line.error = options.error();
        return line;
    }
    line.help = request == ProgramOptions::Request::Help;
    line.version = request == ProgramOptions::Request::Version;
    line.dictionary = options.value(QStringLiteral("dico"));
    // An empty dictionary means the usual lookup, so isSet() is needed to tell an option given an
    // empty value from one left out.
    if (options.isSet(QStringLiteral("dico")) && line.dictionary.isEmpty())
        line.error = QStringLiteral("--dico attend un fichier");
    else if (!options.arguments().isEmpty())
        line.error = QStringLiteral("argument inattendu %1").arg(options.arguments().first());
    return line;
}

QString WindowProgramLine::usage(const QString &program, const QString &description)
{
    // arg() applies to this first line alone, so a %1 inside the description stays as written.
    return QStringLiteral("Usage : %1 [--dico FICHIER]\n").arg(program) + description
        + QStringLiteral("\nOptions :\n"
                         "  --dico FICHIER, --dico=FICHIER\n"
                         "                  le dictionnaire à lire (par défaut $XDG_DATA_HOME/Orlavi/bd2pass4.db s'il\n"
                         "                  existe, sinon bd2pass4.db du dossier du programme)\n"
                         "  -h, --help      cette aide\n"
                         "  --version       la version\n"
                         "Les options du système de fenêtres (-platform NOM, -style NOM, ...) sont acceptées.\n");
}

int WindowProgramLine::answerOnTerminal(const QString &program, const QString &version, const QString &usage) const
{
    // Tested first, so an error that parse() set beside help or version wins: usage goes to
    // standard error, with status 2.
    if (!error.isEmpty()) {
        QTextStream err(stderr);
        err << program << " : " << error << "\n" << usage;
        return 2;
    }
    if (!help && !this->version)
        return -1;
    QTextStream out(stdout);
    if (help)
        out << usage;
    else
        out << program << " " << version << "\n";
    return StandardOutput::finish(out, program, 0);
}
