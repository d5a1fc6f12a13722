/*
 * Wraps QCommandLineParser so that a program gets a Request to act on and a French error text,
 * while it keeps the printing and the exit to itself. The constructor declares the options,
 * parse() must run next, and the accessors then read the parser's state. The static functions
 * stand apart: they prepare raw arguments before any parsing.
 */
#include "commandline/ProgramOptions.h"

#include <QSet>

namespace {

const QString HelpName = QStringLiteral("help");
const QString ShortHelpName = QStringLiteral("h");
const QString VersionName = QStringLiteral("version");

// The name of an option as typed: "--dico=x.db" and "-dico" give "dico".
QString typedName(const QString &argument)
{
    QString name = argument;
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return name.section(QLatin1Char('='), 0, 0);
}

// The argument as typed that holds the unknown option `name`, for the message.
QString typedArgument(const QStringList &arguments, const QString &name)
{
    // The parser splits a single-dash word into letters, so "-dico" is reported as unknown "d".
    // Looking for the word that contains the letter gives back "-dico", which the user recognises.
    // The search stops at "--", since what follows is not an option.
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        if (argument.size() > 1 && argument.startsWith(QLatin1Char('-'))) {
            const QString typed = typedName(argument);
            if (typed == name || (!argument.startsWith(QLatin1String("--")) && typed.contains(name)))
                return argument.section(QLatin1Char('='), 0, 0);
        }
    }
    // Reached when no typed argument matches: the dashes are rebuilt from the length of the name.
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

ProgramOptions::ProgramOptions(std::vector<Option> options)
    : m_options(std::move(options))
{
    // Short options may be grouped, "-ab" reading as -a and -b, so a long name needs its two
    // dashes.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    m_parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // Help and version are declared as plain flags, and parse() is used rather than process(), so
    // the parser never prints or exits by itself.
    m_parser.addOption(QCommandLineOption({ShortHelpName, HelpName}, QString()));
    m_parser.addOption(QCommandLineOption(VersionName, QString()));
    // The loop reads the member because the parameter has been moved from.
    for (const Option &option : m_options)
        m_parser.addOption(QCommandLineOption(option.name, QString(), option.valueName));
}

ProgramOptions::Request ProgramOptions::parse(const QStringList &arguments)
{
    m_error.clear();
    // The parser reads the first element as the program's name.
    if (!m_parser.parse(QStringList{QString()} + arguments)) {
        const QStringList unknown = m_parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            m_error = QStringLiteral("option inconnue %1").arg(typedArgument(arguments, unknown.first()));
        } else {
            // The one other fault: a value missing at the end of the line ("Missing value after '--dico'.").
            const QString text = m_parser.errorText();
            // The option is whatever stands between the first and last apostrophes: at 20 and 27
            // in the example, which gives the 6 characters "--dico". Without such a pair `option`
            // stays empty and the general message is used.
            const qsizetype open = text.indexOf(QLatin1Char('\''));
            const qsizetype close = text.lastIndexOf(QLatin1Char('\''));
            const QString option = open >= 0 && close > open ? text.mid(open + 1, close - open - 1) : QString();
            QString expects = QStringLiteral("une valeur");
            // The dashes are removed before comparing, so "--dico" finds the declared "dico" and
            // its own `expects`.
            for (const Option &declared : m_options) {
                if (typedName(option) == declared.name)
                    expects = declared.expects;
            }
            m_error = option.isEmpty() ? QStringLiteral("une option attend une valeur")
                                       : QStringLiteral("%1 attend %2").arg(option, expects);
        }
        return Request::UsageError;
    }
    if (m_parser.isSet(HelpName))
        return Request::Help;
    if (m_parser.isSet(VersionName))
        return Request::Version;
    return Request::Run;
}

// Starts at 1 to skip the program name and decodes each argument with the local 8-bit encoding.
QStringList ProgramOptions::fromArgv(int argc, const char *const argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QStringList ProgramOptions::withoutWindowSystemOptions(const QStringList &arguments)
{
    // The options of the toolkit's window side, with a value and without.
    static const QSet<QString> withValue = {
        QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"), QStringLiteral("session"), QStringLiteral("display"),
        QStringLiteral("geometry"), QStringLiteral("name"), QStringLiteral("title"),
        QStringLiteral("style"), QStringLiteral("stylesheet")};
    static const QSet<QString> withoutValue = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                               QStringLiteral("nograb"), QStringLiteral("dograb"),
                                               QStringLiteral("sync"), QStringLiteral("qmljsdebugger")};
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // The "--" is kept with all that follows, so that a later parse() still sees where the
        // options end.
        if (argument == QLatin1String("--")) {
            kept << arguments.mid(i);
            break;
        }
        // Arguments of one or two characters, such as "-" and "-h", are never taken for window
        // options.
        const bool option = argument.startsWith(QLatin1Char('-')) && argument.size() > 2;
        const QString name = option ? typedName(argument) : QString();
        // "-platform xcb" drops two arguments; "-platform=xcb" carries its value, fails this test
        // and is dropped alone by the next one. Either number of dashes matches, so a program
        // cannot receive an option of its own under one of these names.
        if (option && withValue.contains(name) && !argument.contains(QLatin1Char('='))) {
            ++i; // its value too
            continue;
        }
        if (option && (withoutValue.contains(name) || withValue.contains(name)))
            continue;
        kept << argument;
    }
    return kept;
}
