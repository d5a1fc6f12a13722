// orlavi-dico: builds the dictionary store from a word list (one word per line, UTF-8 or Latin-1),
// or counts the words of a store (--stats).
#include "dictionary/StoreConfig.h"
#include "dictionary/StoreError.h"
#include "tools/StoreBuilder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

void writeUsage(QTextStream &stream)
{
    stream << "Usage : orlavi-dico [--latin1] LISTE DICTIONNAIRE\n"
              "        orlavi-dico --stats DICTIONNAIRE\n"
              "  LISTE         liste de mots, un mot par ligne (UTF-8 ; le Latin-1 est reconnu)\n"
              "  DICTIONNAIRE  fichier du dictionnaire à écrire (bd2pass4.db), ou à décompter avec --stats\n"
              "  --latin1      lire la liste en Latin-1\n"
              "  --stats       le nombre de mots par longueur d'un dictionnaire existant\n"
              "  --help        cette aide ; --version  la version\n";
    stream.flush();
}

void writeReport(const StoreBuilder::WordList &words, const QString &destination)
{
    const StoreBuilder::Report &r = words.report;
    out() << "Dictionnaire écrit : " << destination << "\n";
    out() << "Liste lue en " << (words.encodingRead == StoreBuilder::Encoding::Latin1 ? "Latin-1" : "UTF-8") << "\n";
    out() << "Mots gardés :\n";
    for (int length = 2; length <= 9; ++length)
        out() << "  " << length << " lettres : " << r.kept[length] << "\n";
    out() << "  en tout : " << r.totalKept() << "\n";
    out() << "Lignes écartées : " << r.tooShort << " trop courtes (moins de 2 lettres), " << r.tooLong
          << " trop longues (plus de 9 lettres), " << r.otherCharacters << " avec d'autres caractères que des lettres\n";
    out() << "Doublons : " << r.duplicates << "\n";
    out().flush();
}

// The words of every table of an existing store, read as the searches read them.
int writeStats(const QString &path)
{
    try {
        const std::array<int, 10> counts = StoreBuilder::countWords(StoreConfig{path, StoreConfig::configuredPassword()});
        int total = 0;
        out() << "Dictionnaire : " << path << "\n";
        out() << "Mots :\n";
        for (int length = 2; length <= 9; ++length) {
            out() << "  " << length << " lettres : " << counts[length] << "\n";
            total += counts[length];
        }
        out() << "  en tout : " << total << "\n";
        out().flush();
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
    QStringList args = app.arguments().mid(1);
    StoreBuilder::Encoding encoding = StoreBuilder::Encoding::Detect;
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--help")) {
            writeUsage(out());
            return 0;
        }
        if (option == QLatin1String("--version")) {
            out() << "orlavi-dico " << ORLAVI_VERSION_TEXT << "\n";
            return 0;
        }
        if (option == QLatin1String("--stats")) {
            if (args.size() != 1) {
                writeUsage(err());
                return 2;
            }
            return writeStats(args.first());
        }
        if (option == QLatin1String("--latin1")) {
            encoding = StoreBuilder::Encoding::Latin1;
            continue;
        }
        err() << "orlavi-dico : option inconnue " << option << "\n";
        writeUsage(err());
        return 2;
    }
    if (args.size() != 2) {
        writeUsage(err());
        return 2;
    }

    QFile input(args.at(0));
    if (!input.open(QIODevice::ReadOnly)) {
        err() << "orlavi-dico : impossible de lire la liste " << args.at(0) << " : aucun dictionnaire n'a été écrit.\n";
        return 1;
    }
    try {
        const StoreBuilder::WordList words = StoreBuilder::readWordList(input.readAll(), encoding);
        StoreBuilder::writeStore(words, args.at(1), StoreConfig::configuredPassword());
        writeReport(words, args.at(1));
    } catch (const StoreBuilder::BuildError &error) {
        err() << "orlavi-dico : " << error.message() << "\n";
        return 1;
    }
    return 0;
}
