#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <vector>

// The command line of one program: the options it declares, --help (or -h) and --version
// always, `--OPTION VALUE` or `--OPTION=VALUE`, options before or after the arguments, `--` to
// end the options and `-` as an argument like any other. Its error texts are French; each
// program writes its own help and version texts.
class ProgramOptions
{
public:
    enum class Request { Run, Help, Version, UsageError };

    // An option of the program. With a value name it takes a value ("--dico FICHIER"), and
    // `expects` says what in the message of a missing value ("--dico attend un fichier").
    struct Option
    {
        QString name;
        QString valueName;
        QString expects = QStringLiteral("une valeur");
    };

    explicit ProgramOptions(std::vector<Option> options);

    // The arguments after the program's name. --help wins over --version, and both over an
    // error elsewhere on the line, so that a program always answers them.
    Request parse(const QStringList &arguments);

    // A short French reason when parse() returned UsageError.
    QString error() const { return m_error; }
    bool isSet(const QString &name) const { return m_parser.isSet(name); }
    QString value(const QString &name) const { return m_parser.value(name); }
    QStringList values(const QString &name) const { return m_parser.values(name); }
    QStringList arguments() const { return m_parser.positionalArguments(); }

    // The raw arguments of main(), program name left out.
    static QStringList fromArgv(int argc, const char *const argv[]);
    // The arguments without those that the window system takes for itself (-platform NAME,
    // -style NAME, -reverse, ...), so that a window program reads its own line before a window
    // system starts and still accepts those.
    static QStringList withoutWindowSystemOptions(const QStringList &arguments);

private:
    QCommandLineParser m_parser;
    std::vector<Option> m_options;
    QString m_error;
};
