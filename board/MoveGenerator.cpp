#include "board/MoveGenerator.h"

#include "board/Board.h"
#include "board/Lexicon.h"
#include "board/Rack.h"
#include "dictionary/FrenchTiles.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

constexpr int N = Board::Size;
constexpr std::uint8_t JokerBit = 0x80;
constexpr std::uint32_t AllLetters = (1u << 26) - 1;
using Edge = Lexicon::Edge;

// The board seen along one direction: lines are rows for horizontal moves, columns for vertical
// ones. A cell is 0 when empty, else its letter 1-26, with JokerBit for a joker.
struct LineView
{
    // One empty square on each side of a line, so that its neighbours are read without a bound check.
    std::array<std::array<std::uint8_t, N + 2>, N> cell{};
    std::array<std::array<std::uint8_t, N>, N> letterFactor{};
    std::array<std::array<std::uint8_t, N>, N> wordFactor{};
};

int letterOf(std::uint8_t cell)
{
    return (cell & 31) - 1;
}

int cellPoints(std::uint8_t cell)
{
    return (cell & JokerBit) ? 0 : FrenchTiles::LetterPoints[std::size_t(letterOf(cell))];
}

LineView viewOf(const Board &board, Direction direction)
{
    LineView v;
    for (int line = 0; line < N; ++line) {
        for (int pos = 0; pos < N; ++pos) {
            const int row = direction == Direction::Horizontal ? line : pos;
            const int column = direction == Direction::Horizontal ? pos : line;
            const Tile &t = board.at(row, column);
            v.cell[line][pos + 1] = t.empty() ? 0 : std::uint8_t((t.letter - 'A' + 1) | (t.joker ? JokerBit : 0));
            std::uint8_t lf = 1, wf = 1;
            switch (Board::premium(row, column)) {
            case Premium::DoubleLetter: lf = 2; break;
            case Premium::TripleLetter: lf = 3; break;
            case Premium::DoubleWord: wf = 2; break;
            case Premium::TripleWord: wf = 3; break;
            case Premium::None: break;
            }
            v.letterFactor[line][pos] = lf;
            v.wordFactor[line][pos] = wf;
        }
    }
    return v;
}

// What an empty square allows across the direction of the move, and what a new tile scores there.
struct CrossCheck
{
    std::uint32_t letters = AllLetters; // the letters that make a word across (all when nothing is across)
    std::int16_t points = 0;            // the points of the tiles across
    std::uint8_t length = 0;            // the length of the word across with the new tile; 0 for none
    std::uint8_t letterFactor = 1;      // the square's premiums
    std::uint8_t wordFactor = 1;
    std::uint8_t crossFactor = 0; // the word premium of the word across, 0 when there is none
    bool anchor = false;
};
static_assert(sizeof(CrossCheck) <= 12);

class Walker
{
public:
    Walker(const Lexicon &lexicon, const LineView &view, Direction direction, const Rack &rack, bool emptyBoard,
           std::vector<Move> &out)
        : m_lexicon(lexicon), m_view(view), m_direction(direction), m_out(out)
    {
        for (int i = 0; i < 26; ++i) {
            m_rack[std::size_t(i)] = rack.letters[std::size_t(i)];
            if (m_rack[std::size_t(i)] > 0)
                m_rackLetters |= 1u << i;
        }
        m_rackJokers = std::min(rack.jokers, Rack::MaxTiles);
        m_tiles = std::min(rack.size(), Rack::MaxTiles);
        computeChecks(emptyBoard);
    }

