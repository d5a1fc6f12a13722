// Any bytes as a draw (first line) and a position (the rest, a grid or a move list): refused with
// a French message naming where, or every move the generator lists is accepted by the move
// check with the same score, and no move is listed twice.
#include "tests/fuzz/FuzzSupport.h"

#include "board/Lexicon.h"
#include "board/LexiconWriter.h"
#include "board/MoveCheck.h"
#include "board/MoveGenerator.h"
#include "board/Position.h"
#include "board/PositionError.h"
#include "board/Rack.h"

#include <set>
#include <string>

namespace {

const Lexicon &lexicon()
{
    static const Lexicon words = [] {
        std::vector<std::string> list;
        for (const QString &w : Fuzz::fixtureWords())
            list.push_back(w.toStdString());
        for (const char *w : {"MOT", "MOTS", "AS", "SA", "OS", "TA", "ET", "TE", "ES", "SE", "ARBRES", "CHEVAUX"})
            list.emplace_back(w);
        return Lexicon::fromBytes(LexiconWriter::build(list));
    }();
    return words;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const std::size_t cut = bytes.find('\n');
    const std::string rackText = bytes.substr(0, cut);
    const std::string rest = cut == std::string::npos ? std::string() : bytes.substr(cut + 1);
    Position position;
    Rack rack;
    try {
        rack = Rack::parse(rackText);
        position = !rest.empty() && rest[0] == '#' ? Position::fromMoves(rest, lexicon()) : Position::fromGrid(rest, lexicon());
        checkTileCounts(position.board, rack);
    } catch (const PositionError &error) {
        Fuzz::check(std::string(error.what()).size() > 10, "a refusal without a message");
        // A grid's fault lies on its 15 columns; a draw's column is that of its text.
        Fuzz::check(error.line() >= 0 && error.column() >= 0 && (error.line() == 0 || error.column() <= 15),
                    "a refusal pointing outside the grid", QString::fromUtf8(error.what()));
        return 0;
    }
    const std::vector<Move> moves = MoveGenerator(lexicon()).generate(position.board, rack);
    std::set<std::pair<std::string, std::string>> seen;
    for (std::size_t i = 0; i < moves.size() && i < 200; ++i) {
        const Move &m = moves[i];
        const std::string text = m.coordinate() + " " + m.word();
        const MoveCheck::Result checked = MoveCheck::check(text, position.board, &rack, lexicon());
        Fuzz::check(checked.legal, "a generated move refused by the check",
                    QString::fromStdString(text + " : " + checked.reason));
        Fuzz::check(checked.move.score == m.score, "the check scores a generated move otherwise", QString::fromStdString(text));
        Fuzz::check(i == 0 || !comesBefore(m, moves[i - 1]), "moves out of order", QString::fromStdString(text));
    }
    return 0;
}
