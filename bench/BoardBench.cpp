/*
 * Measures the opening of the board lexicon and the generation of moves on three boards with three
 * racks each, ten cases in all. playedOut prepares the boards by playing a seeded game before any
 * timing starts. The lexicon, boards and move lists are held by shared pointers, because the cases
 * run after boardCases has returned.
 */
#include "bench/Bench.h"
#include "board/Board.h"
#include "board/Lexicon.h"
#include "board/LexiconPath.h"
#include "board/MoveGenerator.h"
#include "board/Rack.h"
#include "dictionary/FrenchTiles.h"

#include <QFile>
#include <memory>
#include <random>

namespace {

// A position after `turns` moves of a seeded game where each player takes the top.
Board playedOut(const Lexicon &lexicon, int turns)
{
    // A fixed seed makes the bag, and so the board, the same at each run, which keeps the medians
    // comparable.
    std::mt19937 random{20261220};
    std::string bag;
    for (int l = 0; l < 26; ++l)
        bag.append(std::size_t(FrenchTiles::LetterCounts[std::size_t(l)]), char('A' + l));
    std::shuffle(bag.begin(), bag.end(), random); // the jokers stay out: the racks below bring them
    Board board;
    std::string rack;
    const MoveGenerator generator(lexicon);
    for (int turn = 0; turn < turns; ++turn) {
        // Tops the rack up to seven and keeps the unplayed letters; once the bag is empty the game
        // goes on with a shorter rack.
        while (rack.size() < 7 && !bag.empty()) {
            rack.push_back(bag.back());
            bag.pop_back();
        }
        const std::vector<Move> moves = generator.generate(board, Rack::parse(rack));
        // The game can stop here before the requested turns, so 30 is an upper limit.
        if (moves.empty())
            break;
        // Only the played letters leave the rack. Since no joker was put in the bag, each placed
        // letter is found in the rack under its own name; letters already on the board must not be
        // among the placements.
        for (const Placement &p : moves.front().placements())
            rack.erase(rack.find(p.letter), 1);
        board.play(moves.front());
    }
    return board;
}

} // namespace

// The board engine: opening the lexicon, and every move of a rack from the empty board to an
// end-game, with 0, 1 and 2 jokers.
std::vector<BenchCase> boardCases(const StoreConfig &store)
{
    const std::string path = QFile::encodeName(LexiconPath::besideStore(store)).toStdString();
    auto lexicon = std::make_shared<const Lexicon>(Lexicon::open(path));
    std::vector<BenchCase> cases;
    cases.push_back({QStringLiteral("grille : ouverture du lexique"), [path] { Lexicon::open(path); }, {}});
    struct Shape
    {
        const char *name;
        int turns;
    };
    for (const Shape shape : {Shape{"vide", 0}, Shape{"milieu de partie", 8}, Shape{"fin de partie", 30}}) {
        auto board = std::make_shared<const Board>(playedOut(*lexicon, shape.turns));
        for (const char *rackText : {"ENRTSAL", "ENRTSA?", "ENRTS??"}) {
            const Rack rack = Rack::parse(rackText);
            auto moves = std::make_shared<std::vector<Move>>();
            // Generated once outside the timing so that the case's name can give the number of
            // moves; the timed runs then reuse the same vector.
            MoveGenerator(*lexicon).generate(*board, rack, *moves);
            cases.push_back({QStringLiteral("grille %1 (%2 tuiles), %3 : %4 coups")
                                 .arg(QString::fromLatin1(shape.name))
                                 .arg(board->tileCount())
                                 .arg(QString::fromLatin1(rackText))
                                 .arg(moves->size()),
                             [lexicon, board, rack, moves] { MoveGenerator(*lexicon).generate(*board, rack, *moves); },
                             {}});
        }
    }
    return cases;
}
