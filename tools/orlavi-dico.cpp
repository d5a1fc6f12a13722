// orlavi-dico: builds the dictionary store from a word list (one word per line, UTF-8 or Latin-1),
// at a path or as the player's own dictionary (--utilisateur), removes the player's own
// dictionary (--utilisateur --retirer), or counts the words of a store (--stats).
#include "board/LexiconPath.h"
#include "commandline/ProgramOptions.h"
#include "commandline/StandardOutput.h"
#include "dictionary/ProgramArguments.h"
#include "dictionary/StoreConfig.h"
#include "dictionary/StoreError.h"
#include "dictionary/WordLengths.h"
#include "tools/Destination.h"
#include "tools/InterruptedBuilds.h"
#include "tools/LexiconBuild.h"
#include "tools/StoreBuilder.h"
#include "Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One stream is built on the first call and shared by every caller, so text from different
// functions keeps its order. It buffers: what is written appears at a flush, which is why the
// reports end with one.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Messages about failures and misuse go here, apart from the answers on standard output, so a
// redirected answer holds no error text.
QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// The caller picks the stream: standard output when help was asked for, standard error after a
// usage error. The personal dictionary's path is worked out when the text is printed, so the user
// sees the one that applies to them.
void writeUsage(QTextStream &stream)
{
    stream << "Usage : orlavi-dico [--latin1] [--remplacer] [--grille LISTE] LISTE DICTIONNAIRE\n"
              "        orlavi-dico [--latin1] [--remplacer] [--grille LISTE] --utilisateur LISTE\n"
              "        orlavi-dico --utilisateur --retirer\n"
              "        orlavi-dico --stats DICTIONNAIRE\n"
              "  LISTE          liste de mots, un mot par ligne (UTF-8 ; le Latin-1 est reconnu) ;\n"
              "                 « - » la lit sur l'entrée standard\n"
              "  DICTIONNAIRE   fichier du dictionnaire à écrire (bd2pass4.db), ou à décompter avec --stats ;\n"
              "                 un fichier existant n'est remplacé que s'il est déjà un dictionnaire d'Orlavi\n"
              "                 le lexique de la grille, lexique.gaddag (mots de 2 à 15 lettres), est écrit à côté\n"
              "  --grille LISTE une liste de plus dont les mots ne vont qu'au lexique de la grille\n"
              "                 (les lignes de 10 à 15 lettres de LISTE y vont aussi)\n"
              "  --latin1       lire la liste en Latin-1\n"
              "  --remplacer    remplacer aussi un fichier existant qui n'est pas un dictionnaire d'Orlavi\n"
              "  --utilisateur  écrire votre dictionnaire personnel, "
           << StoreConfig::userDictionaryPath()
           << ",\n"
              "                 dont orlavi et orlavi-mots se servent alors à la place de celui livré\n"
              "  --retirer      (avec --utilisateur) retirer votre dictionnaire personnel\n"
              "  --stats        le nombre de mots par longueur d'un dictionnaire existant\n"
              "  -h, --help     cette aide ; --version  la version\n"
              "Les options peuvent suivre la liste ; « -- » termine les options.\n"
              "Code de sortie : 0 fait, 1 échec, 2 erreur d'usage, 4 réponse impossible à écrire sur la sortie standard.\n";
    stream.flush();
}

// Called once writeStore has returned, since its first line states that the dictionary is written.
// The figures come from the report filled while the list was read; the store is not opened again.
void writeReport(const StoreBuilder::WordList &words, const QString &destination)
{
    const StoreBuilder::Report &r = words.report;
    out() << "Dictionnaire écrit : " << QDir::toNativeSeparators(destination) << "\n";
    // Only Latin1 is tested, so any other value shows as UTF-8. This is the encoding the bytes
    // were really read in, not the one asked for, which may have been Detect.
    out() << "Liste lue en " << (words.encodingRead == StoreBuilder::Encoding::Latin1 ? "Latin-1" : "UTF-8") << " : " << r.bytesRead
          << " octets, " << r.linesRead << " lignes\n";
    out() << "Mots gardés :\n";
    for (int length : WordLengths::all())
        out() << "  " << length << " lettres : " << r.kept[length] << "\n";
    out() << "  en tout : " << r.totalKept() << "\n";
    // Empty lines have their own counter in the report but are not printed, so the figures shown
    // need not add up to the number of lines read.
    out() << "Lignes écartées : " << r.tooShort << " trop courtes (moins de 2 lettres), " << r.tooLong
          << " trop longues (plus de 9 lettres), " << r.otherCharacters << " avec d'autres caractères que des lettres, "
          << r.overlongLines << " de plus de " << StoreBuilder::MaxLineBytes << " octets (passées sans être lues)\n";
    out() << "Doublons : " << r.duplicates << "\n";
    out().flush();
}