    void run()
    {
#if defined(__x86_64__) && defined(__GNUC__)
        // The package is built for every x86-64, whose first processors had no popcnt.
        static const bool popcount = __builtin_cpu_supports("popcnt");
        if (popcount) {
            runWithPopcount();
            return;
        }
#endif
        if (m_rackJokers > 0)
            runLines<true, false>();
        else
            runLines<false, false>();
    }

private:
    const Lexicon m_lexicon; // a copy (a shared handle and a few numbers): its words are read without a reference between
    const LineView &m_view;
    Direction m_direction;
    std::vector<Move> &m_out;
    std::array<int, 26> m_rack{};
    int m_rackJokers = 0; // jokers on the rack: the walk takes one only for a letter the rack has no more of
    std::array<int, Rack::MaxTiles> m_forced{}; // the letters the walk took a joker for, in turn
    std::uint32_t m_rackLetters = 0; // the letters the rack still holds
    int m_tiles = 0;                 // tiles on the rack at the start
    std::array<std::array<CrossCheck, N>, N> m_checks{};
    // The letters of the word being walked, by square. Its score is counted by record(), once per
    // word found rather than at every tile tried.
    std::array<char, N> m_word{};
    const std::uint8_t *m_cells = nullptr; // the line being walked, and its squares
    const CrossCheck *m_lineChecks = nullptr;
    std::array<int, N + 1> m_linePoints{}; // the points of the line's tiles before each square
    int m_line = 0;

    std::uint8_t cellAt(int line, int pos) const
    {
        return line < 0 || line >= N || pos < 0 || pos >= N ? 0 : m_view.cell[std::size_t(line)][std::size_t(pos + 1)];
    }

    // Walks the tiles from `line` by `step` along the column `pos`; false when the lexicon has no
    // such path. `node` and `last` follow the walk.
    // The node an edge leads to, or the empty placeholder 0 when it leads outside the nodes.
    std::uint32_t next(Edge e) const
    {
        const std::uint32_t node = Lexicon::target(e);
        return m_lexicon.inNodes(node) ? node : 0;
    }

    bool walk(std::uint32_t &node, int line, int step, int pos, const Edge *&last) const
    {
        for (; cellAt(line, pos) != 0; line += step) {
            const Edge *e = m_lexicon.find(node, letterOf(cellAt(line, pos)));
            if (!e)
                return false;
            last = e;
            node = next(*e);
        }
        return true;
    }

    void computeChecks(bool emptyBoard)
    {
        for (int line = 0; line < N; ++line) {
            for (int pos = 0; pos < N; ++pos) {
                CrossCheck &check = m_checks[std::size_t(line)][std::size_t(pos)];
                check.letterFactor = m_view.letterFactor[std::size_t(line)][std::size_t(pos)];
                check.wordFactor = m_view.wordFactor[std::size_t(line)][std::size_t(pos)];
                if (cellAt(line, pos) != 0)
                    continue;
                const bool before = cellAt(line - 1, pos) != 0, after = cellAt(line + 1, pos) != 0;
                check.anchor = before || after || cellAt(line, pos - 1) != 0 || cellAt(line, pos + 1) != 0 ||
                               (emptyBoard && line == Board::Centre && pos == Board::Centre);
                if (!before && !after)
                    continue;
                check.length = 1;
                for (int l = line - 1; cellAt(l, pos) != 0; --l) {
                    check.points += cellPoints(cellAt(l, pos));
                    ++check.length;
                }
                for (int l = line + 1; cellAt(l, pos) != 0; ++l) {
                    check.points += cellPoints(cellAt(l, pos));
                    ++check.length;
                }
                check.crossFactor = check.wordFactor;
                check.letters = crossLetters(line, pos, before, after);
            }
        }
    }

