// orlavi-dico: builds the dictionary store from a word list (UTF-8, one word per line).
#include "StoreBuilder.h"
#include "StoreConfig.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

int usage()
{
    err() << "Usage : orlavi-dico LISTE DICTIONNAIRE\n"
             "  LISTE         liste de mots (UTF-8, un mot par ligne)\n"
             "  DICTIONNAIRE  fichier du dictionnaire à écrire (bd2pass4.db)\n";
    err().flush();
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2)
        return usage();

    QFile input(args.at(0));
    if (!input.open(QIODevice::ReadOnly)) {
        err() << "orlavi-dico : impossible de lire la liste " << args.at(0) << " : aucun dictionnaire n'a été écrit.\n";
        return 1;
    }
    try {
        const StoreBuilder::WordList words = StoreBuilder::readWordList(input.readAll());
        StoreBuilder::writeStore(words, args.at(1), StoreConfig::configuredPassword());
        QTextStream out(stdout);
        const StoreBuilder::Report &r = words.report;
        out << "Dictionnaire écrit : " << args.at(1) << "\n";
        for (int length = 2; length <= 9; ++length)
            out << "  " << length << " lettres : " << r.kept[length] << " mots\n";
        out << "  en tout : " << r.totalKept() << " mots\n";
        out << "Lignes écartées : " << r.tooShort << " trop courtes, " << r.tooLong << " trop longues, "
            << r.otherCharacters << " avec d'autres caractères ; " << r.duplicates << " doublons.\n";
    } catch (const StoreBuilder::BuildError &error) {
        err() << "orlavi-dico : " << error.message() << "\n";
        return 1;
    }
    return 0;
}