// The words of every table of an existing store, read as the searches read them.
int writeStats(const QString &path)
{
    try {
        // All tables are counted before anything is printed: a store that cannot be opened or read
        // throws here, and standard output stays empty instead of holding half an answer.
        const PerLength<int> counts = StoreBuilder::countWords(StoreConfig{path, StoreConfig::configuredPassword()});
        int total = 0;
        out() << "Dictionnaire : " << path << "\n";
        out() << "Mots :\n";
        for (int length : WordLengths::all()) {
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

// The dictionary beside the program, the one every program uses when there is no personal one.
QString shippedDictionary()
{
    // Only the path of the returned configuration is used. applicationDirPath needs the
    // QCoreApplication that main creates first.
    return QDir::toNativeSeparators(StoreConfig::inDirectory(QCoreApplication::applicationDirPath()).path);
}

// Lists only 10 to 15 letters, as writeReport has just given the shorter lengths. The total covers
// 2 to 15 letters, so it is not the sum of the lines above it.
void writeLexiconReport(const LexiconBuild::Written &lexicon)
{
    out() << "Lexique de la grille écrit : " << QDir::toNativeSeparators(lexicon.path) << "\n";
    // The length itself is the index, with no offset: the count for 10 letters is at byLength[10].
    for (int length = 10; length <= 15; ++length)
        out() << "  " << length << " lettres : " << lexicon.byLength[std::size_t(length)] << "\n";
    out() << "  en tout (2 à 15 lettres) : " << lexicon.total << "\n";
    out().flush();
}

// The lists given with --grille, empty without that option. run fills this before it chooses a
// mode, and writeDictionary reads it when it writes the board lexicon; a new path to
// writeDictionary must keep that order.
QStringList boardOnlyLists;

// Checks the destination, reads the list, writes the store, then writes the board lexicon from the
// same words. Each step reports failure by throwing BuildError, which ends the sequence with its
// message and status 1. The reports are printed only after the write they describe.
int writeDictionary(const QString &listPath, const QString &destinationPath, StoreBuilder::Encoding encoding, bool replaceForeign)
{
    QFile input(listPath);
    // Only the exact text "-" means standard input; a file of that name can be given as ./-
    // instead. Closing a QFile opened on stdin leaves stdin itself open.
    const bool opened = listPath == QLatin1String("-") ? input.open(stdin, QIODevice::ReadOnly) : input.open(QIODevice::ReadOnly);
    if (!opened) {
        err() << "orlavi-dico : impossible de lire la liste " << listPath << " : aucun dictionnaire n'a été écrit.\n";
        return 1;
    }
    try {
        // Done before the list is read, so a refused destination costs no long read. The object is
        // kept because checkUnchanged is called on it later, just before the new store replaces
        // the old file.
        const StoreBuilder::Destination destination =
            StoreBuilder::Destination::check(destinationPath, input, StoreConfig::configuredPassword(), replaceForeign);
        for (const QString &leftover : StoreBuilder::removeLeftovers(destinationPath))
            out() << "Reste d'une construction interrompue retiré : " << leftover << "\n";
        // Shows the removed leftovers now, before the reading and building that may take a while.
        out().flush();
        StoreBuilder::WordList words;
        // The device decides, not the "-" argument: a list redirected from a regular file can be
        // read in place, while a named pipe given by its path needs the copy.
        if (input.isSequential()) {
            // A pipe cannot be read twice, as recognising its encoding may need: copied into a
            // temporary file as it comes, never held whole in memory.
            QTemporaryFile copy;
            if (!copy.open())
                throw StoreBuilder::BuildError(QStringLiteral("La liste ne peut pas être copiée dans un fichier temporaire : "
                                                              "aucun dictionnaire n'a été écrit."));
            // Each piece is at most 1 << 20 = 1,048,576 bytes, so memory use does not grow with
            // the list. An empty piece ends the loop.
            for (QByteArray piece = input.read(1 << 20); !piece.isEmpty(); piece = input.read(1 << 20)) {
                // write returns the number of bytes taken, or -1 on error, so this one comparison
                // catches both a short write and a failed one.
                if (copy.write(piece) != piece.size())
                    throw StoreBuilder::BuildError(QStringLiteral("La liste ne peut pas être copiée dans un fichier temporaire "
                                                                  "(disque plein ?) : aucun dictionnaire n'a été écrit."));
            }
            // Writing left the position at the end of the copy; the reading has to begin at its
            // first byte.
            copy.seek(0);
            // The result goes into a variable declared outside this block, because the copy is
            // deleted from disk when the block ends.
            words = StoreBuilder::readWordList(copy, encoding);
        } else {
            words = StoreBuilder::readWordList(input, encoding);
        }
        input.close();
        // Lives to the end of the try block, so it spans the writing of the store and of the
        // lexicon. It must exist before writeStore begins to fill the temporary file.
        const StoreBuilder::InterruptCleanup cleanup(StoreBuilder::temporaryPath(destinationPath));
        // With the shipped dictionary's salt, the key linked into the programs opens this store
        // too: they read it without deriving a key.
        StoreBuilder::writeStore(words, destinationPath, StoreConfig::configuredPassword(),
                                 [&destination] { destination.checkUnchanged(); },
                                 StoreBuilder::shippedSalt(QCoreApplication::applicationDirPath()));
        writeReport(words, destinationPath);
        // The arguments are evaluated first, so the lexicon is written before its report is
        // printed. The encoding choice made for the main list is passed on as well.
        writeLexiconReport(LexiconBuild::write(words, boardOnlyLists, destinationPath, encoding));
    } catch (const StoreBuilder::BuildError &error) {
        err() << "orlavi-dico : " << error.message() << "\n";
        return 1;
    }
    return 0;
}

// The player's own dictionary, built where every program looks for it first.
int writeUserDictionary(const QString &listPath, StoreBuilder::Encoding encoding, bool replaceForeign)
{
    const QString path = StoreConfig::userDictionaryPath();
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists. It has to come first, since the
    // temporary store is created beside the destination.
    if (!QDir().mkpath(folder)) {
        err() << "orlavi-dico : impossible de créer le dossier " << QDir::toNativeSeparators(folder)
              << " : aucun dictionnaire n'a été écrit.\n";
        return 1;
    }
    const int status = writeDictionary(listPath, path, encoding, replaceForeign);
    // On failure writeDictionary has already printed the reason, so only its status is passed on.
    if (status == 0) {
        out() << "C'est désormais votre dictionnaire personnel : orlavi et orlavi-mots s'en servent à la place de "
                 "celui livré (sauf avec --dico).\n"
                 "orlavi-dico --utilisateur --retirer revient au dictionnaire livré.\n";
        out().flush();
    }
    return status;
}

// Having nothing to remove counts as success: the goal, falling back to the shipped dictionary, is
// already met. Status 1 is kept for a file that is refused or cannot be unlinked.
int removeUserDictionary()
{
    const QString path = StoreConfig::userDictionaryPath();
    const QString shown = QDir::toNativeSeparators(path);
    // Runs before the test for a dictionary, so the remains of an interrupted build go even when
    // no finished dictionary exists.
    StoreBuilder::removeLeftovers(path);
    struct stat info {};
    const QByteArray native = QFile::encodeName(path);
    // lstat looks at the link and not at its target, so a link whose target is gone still counts
    // as present and can be removed.
    if (::lstat(native.constData(), &info) != 0) {
        out() << "Aucun dictionnaire personnel à retirer (" << shown << ").\n"
              << "Dictionnaire utilisé : celui livré avec Orlavi, " << shippedDictionary() << "\n";
        out().flush();
        return 0;
    }
    // A link is removed whatever it points to; anything else only when it is a dictionary.
    if (!S_ISLNK(info.st_mode)) {
        try {
            // Refusal comes as a BuildError; the file then stays in place, and so does the lexicon
            // beside it.
            StoreBuilder::checkChangeable(path, info, StoreConfig::configuredPassword(), StoreBuilder::Change::Remove, false);
        } catch (const StoreBuilder::BuildError &error) {
            err() << "orlavi-dico : " << error.message() << "\n";
            return 1;
        }
    }
    // A link is removed itself, never the file it points to.
    if (::unlink(native.constData()) != 0) {
        err() << "orlavi-dico : impossible de retirer " << shown << " (" << QString::fromLocal8Bit(std::strerror(errno))
              << ").\n";
        return 1;
    }
    // The board lexicon written beside it goes with it.
    const QByteArray lexicon = QFile::encodeName(LexiconPath::besideStore(path));
    // The tests run left to right and stop at the first that fails: a missing lexicon or a
    // directory of that name is passed over without a message. The outcome does not alter the
    // status, as the dictionary is already gone.
    if (::lstat(lexicon.constData(), &info) == 0 && !S_ISDIR(info.st_mode) && ::unlink(lexicon.constData()) == 0)
        out() << "Lexique de la grille retiré : " << QDir::toNativeSeparators(QFile::decodeName(lexicon)) << "\n";
    out() << "Dictionnaire personnel retiré : " << shown << "\n"
          << "Dictionnaire utilisé désormais : celui livré avec Orlavi, " << shippedDictionary() << "\n";
    out().flush();
    return 0;
}

// Takes the arguments without the program name and returns the exit status. The modes are tried in
// the order stats, removal, personal dictionary, plain build, and each rejects a wrong number of
// arguments with status 2 before touching a file.
int run(const QStringList &arguments)
{
    // Only "grille" is declared with a value; the others are plain switches.
    ProgramOptions options({{QStringLiteral("latin1"), {}},
                            {QStringLiteral("remplacer"), {}},
                            {QStringLiteral("utilisateur"), {}},
                            {QStringLiteral("retirer"), {}},
                            {QStringLiteral("grille"), QStringLiteral("LISTE"), QStringLiteral("une liste")},
                            {QStringLiteral("stats"), {}}});
    switch (options.parse(arguments)) {
    case ProgramOptions::Request::UsageError:
        err() << "orlavi-dico : " << options.error() << "\n";
        writeUsage(err());
        return 2;
    case ProgramOptions::Request::Help:
        writeUsage(out());
        return 0;
    case ProgramOptions::Request::Version:
        out() << "orlavi-dico " << Version::Text << "\n";
        return 0;
    case ProgramOptions::Request::Run:
        // Leaves the switch only; the choice of mode follows below.
        break;
    }
    const QStringList args = options.arguments();
    boardOnlyLists = options.values(QStringLiteral("grille"));
    const StoreBuilder::Encoding encoding =
        options.isSet(QStringLiteral("latin1")) ? StoreBuilder::Encoding::Latin1 : StoreBuilder::Encoding::Detect;
    const bool replaceForeign = options.isSet(QStringLiteral("remplacer"));
    const bool user = options.isSet(QStringLiteral("utilisateur"));
    if (options.isSet(QStringLiteral("stats"))) {
        // Exactly one store is expected: "--stats a.db" passes, while "--stats" alone, two paths,
        // or a mix with --utilisateur or --retirer gives the usage text.
        if (args.size() != 1 || user || options.isSet(QStringLiteral("retirer"))) {
            writeUsage(err());
            return 2;
        }
        return writeStats(args.first());
    }
    if (options.isSet(QStringLiteral("retirer"))) {
        // Removal concerns the personal dictionary alone, so --utilisateur is required and a path
        // is refused: "--retirer a.db" must not look like a way to delete that file.
        if (!user || !args.isEmpty()) {
            writeUsage(err());
            return 2;
        }
        return removeUserDictionary();
    }
    if (user) {
        // The destination is fixed in this mode, so the list is the only argument.
        if (args.size() != 1) {
            writeUsage(err());
            return 2;
        }
        return writeUserDictionary(args.first(), encoding, replaceForeign);
    }
    if (args.size() != 2) {
        writeUsage(err());
        return 2;
    }
    return writeDictionary(args.at(0), args.at(1), encoding, replaceForeign);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // A name in another encoding would be written or read under another name: refused.
    if (const QString bad = ProgramArguments::firstNotUtf8(argc, argv); !bad.isEmpty()) {
        // Returns before run is reached, so no option has been acted on.
        err() << "orlavi-dico : " << ProgramArguments::notUtf8Message(bad) << " : rien n'a été écrit.\n";
        return 2;
    }
    // mid(1) drops the program's own name, which run would otherwise count as an argument.
    const int status = run(app.arguments().mid(1));
    err().flush();
    // The exit code is what finish returns, not status itself, which leaves room for the code 4
    // that the usage text gives to an answer that could not be written.
    return StandardOutput::finish(out(), QStringLiteral("orlavi-dico"), status);
}