    // The letters L for which (tiles before) L (tiles after) is a word.
    std::uint32_t crossLetters(int line, int pos, bool before, bool after) const
    {
        std::uint32_t allowed = 0;
        const Edge *last = nullptr;
        std::uint32_t node = m_lexicon.root();
        if (before) {
            // The tiles before, reversed from the square, the separator, then L and the tiles after.
            if (!walk(node, line - 1, -1, pos, last))
                return 0;
            const Edge *sep = m_lexicon.find(node, int(LexiconFormat::Separator));
            const std::uint32_t afterSep = sep ? next(*sep) : 0;
            if (afterSep == 0)
                return 0;
            for (std::uint32_t letters = m_lexicon.symbols(afterSep) & AllLetters; letters; letters &= letters - 1) {
                const int letter = std::countr_zero(letters);
                const Edge *e = m_lexicon.edge(afterSep, letter);
                std::uint32_t node = next(*e);
                const Edge *end = e;
                if ((!after || walk(node, line + 1, +1, pos, end)) && Lexicon::accepts(*end))
                    allowed |= 1u << letter;
            }
            return allowed;
        }
        // Nothing before: the whole word reversed, the tiles after from the far end, then L.
        int far = line + 1;
        while (cellAt(far + 1, pos) != 0)
            ++far;
        for (int l = far; l > line; --l) {
            const Edge *e = m_lexicon.find(node, letterOf(cellAt(l, pos)));
            if (!e)
                return 0;
            node = next(*e);
        }
        if (node == 0)
            return 0;
        for (std::uint32_t letters = m_lexicon.symbols(node) & AllLetters; letters; letters &= letters - 1) {
            const int letter = std::countr_zero(letters);
            if (Lexicon::accepts(*m_lexicon.edge(node, letter)))
                allowed |= 1u << letter;
        }
        return allowed;
    }

    // A square being filled, and the node its letters leave from. The frames of a walk are
    // those of the word's new tiles, in the order they are laid: first from the anchor leftwards,
    // then rightwards after the turn.
    struct Frame
    {
        const Edge *edges;     // the node's edges
        std::uint32_t present; // the node's first word: its symbols, among which a letter's edge is counted
        std::uint32_t todo;    // the letters still to lay on the square
        // Left of the anchor, the node from which the square before this one is filled once the
        // walk has turned right after the anchor with the letter laid here; 0 for none.
        std::uint32_t before;
        int pos;      // the square
        int letter;   // the letter laid on it now
        bool joker;   // the letter laid is a joker's
    };

#if defined(__x86_64__) && defined(__GNUC__)
    // The same walk, the place of an edge among its node's counted by the processor.
    [[gnu::target("popcnt")]] void runWithPopcount()
    {
        if (m_rackJokers > 0)
            runLines<true, true>();
        else
            runLines<false, true>();
    }
#endif

