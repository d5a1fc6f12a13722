/*
 * Runs a game as a chain of turns: startTurn() draws a rack, generates its moves and chooses the
 * top, and play() records the turn, lays that top on the board and starts the next one. While the
 * game is not finished, the move list is not empty and m_top points into it; finish() empties the
 * list, so top() and play() need an unfinished game. The player's move reaches the record only,
 * never the board or the bag. boardBefore() rebuilds a position from the recorded tops alone.
 */
#include "duplicate/DuplicateGame.h"

#include "board/Lexicon.h"
#include "board/MoveCheck.h"
#include "board/MoveGenerator.h"

#include <algorithm>

namespace {

int jokersLaid(const Move &move)
{
    int count = 0;
    for (int i = 0; i < move.length; ++i)
        count += (move.jokers >> i) & 1u;
    return count;
}

// The tiles of the rack that the move does not lay.
std::string leftOnRack(std::string rack, const Move &move)
{
    // One tile is removed per placement, so duplicates stay: from AANRST?, laying A, N and a joker
    // leaves ARST. A joker is looked up as '?', not as the letter it is played for.
    for (const Placement &p : move.placements()) {
        const std::size_t at = rack.find(p.joker ? DrawRules::Joker : p.letter);
        if (at != std::string::npos)
            rack.erase(at, 1);
    }
    return rack;
}

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

// moves.size() stands for "none chosen yet". With scores 90 (7 letters), 80 and 80 (both scrabbles
// of 8 letters, the second with fewer jokers), the option on gives index 2, and off gives index 0.
// On equal jokers the strict comparison keeps the earlier move.
std::size_t chooseTop(const std::vector<Move> &moves, bool sevenOfEight)
{
    const auto throughBoard = [](const Move &m) { return m.isScrabble() && m.length > 7; };
    const bool onlyScrabbles = sevenOfEight && std::any_of(moves.begin(), moves.end(), throughBoard);
    std::size_t best = moves.size();
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Move &m = moves[i];
        if (onlyScrabbles && !throughBoard(m))
            continue;
        if (best == moves.size()) {
            best = i;
            continue;
        }
        if (m.score < moves[best].score)
            break; // sorted by score: nothing better follows
        if (jokersLaid(m) < jokersLaid(moves[best]))
            best = i;
    }
    return best == moves.size() ? 0 : best;
}

// The lexicon is held by reference and must outlive the game. The options go into the record
// before startTurn(), which reads them there; the game may already be finished when the
// constructor returns.
DuplicateGame::DuplicateGame(const Lexicon &lexicon, GameOptions options)
    : m_lexicon(lexicon), m_random(options.seed), m_bag(DrawRules::fullBag(!options.jokerGame))
{
    m_record.options = options;
    startTurn();
}

void DuplicateGame::finish(std::string reason)
{
    m_record.finished = true;
    m_record.endReason = std::move(reason);
    m_moves.clear();
    m_top = 0;
}

void DuplicateGame::startTurn()
{
    // Must come before the new draw and move list replace the old ones: the kept tiles are the
    // previous rack less the top that was played from it.
    const std::string kept = m_record.turns.empty() ? std::string() : leftOnRack(m_draw.rack(), top());
    DrawRules::Draw next;
    if (!DrawRules::drawRack(m_bag, kept, turn(), m_record.options.jokerGame, m_random, next)) {
        finish(m_bag.empty() && kept.empty() ? "Fin de partie : le sac est vide."
                                             : "Fin de partie : le sac ne peut plus donner un tirage valable.");
        return;
    }
    m_draw = next;
    m_rack = Rack::parse(m_draw.rack());
    MoveGenerator(m_lexicon).generate(m_board, m_rack, m_moves);
    if (m_moves.empty()) {
        finish("Fin de partie : aucun coup n'est possible avec le tirage " + m_draw.text() + ".");
        return;
    }
    m_top = chooseTop(m_moves, m_record.options.sevenOfEight);
}

std::vector<Move> DuplicateGame::nextBest(std::size_t count) const
{
    std::vector<Move> out;
    // The top is skipped by its index because it need not be first: the 7 sur 8 rule or the joker
    // tie-break can choose a move further down.
    for (std::size_t i = 0; i < m_moves.size() && out.size() < count; ++i) {
        if (i != m_top)
            out.push_back(m_moves[i]);
    }
    return out;
}

PlayerMove DuplicateGame::evaluate(std::string_view text) const
{
    PlayerMove result;
    const std::string move = trimmed(text);
    if (finished()) {
        result.reason = "la partie est finie";
        return result;
    }
    if (move.empty()) {
        result.reason = "aucun coup proposé";
        return result;
    }
    const MoveCheck::Result checked = MoveCheck::check(move, m_board, &m_rack, m_lexicon);
    if (!checked.legal) {
        result.reason = checked.reason;
        return result;
    }
    result.legal = true;
    result.move = checked.move;
    result.score = checked.move.score;
    return result;
}

const TurnRecord &DuplicateGame::play(std::string_view playerText, std::int64_t timeUsedMs)
{
    TurnRecord turnRecord;
    turnRecord.number = turn();
    turnRecord.kept = m_draw.kept;
    turnRecord.drawn = m_draw.drawn;
    turnRecord.thrownBack = m_draw.thrownBack;
    turnRecord.playerMove = trimmed(playerText);
    turnRecord.timeUsedMs = timeUsedMs;
    const int limit = m_record.options.secondsPerTurn;
    // With a limit of 60 seconds, 59999 ms is still evaluated and 60000 ms is not; a limit of 0 or
    // less means no limit.
    if (limit > 0 && timeUsedMs >= std::int64_t(limit) * 1000) {
        turnRecord.playerReason = "temps écoulé";
    } else {
        const PlayerMove player = evaluate(playerText);
        turnRecord.playerScore = player.score;
        turnRecord.playerReason = player.reason;
    }
    // This refers into m_moves, which startTurn() refills, so everything needed from it is read
    // first. The word is also taken before the move is laid, on the board the turn was played on.
    const Move &best = top();
    turnRecord.topCoordinate = best.coordinate();
    turnRecord.topWord = best.word(&m_board);
    turnRecord.topScore = best.score;
    // Added before startTurn(), since turn() counts the records and the draw rule depends on that
    // number. The reference returned holds until the next play(), whose push_back may move the
    // records.
    m_record.turns.push_back(turnRecord);
    m_board.play(best);
    startTurn();
    return m_record.turns.back();
}

GameRecord masterGame(const Lexicon &lexicon, const GameOptions &options)
{
    DuplicateGame game(lexicon, options);
    while (!game.finished())
        game.play({}, 0);
    return game.record();
}

Board boardBefore(const GameRecord &record, std::size_t turnIndex, const Lexicon &lexicon)
{
    Board board;
    // A turnIndex of 2 replays the first two tops, and one past the end gives the final board. A
    // top that does not check as legal stops the replay, leaving the board as it was before that
    // top.
    for (std::size_t i = 0; i < turnIndex && i < record.turns.size(); ++i) {
        const TurnRecord &t = record.turns[i];
        const MoveCheck::Result checked = MoveCheck::check(t.topCoordinate + ' ' + t.topWord, board, nullptr, lexicon);
        if (!checked.legal)
            break;
        board.play(checked.move);
    }
    return board;
}
