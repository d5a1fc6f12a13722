// orlavi-mots: the searches of Orlavi at the command line, for scripts and players at a terminal.
// One query from the arguments, or, with "-" in their place, one query a line of standard input.
#include "board/Lexicon.h"
#include "board/LexiconPath.h"
#include "cli/AnswerWriters.h"
#include "cli/BatchInput.h"
#include "cli/Commands.h"
#include "cli/QueryAnswer.h"
#include "cli/GameCommand.h"
#include "cli/TopCommand.h"
#include "commandline/ProgramOptions.h"
#include "commandline/StandardOutput.h"
#include "dictionary/ProgramArguments.h"
#include "dictionary/StoreConfig.h"
#include "dictionary/StoreError.h"
#include "dictionary/WordCounts.h"
#include "dictionary/WordStore.h"
#include "Version.h"
#include "dictionary/WordLengths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

void writeUsage(QTextStream &stream)
{
    stream << "Usage : orlavi-mots [--dico FICHIER] [--json] COMMANDE ARGUMENTS\n"
              "        orlavi-mots [--dico FICHIER] [--json] COMMANDE -\n"
              "Les options peuvent aussi suivre la commande et ses arguments ; « -- » termine les options\n"
              "(pour un texte qui commence par « - »).\n"
              "Commandes :\n";
    for (const Command &command : commands())
        stream << "  " << command.name << " " << command.usage << "\n";
    stream << "  " << TopCommand::Name << " " << TopCommand::Usage << "\n";
    stream << "  " << GameCommand::Name << " " << GameCommand::Usage << "\n";
    stream << "Options :\n"
              "  --dico FICHIER, --dico=FICHIER\n"
              "                  le dictionnaire à lire (par défaut $XDG_DATA_HOME/Orlavi/bd2pass4.db s'il existe,\n"
              "                  sinon bd2pass4.db du dossier du programme)\n"
              "  --json          un objet JSON {saisie, lignes, compte, message, mots, nombre}, et valable\n"
              "                  pour verifier ; après une erreur du dictionnaire, statut et erreur\n"
              "  -h, --help      cette aide ; --version  la version et le dictionnaire utilisé\n"
              "Avec « - » à la place des arguments, une requête par ligne de l'entrée standard, les champs\n"
              "séparés par des tabulations :\n";
    for (const Command &command : commands())
        stream << "  " << command.name << " : " << command.batchUsage << "\n";
    stream << "  " << TopCommand::Name << " : " << TopCommand::BatchUsage << "\n";
    stream << "chaque réponse suivie d'une ligne vide ; avec --json, un objet par ligne, avec son \"statut\"\n"
              "(le code de sortie de la ligne) et son \"erreur\" (ou null).\n"
              "Code de sortie : 0 recherche faite, 1 message, 2 erreur d'usage, 3 dictionnaire inaccessible ou recherche impossible ;\n"
              "pour plusieurs requêtes, le plus élevé de leurs codes ; 4 réponse impossible à écrire sur la sortie standard.\n";
    stream.flush();
}

int usage(QTextStream &err)
{
    writeUsage(err);
    return UsageError;
}

// The board lexicon beside the dictionary: its file and its words, or why it cannot be read.
void writeLexiconVersion(const StoreConfig &store, QTextStream &out, QTextStream &err)
{
    const QString path = QFileInfo(LexiconPath::besideStore(store)).absoluteFilePath();
    try {
        const Lexicon lexicon = Lexicon::open(QFile::encodeName(path).toStdString());
        out << "Lexique de la grille : " << path << "\n";
        out << "  en tout : " << lexicon.wordCount() << " mots de 2 à 15 lettres\n";
    } catch (const LexiconError &error) {
        out.flush();
        err << "orlavi-mots : " << QString::fromStdString(error.what()) << "\n";
    }
}

// The version, then the dictionary in use and its words per length, then the board lexicon.
int writeVersion(const StoreConfig &store, QTextStream &out, QTextStream &err)
{
    out << "orlavi-mots " << Version::Text << "\n";
    out << "Dictionnaire : " << QFileInfo(store.path).absoluteFilePath() << "\n";
    out.flush();
    try {
        const WordCounts counts = WordCounts::of(store);
        for (int length : WordLengths::all())
            out << "  " << length << " lettres : " << counts.byLength[length] << "\n";
        out << "  en tout : " << counts.total() << "\n";
        writeLexiconVersion(store, out, err);
    } catch (const StoreError &error) {
        err << "orlavi-mots : " << error.message() << "\n";
        return StoreFailure;
    }
    return Ran;
}