    // Every move of every line: from each anchor, the squares are filled one letter after the
    // other through a small stack of frames rather than by recursion, so that a tile tried costs
    // no call, and what the walk changes at each tile is kept in local variables. `Popcount`:
    // the bits below a letter in its node's mask are counted by an instruction of the processor
    // rather than with a table.
    template <bool Jokers, bool Popcount>
    [[gnu::always_inline]] void runLines()
    {
        const Lexicon::Nodes nodes = m_lexicon.nodes();
        const std::uint32_t root = m_lexicon.root();
        // The place of the edge of `symbol` (0-25) among those of a node of first word `mask`.
        const auto place = [](std::uint32_t mask, int symbol) __attribute__((always_inline)) {
            if constexpr (Popcount)
                return __builtin_popcount(mask & ((1u << symbol) - 1u));
            else
                return LexiconFormat::bitsBelow(mask, symbol);
        };
        // The edge of a board tile's letter, or null.
        const auto find = [&](std::uint32_t node, int letter) __attribute__((always_inline)) {
            const std::uint32_t mask = nodes.header(node);
            return (mask >> letter) & 1u ? nodes.edges(node) + place(mask, letter) : nullptr;
        };
        const int tiles = m_tiles;
        std::array<int, 26> rack = m_rack;
        std::uint32_t rackLetters = m_rackLetters; // the letters the rack still holds
        int jokers = m_rackJokers;                 // the jokers it still holds
        char *const word = m_word.data();
        std::array<Frame, Rack::MaxTiles> stack;
        Frame *const bottom = stack.data();
        for (int line = 0; line < N; ++line) {
            m_line = line;
            const std::uint8_t *const cells = m_view.cell[std::size_t(line)].data() + 1;
            m_cells = cells;
            const CrossCheck *const checks = m_checks[std::size_t(line)].data();
            m_lineChecks = checks;
            for (int pos = 0; pos < N; ++pos)
                m_linePoints[std::size_t(pos + 1)] = m_linePoints[std::size_t(pos)] + (cells[pos] != 0 ? cellPoints(cells[pos]) : 0);
            // The letters the rack can give (all of them while a joker is left).
            const auto rackGives = [&]() __attribute__((always_inline)) {
                return Jokers && jokers > 0 ? AllLetters : rackLetters;
            };
            // Sets `frame` to fill the empty square `pos` from `node`; false when nothing can go there.
            const auto open = [&](Frame *frame, int pos, std::uint32_t node) __attribute__((always_inline)) {
                const std::uint32_t present = nodes.header(node);
                frame->edges = nodes.edges(node);
                frame->present = present;
                frame->todo = present & checks[pos].letters & rackGives();
                frame->before = 0;
                frame->pos = pos;
                return frame->todo != 0;
            };
            // The anchor before this one on the line, or -1: a leftward walk lays no tile on it
            // or before it, and every empty square after it up to this anchor is free to take one.
            int leftEnd = -1;
            for (int anchor = 0; anchor < N; ++anchor) {
                if (!checks[anchor].anchor)
                    continue;
                const int lastLeft = leftEnd;
                leftEnd = anchor;
                if (tiles == 0)
                    continue;
                Frame *f = bottom;
                std::uint32_t laidMask = 0; // the squares of the new tiles
                int start = 0;              // the first square of the word, once the walk turns right
                // The first empty square after the tiles right of the anchor (off the board at N):
                // where a word laid leftwards from the anchor ends, or the walk turns right.
                int turnAt = anchor + 1;
                while (cells[turnAt] != 0)
                    ++turnAt;
                // The node after a tile of the board read from `node`, or 0 when the lexicon has no
                // such path.
                const auto follow = [&](std::uint32_t node, int pos) __attribute__((always_inline)) {
                    word[pos] = char('A' + letterOf(cells[pos]));
                    const Edge *found = find(node, letterOf(cells[pos]));
                    return found && nodes.inNodes(Lexicon::target(*found)) ? Lexicon::target(*found) : 0u;
                };
                // The walk turns right from this square on: the anchor when tiles come before it,
                // the square after the tiles after it otherwise.
                int rightFrom = turnAt;
                // The root of the empty lexicon is the placeholder 0, which has no symbols.
                std::uint32_t node = root;
                if (cells[anchor - 1] != 0) {
                    // Tiles before the anchor: the word starts with them, and they are read once,
                    // backwards from the anchor, before the turn to the right that fills it.
                    int pos = anchor - 1;
                    for (; cells[pos] != 0 && node != 0; --pos)
                        node = follow(node, pos);
                    const Edge *sep = node != 0 ? nodes.separator(node) : nullptr;
                    node = sep && nodes.inNodes(Lexicon::target(*sep)) ? Lexicon::target(*sep) : 0;
                    start = pos + 1;
                    rightFrom = anchor;
                } else {
                    // The tiles after the anchor, if any, read once backwards from their end: the
                    // walk then goes on leftwards from the anchor.
                    for (int pos = turnAt - 1; pos > anchor && node != 0; --pos)
                        node = follow(node, pos);
                }
                if (node == 0 || !open(f, anchor, node))
                    continue;
                // The walk right of a square `pos` reached by the edge `e`: the tiles after it are
                // followed, a move ends there when the edge accepts, and the empty square after it
                // gets the frame after `f` when it can take a letter.
                const auto rightOf = [&](int pos, Edge e) __attribute__((always_inline)) {
                    while (cells[pos + 1] != 0) {
                        const std::uint32_t node = Lexicon::target(e);
                        if (!nodes.inNodes(node))
                            return false;
                        const std::uint8_t cell = cells[pos + 1];
                        const Edge *found = find(node, letterOf(cell));
                        if (!found)
                            return false;
                        ++pos;
                        word[pos] = char('A' + letterOf(cell));
                        e = *found;
                    }
                    const int laid = int(f - bottom) + 1;
                    if (Lexicon::accepts(e))
                        record(start, pos, laid, laidMask, m_rackJokers - jokers);
                    const std::uint32_t node = Lexicon::target(e);
                    return pos < N - 1 && laid < tiles && nodes.inNodes(node) && open(f + 1, pos + 1, node);
                };
                for (;;) {
                    if (f->todo == 0) {
                        laidMask &= ~(1u << f->pos);
                        if (f == bottom)
                            break;
                        --f;
                        // The walk right of the letter laid here is done: the square before it
                        // may still be waiting.
                        if (const std::uint32_t node = f->before) {
                            f->before = 0;
                            if (open(f + 1, f->pos - 1, node)) {
                                ++f;
                                continue;
                            }
                        }
                    } else {
                        const int letter = std::countr_zero(f->todo);
                        f->todo &= f->todo - 1;
                        f->letter = letter;
                        // One walk per letter: a joker stands for it only when the rack has no
                        // more of it; record() gives every other way of laying the jokers on the
                        // same squares.
                        if (Jokers && rack[std::size_t(letter)] == 0) {
                            f->joker = true;
                            m_forced[std::size_t(m_rackJokers - jokers)] = letter;
                            --jokers;
                        } else {
                            if (Jokers)
                                f->joker = false;
                            if (--rack[std::size_t(letter)] == 0)
                                rackLetters &= ~(1u << letter);
                        }
                        const int pos = f->pos;
                        laidMask |= 1u << pos;
                        word[pos] = char('A' + letter);
                        const Edge e = f->edges[place(f->present, letter)];
                        if (pos >= rightFrom) {
                            if (rightOf(pos, e)) {
                                ++f;
                                continue;
                            }
                        } else {
                            // At or left of the anchor, the walk reads the reversed part of the
                            // entries, the tiles after the anchor included: a move may end with
                            // them, a new tile go before this one, or the walk turn right after
                            // them. The squares before this one are empty.
                            const int laid = int(f - bottom) + 1;
                            if (Lexicon::accepts(e))
                                record(pos, turnAt - 1, laid, laidMask, m_rackJokers - jokers);
                            const std::uint32_t node = Lexicon::target(e);
                            if (nodes.inNodes(node)) {
                                const std::uint32_t present = nodes.header(node);
                                // A new tile before it goes on an empty square after the line's previous
                                // anchor (an empty anchor further left starts moves of its own).
                                const bool before = pos - 1 > lastLeft && laid < tiles && (present & rackGives()) != 0;
                                // The turn right, through the separator; the square before waits for it.
                                bool turned = false;
                                if (turnAt < N && laid < tiles && ((present >> LexiconFormat::Separator) & 1u)) {
                                    const std::uint32_t sep = Lexicon::target(*nodes.separator(node));
                                    turned = nodes.inNodes(sep) && open(f + 1, turnAt, sep);
                                }
                                if (turned) {
                                    start = pos;
                                    f->before = before ? node : 0;
                                    ++f;
                                    continue;
                                }
                                if (before && open(f + 1, pos - 1, node)) {
                                    ++f;
                                    continue;
                                }
                            }
                        }
                    }
                    // The walk past the frame's letter is done: the letter goes back to the rack.
                    if (Jokers && f->joker) {
                        ++jokers;
                    } else {
                        ++rack[std::size_t(f->letter)];
                        rackLetters |= 1u << f->letter;
                    }
                }
            }
        }
    }

