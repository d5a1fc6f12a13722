// Any bytes as a board lexicon file: refused with a French message, or usable: looking words up
// and generating the moves of a draw on the empty board and on a small position never leave it.
#include "tests/fuzz/FuzzSupport.h"

#include "board/Board.h"
#include "board/Lexicon.h"
#include "board/MoveGenerator.h"
#include "board/Rack.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Lexicon lexicon;
    try {
        lexicon = Lexicon::fromBytes(std::string(reinterpret_cast<const char *>(data), size));
    } catch (const LexiconError &error) {
        Fuzz::check(std::string(error.what()).rfind("Le lexique de la grille ", 0) == 0, "a refusal without its opening",
                    QString::fromUtf8(error.what()));
        return 0;
    }
    for (const char *word : {"AA", "MOT", "ZZZZZZZZZZZZZZZ", "ABCDEFGHIJ"})
        (void)lexicon.contains(word);
    const MoveGenerator generator(lexicon);
    (void)generator.generate(Board(), Rack::parse("EAST??R"));
    Board board;
    board.set(7, 7, Tile{'A', false});
    board.set(7, 8, Tile{'S', false});
    board.set(8, 7, Tile{'E', true});
    (void)generator.generate(board, Rack::parse("ERT?"));
    return 0;
}
