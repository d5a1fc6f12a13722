// orlavi-dico: builds the dictionary store from a word list (UTF-8, one word per line),
// or prints the counts per length of a store (--stats).
#include "StoreBuilder.h"
#include "StoreConfig.h"
#include "StoreError.h"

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
             "        orlavi-dico --stats DICTIONNAIRE\n"
             "  LISTE         liste de mots (UTF-8, un mot par ligne)\n"
             "  DICTIONNAIRE  fichier du dictionnaire à écrire (bd2pass4.db), ou à décompter avec --stats\n";
    err().flush();
    return 2;
}

void printCounts(QTextStream &out, const std::array<int, 10> &counts)
{
    int total = 0;
    for (int length = 2; length <= 9; ++length) {
        out << "  " << length << " lettres : " << counts[length] << " mots\n";
        total += counts[length];
    }
    out << "  en tout : " << total << " mots\n";
}

// The words of every table of an existing store, read as the searches read them.
int printStats(const QString &path)
{
    try {
        const std::array<int, 10> counts = StoreBuilder::countWords(StoreConfig{path, StoreConfig::configuredPassword()});
        QTextStream out(stdout);
        out << "Dictionnaire : " << path << "\n";
        printCounts(out, counts);
    } catch (const StoreError &error) {
        err() << "orlavi-dico : " << error.message() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2)
        return usage();
    if (args.at(0) == QLatin1String("--stats"))
        return printStats(args.at(1));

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
        printCounts(out, r.kept);
        out << "Lignes écartées : " << r.tooShort << " trop courtes, " << r.tooLong << " trop longues, "
            << r.otherCharacters << " avec d'autres caractères ; " << r.duplicates << " doublons.\n";
    } catch (const StoreBuilder::BuildError &error) {
        err() << "orlavi-dico : " << error.message() << "\n";
        return 1;
    }
    return 0;
}