    // The word from `start` to `end`, with `laid` new tiles on the squares of `laidMask`, and
    // `forced` letters that the walk took a joker for.
    void record(int start, int end, int laid, std::uint32_t laidMask, int forced)
    {
        const int length = end - start + 1;
        if (laid == 1) {
            // One tile making words both ways: listed once, in the direction of its longer word.
            const int across = m_lineChecks[std::countr_zero(laidMask)].length;
            if (m_direction == Direction::Horizontal ? across > length : across >= length)
                return;
        }
        Move m;
        m.direction = m_direction;
        m.row = std::int8_t(m_direction == Direction::Horizontal ? m_line : start);
        m.column = std::int8_t(m_direction == Direction::Horizontal ? start : m_line);
        m.length = std::uint8_t(length);
        for (int i = 0; i < length; ++i)
            m.letters[std::size_t(i)] = m_word[std::size_t(start + i)];
        m.laid = std::uint16_t(laidMask >> start);
        // Every new tile scored as a letter of the rack: the jokers' points are taken off below.
        // The other squares of the word hold the board's tiles.
        int main = m_linePoints[std::size_t(end + 1)] - m_linePoints[std::size_t(start)], cross = 0, factor = 1;
        for (std::uint32_t bits = laidMask; bits; bits &= bits - 1) {
            const int pos = std::countr_zero(bits);
            const CrossCheck &check = m_lineChecks[pos];
            const int points = FrenchTiles::LetterPoints[std::size_t(m_word[std::size_t(pos)] - 'A')] * check.letterFactor;
            main += points;
            cross += (check.points + points) * check.crossFactor;
            factor *= check.wordFactor;
        }
        const int score = main * factor + cross + (laid == Rack::MaxTiles ? 50 : 0);
        if (m_rackJokers == 0) {
            m.score = score;
            m_out.push_back(m);
            return;
        }
        // The jokers go on any set of at most m_rackJokers new squares that holds, for each
        // letter the walk took a joker for, as many squares of that letter; each set is a move.
        // A joker on a square takes off its letter's points there, in the main word and across.
        std::array<int, Rack::MaxTiles> squares{}, costs{};
        int count = 0;
        for (std::uint32_t bits = laidMask; bits; bits &= bits - 1) {
            const int pos = std::countr_zero(bits);
            const CrossCheck &check = m_lineChecks[pos];
            const int points = FrenchTiles::LetterPoints[std::size_t(m_word[std::size_t(pos)] - 'A')] * check.letterFactor;
            squares[std::size_t(count)] = pos;
            costs[std::size_t(count)] = points * (factor + check.crossFactor);
            ++count;
        }
        // The squares (as bits of `squares`) of the first two forced letters.
        std::array<std::uint32_t, 2> of{};
        for (int k = 0; k < std::min(forced, 2); ++k) {
            for (int i = 0; i < count; ++i) {
                if (m_word[std::size_t(squares[std::size_t(i)])] - 'A' == m_forced[std::size_t(k)])
                    of[std::size_t(k)] |= 1u << i;
            }
        }
        if (m_rackJokers > 2) {
            recordSets(m, start, score, squares, costs, count, forced);
            return;
        }
        // One or two jokers: a set is one square or two. `of` lists, for the square i, the squares
        // j > i that make a set with it; a square alone is a set when `single` holds it.
        const std::uint32_t all = (1u << count) - 1u;
        std::uint32_t single = 0;
        std::array<std::uint32_t, Rack::MaxTiles> with{};
        for (int i = 0; i < count; ++i) {
            const std::uint32_t bit = 1u << i, above = all & ~((bit << 1) - 1u);
            if (forced == 0) {
                with[std::size_t(i)] = above;
            } else if (forced == 1) {
                with[std::size_t(i)] = (bit & of[0]) ? above : above & of[0];
            } else if (of[0] == of[1]) { // the same letter twice: two of its squares
                with[std::size_t(i)] = (bit & of[0]) ? above & of[0] : 0;
            } else { // two letters: one square of each
                with[std::size_t(i)] = (bit & of[0]) ? above & of[1] : (bit & of[1]) ? above & of[0] : 0;
            }
        }
        if (forced == 0) {
            m.score = score;
            m_out.push_back(m);
            single = all;
        } else if (forced == 1) {
            single = of[0];
        }
        for (int i = 0; i < count; ++i) {
            if ((single >> i) & 1u) {
                m.score = score - costs[std::size_t(i)];
                m.jokers = std::uint16_t((1u << squares[std::size_t(i)]) >> start);
                m_out.push_back(m);
            }
            if (m_rackJokers < 2)
                continue;
            for (std::uint32_t js = with[std::size_t(i)]; js; js &= js - 1) {
                const int j = std::countr_zero(js);
                m.score = score - costs[std::size_t(i)] - costs[std::size_t(j)];
                m.jokers = std::uint16_t((1u << squares[std::size_t(i)] | 1u << squares[std::size_t(j)]) >> start);
                m_out.push_back(m);
            }
        }
    }

