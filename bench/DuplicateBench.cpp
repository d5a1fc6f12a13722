#include "bench/Bench.h"
#include "board/Lexicon.h"
#include "board/LexiconPath.h"
#include "duplicate/DuplicateGame.h"

#include <memory>

// The duplicate game on the build's board lexicon, opened once: every top of a seeded game, and
// one turn as the window plays it (the player's move checked, the top played, the next rack
// drawn with all its moves).
std::vector<BenchCase> duplicateCases(const StoreConfig &store)
{
    const auto lexicon = std::make_shared<Lexicon>(Lexicon::open(LexiconPath::besideStore(store).toStdString()));
    const auto turns = [lexicon](GameOptions options, int count) {
        DuplicateGame game(*lexicon, options);
        for (int i = 0; i < count && !game.finished(); ++i)
            game.play({}, 0);
    };
    // The game at its 10th turn, and a move below the top for the player.
    const auto prepared = std::make_shared<DuplicateGame>(*lexicon, GameOptions{1, false, false, 0});
    for (int i = 0; i < 9; ++i)
        prepared->play({}, 0);
    const Move other = prepared->nextBest(1).front();
    const auto move = std::make_shared<std::string>(other.coordinate() + ' ' + other.word(&prepared->board()));
    return {
        {QStringLiteral("partie duplicate : 20 coups (graine 1)"), [turns] { turns(GameOptions{1, false, false, 0}, 20); }, {}},
        {QStringLiteral("partie duplicate entière (graine 1)"), [turns] { turns(GameOptions{1, false, false, 0}, 1000); }, {}},
        {QStringLiteral("partie joker : 20 coups (graine 1)"), [turns] { turns(GameOptions{1, true, false, 0}, 20); }, {}},
        {QStringLiteral("coup joué et top affiché (coup 10, graine 1)"),
         [prepared, move] {
             DuplicateGame game(*prepared); // the copy is a few microseconds of the measure
             game.evaluate(*move);
             game.play(*move, 1000);
         },
         {}},
    };
}