int answerOne(const Command &command, const QStringList &arguments, const StoreConfig &store, bool json, QTextStream &out,
              QTextStream &err)
{
    const QueryAnswer answer = answerQuery(command, arguments, store, json);
    if (answer.status == UsageError) {
        err << answer.error << "\n"
            << "Usage : orlavi-mots [--dico FICHIER] [--json] " << command.name << " " << command.usage << "\n";
        return UsageError;
    }
    if (json) {
        // A store failure is one object too, with its status and error; the error also goes to
        // standard error, as without --json.
        out << AnswerWriters::json(answer, false) << "\n";
        if (!answer.error.isEmpty()) {
            out.flush();
            err << answer.error << "\n";
        }
    } else {
        AnswerWriters::writePlain(answer, out, err);
    }
    return answer.status;
}

// One query a line of standard input, answered in order; the highest status of the lines. The
// store stays open, with its words in memory, from line to line while its file is unchanged
// (looked at before each line); a changed file is read again.
int answerBatch(const Command &command, const StoreConfig &config, bool json, QTextStream &out, QTextStream &err)
{
    StoreConfig store = config;
    store.held = std::make_shared<HeldStore>();
    BatchReader reader;
    QByteArray line;
    bool tooLong = false;
    int highest = Ran;
    for (qint64 number = 1; reader.next(line, tooLong); ++number) {
        QueryAnswer answer;
        QStringList arguments;
        const QString lineError = tooLong ? QStringLiteral("la ligne dépasse %1 octets").arg(BatchReader::MaxLineBytes)
                                          : batchArguments(command, line, arguments);
        if (lineError.isEmpty()) {
            answer = answerQuery(command, arguments, store, json);
        } else {
            answer.readsInputField = command.readsInputField;
            answer.checksWord = command.checksWord;
            answer.status = UsageError;
            answer.error = QStringLiteral("orlavi-mots %1 : %2").arg(command.name, lineError);
        }
        if (json) {
            out << AnswerWriters::json(answer, true) << "\n";
        } else {
            AnswerWriters::writePlain(answer, out, err, QStringLiteral("ligne %1 : ").arg(number));
            out << "\n";
        }
        out.flush();
        highest = qMax(highest, answer.status);
    }
    if (reader.failed()) {
        err << "orlavi-mots : " << reader.failure() << "\n";
        return qMax(highest, int(UsageError));
    }
    return highest;
}

// The options of `top`, each with a value.
QStringList topOptions()
{
    return {QStringLiteral("grille"), QStringLiteral("coups"), QStringLiteral("nombre")};
}

// The options of `partie`: the seed takes a value, the others stand alone.
QStringList gameOptions()
{
    return {QStringLiteral("graine")};
}
QStringList gameSwitches()
{
    return {QStringLiteral("joker"), QStringLiteral("sept-sur-huit"), QStringLiteral("grille-finale")};
}

// The options that belong to one command alone, whatever the command.
QStringList commandOptions()
{
    QStringList names = topOptions() + gameOptions() + gameSwitches();
    for (const Command &command : commands()) {
        for (const QString &name : command.options) {
            if (!names.contains(name))
                names << name;
        }
    }
    return names;
}

// The command's own options as "--NAME", "VALUE" pairs in the order of their declaration, then
// the texts after the command's name (so that a lone "-" stays last); empty with `error` set
// when an option belongs to another command.
QStringList commandArguments(const QString &commandName, const QStringList &own, const ProgramOptions &options, QString &error)
{
    for (const QString &name : commandOptions()) {
        if (options.isSet(name) && !own.contains(name)) {
            error = QStringLiteral("orlavi-mots %1 : l'option --%2 ne va pas avec cette commande").arg(commandName, name);
            return {};
        }
    }
    QStringList arguments;
    for (const QString &name : own) {
        for (const QString &value : options.values(name))
            arguments << QStringLiteral("--") + name << value;
    }
    return arguments + options.arguments().mid(1);
}