    // More than two jokers: every set of at most that many new squares in which each forced
    // letter has its own square.
    void recordSets(Move &m, int start, int score, const std::array<int, Rack::MaxTiles> &squares,
                    const std::array<int, Rack::MaxTiles> &costs, int count, int forced)
    {
        for (std::uint32_t set = 0; set < 1u << count; ++set) {
            if (LexiconFormat::bitCount(set) > m_rackJokers)
                continue;
            std::uint32_t left = set;
            bool covered = true;
            for (int k = 0; k < forced && covered; ++k) {
                std::uint32_t match = 0;
                for (std::uint32_t bits = left; bits; bits &= bits - 1) {
                    const int i = std::countr_zero(bits);
                    if (m_word[std::size_t(squares[std::size_t(i)])] - 'A' == m_forced[std::size_t(k)]) {
                        match = 1u << i;
                        break;
                    }
                }
                covered = match != 0;
                left &= ~match;
            }
            if (!covered)
                continue;
            int value = score;
            std::uint32_t jokers = 0;
            for (std::uint32_t bits = set; bits; bits &= bits - 1) {
                const int i = std::countr_zero(bits);
                value -= costs[std::size_t(i)];
                jokers |= 1u << squares[std::size_t(i)];
            }
            m.score = value;
            m.jokers = std::uint16_t(jokers >> start);
            m_out.push_back(m);
        }
    }
};

