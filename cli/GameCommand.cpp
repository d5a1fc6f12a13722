/*
 * Plays a whole seeded game and prints it as a text sheet or as one JSON object. run() parses the
 * options, opens the lexicon found beside the store, has masterGame() produce the record, then
 * formats that record. The options come first, so a usage error is reported without opening the
 * lexicon. Both handled failures write to `err` and return their own status before anything goes
 * to `out`.
 */
#include "cli/GameCommand.h"

#include "board/Lexicon.h"
#include "board/LexiconPath.h"
#include "board/Position.h"
#include "cli/QueryAnswer.h"
#include "dictionary/StoreConfig.h"
#include "duplicate/DuplicateGame.h"
#include "duplicate/GameSheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTextStream>

namespace GameCommand {

namespace {

// Filled by parse(): `game` goes to masterGame() as it is, while the two switches affect the
// output alone.
struct Options
{
    GameOptions game;
    bool json = false;
    bool finalBoard = false;
};

// Empty when the arguments are sound, else the French reason.
QString parse(QStringList arguments, Options &options)
{
    // Tells a given seed from none, as 0 is a valid seed and cannot mark its absence.
    bool seedGiven = false;
    while (!arguments.isEmpty()) {
        const QString option = arguments.takeFirst();
        if (option == QLatin1String("--graine")) {
            bool ok = false;
            // `ok` stays false when no value follows or when it is not a whole number within
            // qint64, and the sign is tested apart: "--graine 0" passes, "--graine -5" and a final
            // "--graine" are refused.
            const qint64 seed = arguments.isEmpty() ? -1 : arguments.takeFirst().toLongLong(&ok);
            if (!ok || seed < 0)
                return QStringLiteral("--graine attend un nombre entier positif ou nul");
            options.game.seed = std::uint64_t(seed);
            seedGiven = true;
        } else if (option == QLatin1String("--joker")) {
            options.game.jokerGame = true;
        } else if (option == QLatin1String("--sept-sur-huit")) {
            options.game.sevenOfEight = true;
        } else if (option == QLatin1String("--json")) {
            options.json = true;
        } else if (option == QLatin1String("--grille-finale")) {
            options.finalBoard = true;
        } else {
            return QStringLiteral("option inconnue %1").arg(option);
        }
    }
    // bounded() excludes its limit, so a drawn seed runs from 0 to 999999; --graine accepts larger
    // ones.
    if (!seedGiven) // a new game each time, its seed printed so that it can be played again
        options.game.seed = QRandomGenerator::system()->bounded(quint32(1000000));
    return {};
}

// A null `finalBoard` leaves "grille_finale" out of the object.
QByteArray json(const GameRecord &record, const Board *finalBoard)
{
    QJsonArray turns;
    int total = 0;
    for (const TurnRecord &t : record.turns) {
        // A running sum: turns of 20 then 35 points give "total" 20 then 55, and the total at the
        // root is that last 55.
        total += t.topScore;
        QJsonArray thrownBack;
        for (const std::string &back : t.thrownBack)
            thrownBack.append(QString::fromStdString(back));
        turns.append(QJsonObject{{"coup", t.number},
                                 {"tirage", QString::fromStdString(t.rackText())},
                                 {"rejets", thrownBack},
                                 {"coordonnee", QString::fromStdString(t.topCoordinate)},
                                 {"mot", QString::fromStdString(t.topWord)},
                                 {"points", t.topScore},
                                 {"total", total}});
    }
    // QJsonValue takes signed 64-bit integers, hence the cast; it loses nothing, as parse() only
    // lets in seeds that fit in a qint64.
    QJsonObject root{{"graine", qint64(record.options.seed)},
                     {"joker", record.options.jokerGame},
                     {"sept_sur_huit", record.options.sevenOfEight},
                     {"coups", turns},
                     {"total", total},
                     {"fin", QString::fromStdString(record.endReason)}};
    if (finalBoard)
        root.insert("grille_finale", QString::fromStdString(Position::grid(*finalBoard)));
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace

int run(const QStringList &arguments, const StoreConfig &store, bool json, QTextStream &out, QTextStream &err)
{
    Options options;
    // parse() can only switch JSON on, so either the caller's flag or --json is enough.
    options.json = json;
    const QString error = parse(arguments, options);
    if (!error.isEmpty()) {
        err << "orlavi-mots " << Name << " : " << error << "\n"
            << "Usage : orlavi-mots [--dico FICHIER] " << Name << " " << Usage << "\n";
        return UsageError;
    }
    // Declared outside the try block because the game and the final board need it afterwards.
    Lexicon lexicon;
    try {
        lexicon = Lexicon::open(LexiconPath::besideStore(store).toStdString());
    } catch (const LexiconError &failure) {
        err << "orlavi-mots : " << QString::fromStdString(failure.what()) << "\n";
        return StoreFailure;
    }
    const GameRecord record = masterGame(lexicon, options.game);
    // The number of turns is one past the last index, which asks for the board once every turn is
    // played. Without --grille-finale the board stays a default one and is not printed.
    const Board board = options.finalBoard ? boardBefore(record, record.turns.size(), lexicon) : Board();
    if (options.json) {
        // Qualified because the bool parameter `json` hides the function of the same name.
        out << GameCommand::json(record, options.finalBoard ? &board : nullptr) << "\n";
        return Ran;
    }
    out << QString::fromStdString(GameSheet::masterText(record));
    if (options.finalBoard)
        out << "\nGrille finale :\n" << QString::fromStdString(Position::grid(board));
    return Ran;
}

} // namespace GameCommand