// The options of every command, so that the line parses whatever the command; each command
// then takes only its own.
std::vector<ProgramOptions::Option> allOptions()
{
    std::vector<ProgramOptions::Option> options = {{QStringLiteral("dico"), QStringLiteral("FICHIER"), QStringLiteral("un fichier")},
                                                   {QStringLiteral("json"), QString()}};
    for (const QString &name : commandOptions())
        options.push_back({name, gameSwitches().contains(name) ? QString() : QStringLiteral("VALEUR")});
    return options;
}

int run(ProgramOptions &options, const QStringList &rawArguments, bool inputClosed, QTextStream &out, QTextStream &err)
{
    switch (options.parse(rawArguments)) {
    case ProgramOptions::Request::UsageError:
        err << "orlavi-mots : " << options.error() << "\n";
        return usage(err);
    case ProgramOptions::Request::Help:
        writeUsage(out);
        return Ran;
    case ProgramOptions::Request::Version:
    case ProgramOptions::Request::Run:
        break;
    }
    const QString dictionary = options.value(QStringLiteral("dico"));
    if (options.isSet(QStringLiteral("dico")) && dictionary.isEmpty()) {
        err << "orlavi-mots : --dico attend un fichier\n";
        return usage(err);
    }
    const StoreConfig store = StoreConfig::located(dictionary, QCoreApplication::applicationDirPath());
    if (options.isSet(QStringLiteral("version")))
        return writeVersion(store, out, err);
    const QStringList positional = options.arguments();
    if (positional.isEmpty())
        return usage(err);

    const QString &name = positional.first();
    const bool json = options.isSet(QStringLiteral("json"));
    if (name == QLatin1String(TopCommand::Name)) {
        QString error;
        const QStringList args = commandArguments(name, topOptions(), options, error);
        if (!error.isEmpty()) {
            err << error << "\n";
            return UsageError;
        }
        return TopCommand::run(args, store, json, out, err);
    }
    if (name == QLatin1String(GameCommand::Name)) {
        QString error;
        QStringList args = commandArguments(name, gameOptions() + gameSwitches(), options, error);
        if (!error.isEmpty()) {
            err << error << "\n";
            return UsageError;
        }
        for (const QString &flag : gameSwitches()) {
            if (options.isSet(flag))
                args.prepend(QStringLiteral("--") + flag);
        }
        return GameCommand::run(args, store, json, out, err);
    }
    const Command *command = nullptr;
    for (const Command &candidate : commands()) {
        if (candidate.name == name)
            command = &candidate;
    }
    if (!command) {
        err << "orlavi-mots : commande inconnue " << name << "\n";
        return usage(err);
    }
    QString error;
    const QStringList args = commandArguments(command->name, command->options, options, error);
    if (!error.isEmpty()) {
        err << error << "\n"
            << "Usage : orlavi-mots [--dico FICHIER] [--json] " << command->name << " " << command->usage << "\n";
        return UsageError;
    }
    if (args == QStringList{QStringLiteral("-")}) {
        if (inputClosed) {
            err << "orlavi-mots : l'entrée standard est fermée\n";
            return UsageError;
        }
        return answerBatch(*command, store, json, out, err);
    }
    return answerOne(*command, args, store, json, out, err);
}

} // namespace

int main(int argc, char *argv[])
{
    // A closed standard input would be taken by the next file opened: its place is held by
    // /dev/null, and a batch refused.
    const bool inputClosed = ::fcntl(STDIN_FILENO, F_GETFD) == -1 && errno == EBADF;
    if (inputClosed)
        ::open("/dev/null", O_RDONLY);
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (const QString bad = ProgramArguments::firstNotUtf8(argc, argv); !bad.isEmpty()) {
        err << "orlavi-mots : " << ProgramArguments::notUtf8Message(bad) << "\n";
        return usage(err);
    }
    ProgramOptions options(allOptions());
    const int status = run(options, app.arguments().mid(1), inputClosed, out, err);
    err.flush();
    return StandardOutput::finish(out, QStringLiteral("orlavi-mots"), status);
}