// The order of comesBefore() as two numbers compared in turn: score (highest first) and the
// first 9 letters, then the last 6 letters, the direction, row, column and jokers. A letter is 5
// bits, its capital's low bits (A 1 ... Z 26), 0 past the word's end.
struct SortKey
{
    std::uint64_t high;
    std::uint64_t low;
    std::uint32_t index;
};

// Eight letters, the first in the highest byte of `bytes`, each cut to its 5 low bits and packed
// into 40 bits, the first letter highest: three steps that each join neighbouring fields.
std::uint64_t packLetters(std::uint64_t bytes)
{
    bytes &= 0x1F1F1F1F1F1F1F1Full;
    bytes = (bytes & 0x1F001F001F001F00ull) >> 3 | (bytes & 0x001F001F001F001Full);
    bytes = (bytes & 0x03FF000003FF0000ull) >> 6 | (bytes & 0x000003FF000003FFull);
    return (bytes & 0x000FFFFF00000000ull) >> 12 | (bytes & 0x00000000000FFFFFull);
}

// The bytes of `count` letters (at most 8) from `letters`, the first in the highest byte.
std::uint64_t letterBytes(const char *letters, std::size_t count)
{
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, letters, count);
    if constexpr (std::endian::native == std::endian::little)
        bytes = __builtin_bswap64(bytes);
    return bytes; // on a big-endian machine the first letter is already the highest byte
}

SortKey sortKey(const Move &m, std::uint32_t index)
{
    const char *letters = m.letters.data();
    std::uint64_t high = std::uint64_t(0xFFFF - std::min(m.score, 0xFFFF));
    high = high << 40 | packLetters(letterBytes(letters, 8));
    high = high << 5 | std::uint64_t(letters[8] & 31);
    std::uint64_t low = packLetters(letterBytes(letters + 9, 6)) >> 10; // 6 letters, 30 bits
    low = low << 1 | std::uint64_t(m.direction == Direction::Vertical ? 1 : 0);
    low = low << 4 | std::uint64_t(m.row);
    low = low << 4 | std::uint64_t(m.column);
    low = low << 15 | std::uint64_t(m.jokers);
    return {high, low, index};
}

