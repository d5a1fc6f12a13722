// orlavi-mots: the searches of Orlavi at the command line, for scripts and players at a terminal.
#include "cli/Commands.h"
#include "dictionary/StoreError.h"
#include "search/InputRules.h"
#include "search/MemoryResultPane.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

enum Status { Ran = 0, EndedOnMessage = 1, UsageError = 2, StoreFailure = 3 };

void writeUsage(QTextStream &stream)
{
    stream << "Usage : orlavi-mots [--dico FICHIER] [--json] COMMANDE ARGUMENTS\n"
              "Commandes :\n";
    for (const Command &command : commands())
        stream << "  " << command.name << " " << command.usage << "\n";
    stream << "Options :\n"
              "  --dico FICHIER  le dictionnaire à lire (par défaut bd2pass4.db du dossier du programme)\n"
              "  --json          un objet JSON {saisie, lignes, compte, message}\n"
              "  --help          cette aide ; --version  la version\n"
              "Code de sortie : 0 recherche faite, 1 message, 2 erreur d'usage, 3 dictionnaire inaccessible ou recherche impossible.\n";
    stream.flush();
}

int usage(QTextStream &err)
{
    writeUsage(err);
    return UsageError;
}

QJsonValue textOrNull(bool present, const QString &text)
{
    return present ? QJsonValue(text) : QJsonValue(QJsonValue::Null);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    QString dictionary = QDir(QCoreApplication::applicationDirPath()).filePath(StoreConfig::fileName());
    bool json = false;
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--help")) {
            writeUsage(out);
            return Ran;
        } else if (option == QLatin1String("--version")) {
            out << "orlavi-mots " << ORLAVI_VERSION_TEXT << "\n";
            return Ran;
        } else if (option == QLatin1String("--json")) {
            json = true;
        } else if (option == QLatin1String("--dico") && !args.isEmpty()) {
            dictionary = args.takeFirst();
        } else {
            err << "orlavi-mots : option inconnue " << option << "\n";
            return usage(err);
        }
    }
    if (args.isEmpty())
        return usage(err);

    const QString name = args.takeFirst();
    const Command *command = nullptr;
    for (const Command &candidate : commands()) {
        if (candidate.name == name)
            command = &candidate;
    }
    if (!command) {
        err << "orlavi-mots : commande inconnue " << name << "\n";
        return usage(err);
    }
    const QString argumentError = command->argumentError(args);
    if (!argumentError.isEmpty()) {
        err << "orlavi-mots " << command->name << " : " << argumentError << "\n"
            << "Usage : orlavi-mots [--dico FICHIER] [--json] " << command->name << " " << command->usage << "\n";
        return UsageError;
    }

    const StoreConfig store{dictionary, StoreConfig::configuredPassword()};
    MemoryResultPane pane;
    SearchOutcome outcome;
    try {
        // The input field takes at most 9 characters: a longer text is cut as typing it would be.
        if (command->readsInputField && !args.isEmpty())
            args[0] = args.at(0).left(InputRules::InputFieldLength);
        outcome = command->run(args, store, pane);
    } catch (const StoreError &error) {
        err << "orlavi-mots : " << error.message() << "\n";
        return StoreFailure;
    }

    const bool countShown = outcome.ran && pane.countVisible();
    if (json) {
        QJsonObject object;
        object.insert(QStringLiteral("saisie"), textOrNull(command->readsInputField, outcome.cleaned));
        object.insert(QStringLiteral("lignes"), outcome.ran ? QJsonValue(QJsonArray::fromStringList(pane.visibleLines()))
                                                            : QJsonValue(QJsonValue::Null));
        object.insert(QStringLiteral("compte"), textOrNull(countShown, pane.countText()));
        object.insert(QStringLiteral("message"), textOrNull(!outcome.message.isEmpty(), outcome.message));
        out << QJsonDocument(object).toJson(QJsonDocument::Compact) << "\n";
    } else {
        if (outcome.ran) {
            for (const QString &line : pane.visibleLines())
                out << line << "\n";
            if (countShown)
                out << pane.countText() << "\n";
        }
        if (!outcome.message.isEmpty()) {
            out.flush();
            err << outcome.message << "\n";
        }
    }
    return outcome.message.isEmpty() ? Ran : EndedOnMessage;
}