// Sorts by the keys alone, then moves each move once: far fewer instructions than comparing or
// swapping the moves themselves. The keys are first spread by score (highest first), then each
// score's keys sorted among themselves; only the first `best` moves are put in order when fewer
// are asked.
void sortMoves(std::vector<Move> &moves, std::size_t best)
{
    if (moves.empty())
        return;
    const auto scoreOf = [](const Move &m) { return std::size_t(std::clamp(m.score, 0, 0xFFFF)); };
    std::size_t top = 0;
    for (const Move &m : moves)
        top = std::max(top, scoreOf(m));
    std::vector<std::uint32_t> first(top + 2, 0); // where each score's keys begin, highest first
    for (const Move &m : moves)
        ++first[top - scoreOf(m) + 1];
    for (std::size_t r = 1; r < first.size(); ++r)
        first[r] += first[r - 1];
    // Only the scores that reach the first `best` moves need keys: those of the buckets before
    // `kept`.
    std::size_t buckets = 0;
    while (buckets + 1 < first.size() && first[buckets] < best)
        ++buckets;
    const std::size_t kept = first[buckets];
    // Left uninitialised: every key is written below before it is read.
    const std::unique_ptr<SortKey[]> keys(new SortKey[kept]);
    std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const std::size_t bucket = top - scoreOf(moves[i]);
        if (bucket < buckets)
            keys[next[bucket]++] = sortKey(moves[i], std::uint32_t(i));
    }
    // Without a branch: the two words' comparisons are combined as bits.
    const auto before = [](const SortKey &a, const SortKey &b) {
        return (a.high < b.high) | ((a.high == b.high) & (a.low < b.low));
    };
    for (std::size_t r = 0; r < buckets; ++r) {
        SortKey *const begin = keys.get() + first[r];
        SortKey *const end = keys.get() + first[r + 1];
        if (first[r + 1] > best) {
            SortKey *const middle = keys.get() + best;
            std::nth_element(begin, middle, end, before);
            std::sort(begin, middle, before);
            continue;
        }
        // The first words alone, then the second ones among the keys whose first words are equal:
        // the same word's moves, seldom more than a few.
        std::sort(begin, end, [](const SortKey &a, const SortKey &b) { return a.high < b.high; });
        for (SortKey *run = begin; run != end;) {
            SortKey *after = run + 1;
            while (after != end && after->high == run->high)
                ++after;
            if (after - run > 1) {
                std::sort(run, after, [](const SortKey &a, const SortKey &b) { return a.low < b.low; });
            }
            run = after;
        }
    }
    if (kept == moves.size()) {
        std::vector<Move> sorted;
        sorted.reserve(moves.size());
        for (std::size_t i = 0; i < kept; ++i)
            sorted.push_back(moves[keys[i].index]);
        moves.swap(sorted);
        return;
    }
    // A few moves asked of many: each swapped into its place, the others left where they fall.
    const std::size_t shown = std::min(best, kept);
    for (std::size_t k = 0; k < shown; ++k) {
        const std::uint32_t from = keys[k].index;
        if (from == k)
            continue;
        std::swap(moves[k], moves[from]);
        for (std::size_t later = k + 1; later < shown; ++later) { // the move that was at k is now at `from`
            if (keys[later].index == k)
                keys[later].index = from;
        }
    }
}

} // namespace

void MoveGenerator::generate(const Board &board, const Rack &rack, std::vector<Move> &moves) const
{
    generate(board, rack, moves, std::size_t(-1));
}

void MoveGenerator::generate(const Board &board, const Rack &rack, std::vector<Move> &moves, std::size_t best) const
{
    moves.clear();
    for (Direction direction : {Direction::Horizontal, Direction::Vertical}) {
        const LineView view = viewOf(board, direction);
        Walker(m_lexicon, view, direction, rack, board.isEmpty(), moves).run();
    }
    sortMoves(moves, best);
}

std::vector<Move> MoveGenerator::generate(const Board &board, const Rack &rack) const
{
    std::vector<Move> moves;
    generate(board, rack, moves);
    return moves;
}
