#include "board/MoveGenerator.h"

#include "board/Board.h"
#include "board/Lexicon.h"
#include "board/Rack.h"
#include "dictionary/FrenchTiles.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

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

// What an empty square allows across the direction of the move.
struct CrossCheck
{
    std::uint32_t letters = AllLetters; // the letters that make a word across (all when nothing is across)
    int points = 0;                     // the points of the tiles across
    int length = 0;                     // the length of the word across with the new tile; 0 for none
    bool anchor = false;
};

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
        m_jokers = std::min(rack.jokers, Rack::MaxTiles);
        m_rackJokers = m_jokers;
        m_tiles = std::min(rack.size(), Rack::MaxTiles);
        computeChecks(emptyBoard);
    }

    void run()
    {
        for (m_line = 0; m_line < N; ++m_line) {
            m_cells = m_view.cell[std::size_t(m_line)].data() + 1;
            m_lineChecks = m_checks[std::size_t(m_line)].data();
            m_lineLetterFactor = m_view.letterFactor[std::size_t(m_line)].data();
            m_lineWordFactor = m_view.wordFactor[std::size_t(m_line)].data();
            for (m_anchor = 0; m_anchor < N; ++m_anchor) {
                if (m_checks[std::size_t(m_line)][std::size_t(m_anchor)].anchor) {
                    m_openAfter = m_cells[m_anchor + 1] == 0;
                    left(m_anchor, m_lexicon.root(), Score{});
                }
            }
        }
    }

private:
    // 16 bytes at most, passed in two registers.
    struct Score
    {
        int main = 0;  // letter points of the main word, letter premiums applied
        int cross = 0; // the words across, whole
        std::uint16_t laidMask = 0;
        std::uint8_t factor = 1; // word premiums under the new tiles (27 at most)
        std::uint8_t laid = 0;
        std::uint8_t start = 0; // first square of the word, once the walk turns right
    };
    static_assert(sizeof(Score) <= 16);

    const Lexicon &m_lexicon;
    const LineView &m_view;
    Direction m_direction;
    std::vector<Move> &m_out;
    std::array<int, 26> m_rack{};
    int m_jokers = 0;     // jokers left: the walk takes one only for a letter the rack has no more of
    int m_rackJokers = 0; // jokers on the rack
    std::array<int, Rack::MaxTiles> m_forced{}; // the letters the walk took a joker for, in turn
    std::uint32_t m_rackLetters = 0; // the letters the rack still holds
    int m_tiles = 0;                 // tiles on the rack at the start
    std::array<std::array<CrossCheck, N>, N> m_checks{};
    std::array<char, N> m_word{};
    const std::uint8_t *m_cells = nullptr; // the line being walked, and its squares
    const CrossCheck *m_lineChecks = nullptr;
    const std::uint8_t *m_lineLetterFactor = nullptr;
    const std::uint8_t *m_lineWordFactor = nullptr;
    int m_line = 0;
    int m_anchor = 0;
    bool m_openAfter = false; // the square right of the anchor is empty (or off the board)

    std::uint8_t cellAt(int line, int pos) const
    {
        return line < 0 || line >= N || pos < 0 || pos >= N ? 0 : m_view.cell[std::size_t(line)][std::size_t(pos + 1)];
    }

    // Walks the tiles from `line` by `step` along the column `pos`; false when the lexicon has no
    // such path. `node` and `last` follow the walk.
    bool walk(std::uint32_t &node, int line, int step, int pos, const Edge *&last) const
    {
        for (; cellAt(line, pos) != 0; line += step) {
            const Edge *e = m_lexicon.find(node, letterOf(cellAt(line, pos)));
            if (!e)
                return false;
            last = e;
            node = Lexicon::target(*e);
        }
        return true;
    }

    void computeChecks(bool emptyBoard)
    {
        for (int line = 0; line < N; ++line) {
            for (int pos = 0; pos < N; ++pos) {
                CrossCheck &check = m_checks[std::size_t(line)][std::size_t(pos)];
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
            if (!sep || Lexicon::target(*sep) == 0)
                return 0;
            const std::uint32_t afterSep = Lexicon::target(*sep);
            for (std::uint32_t letters = m_lexicon.symbols(afterSep) & AllLetters; letters; letters &= letters - 1) {
                const int letter = std::countr_zero(letters);
                const Edge *e = m_lexicon.edge(afterSep, letter);
                std::uint32_t next = Lexicon::target(*e);
                const Edge *end = e;
                if ((!after || walk(next, line + 1, +1, pos, end)) && Lexicon::accepts(*end))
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
            node = Lexicon::target(*e);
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

    // Every new tile is scored as a letter of the rack; record() lays the jokers.
    Score withNew(Score s, int pos, int letter)
    {
        const CrossCheck &check = m_lineChecks[pos];
        const int lf = m_lineLetterFactor[pos];
        const int wf = m_lineWordFactor[pos];
        const int points = FrenchTiles::LetterPoints[std::size_t(letter)] * lf;
        s.main += points;
        s.factor = std::uint8_t(s.factor * wf);
        if (check.length > 0)
            s.cross += (check.points + points) * wf;
        ++s.laid;
        s.laidMask = std::uint16_t(s.laidMask | 1u << pos);
        m_word[std::size_t(pos)] = char('A' + letter);
        return s;
    }

    // The square `pos`, at or left of the anchor, walking the reversed part of the entries.
    void left(int pos, std::uint32_t node, Score s)
    {
        const std::uint8_t cell = m_cells[pos];
        if (cell != 0) {
            const Edge *e = m_lexicon.find(node, letterOf(cell));
            if (e) {
                s.main += cellPoints(cell);
                m_word[std::size_t(pos)] = char('A' + letterOf(cell));
                stepLeft(pos, *e, s);
            }
            return;
        }
        // An empty anchor further left starts moves of its own.
        if (pos != m_anchor && m_lineChecks[pos].anchor)
            return;
        tryTiles(pos, node, s, true);
    }

    void right(int pos, std::uint32_t node, Score s)
    {
        const std::uint8_t cell = m_cells[pos];
        if (cell != 0) {
            const Edge *e = m_lexicon.find(node, letterOf(cell));
            if (e) {
                s.main += cellPoints(cell);
                m_word[std::size_t(pos)] = char('A' + letterOf(cell));
                stepRight(pos, *e, s);
            }
            return;
        }
        tryTiles(pos, node, s, false);
    }

    void tryTiles(int pos, std::uint32_t node, Score s, bool leftward)
    {
        if (node == 0 || s.laid == m_tiles)
            return;
        // Without a joker, only the rack's letters can go here.
        const std::uint32_t present = m_lexicon.symbols(node) & AllLetters;
        const std::uint32_t allowed = present & m_lineChecks[pos].letters & (m_jokers > 0 ? AllLetters : m_rackLetters);
        if (allowed == 0)
            return;
        // The edges follow the node's mask in the order of its bits: walking the mask keeps the
        // edge at hand without counting bits for each letter.
        // The edges follow the node's mask in the order of its bits. A joker can stand for most
        // letters, so the whole mask is walked, keeping the edge at hand; without one, the few
        // letters of the rack are counted to, past runs of letters the rack cannot give.
        const Edge *edges = m_lexicon.edges(node);
        const Edge *e = edges;
        const bool walkMask = m_jokers > 0;
        for (std::uint32_t letters = walkMask ? present : allowed; letters; letters &= letters - 1, ++e) {
            const int letter = std::countr_zero(letters);
            if (walkMask) {
                if (!((allowed >> letter) & 1u))
                    continue;
            } else {
                e = edges + LexiconFormat::bitCount(present & ((1u << letter) - 1u));
            }
            const Edge edge = *e;
            // One walk per letter: a joker stands for it only when the rack has no more of it;
            // record() gives every other way of laying the jokers on the same squares.
            if (m_rack[std::size_t(letter)] > 0) {
                if (--m_rack[std::size_t(letter)] == 0)
                    m_rackLetters &= ~(1u << letter);
                const Score t = withNew(s, pos, letter);
                leftward ? stepLeft(pos, edge, t) : stepRight(pos, edge, t);
                ++m_rack[std::size_t(letter)];
                m_rackLetters |= 1u << letter;
            } else {
                m_forced[std::size_t(m_rackJokers - m_jokers)] = letter;
                --m_jokers;
                const Score t = withNew(s, pos, letter);
                leftward ? stepLeft(pos, edge, t) : stepRight(pos, edge, t);
                ++m_jokers;
            }
        }
    }

    void stepLeft(int pos, Edge e, Score s)
    {
        const bool openBefore = m_cells[pos - 1] == 0;
        if (Lexicon::accepts(e) && openBefore && m_openAfter)
            record(pos, m_anchor, s);
        const std::uint32_t node = Lexicon::target(e);
        if (node == 0)
            return;
        if (pos > 0)
            left(pos - 1, node, s);
        if (openBefore && m_anchor < N - 1) {
            if (const Edge *sep = m_lexicon.separator(node)) {
                s.start = std::uint8_t(pos);
                right(m_anchor + 1, Lexicon::target(*sep), s);
            }
        }
    }

    void stepRight(int pos, Edge e, Score s)
    {
        if (Lexicon::accepts(e) && m_cells[pos + 1] == 0)
            record(s.start, pos, s);
        const std::uint32_t node = Lexicon::target(e);
        if (node != 0 && pos < N - 1)
            right(pos + 1, node, s);
    }

    void record(int start, int end, Score s)
    {
        if (s.laid == 0)
            return;
        const int length = end - start + 1;
        if (s.laid == 1) {
            // One tile making words both ways: listed once, in the direction of its longer word.
            int pos = start;
            while (!((s.laidMask >> pos) & 1u))
                ++pos;
            const int across = m_lineChecks[pos].length;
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
        m.laid = std::uint16_t(s.laidMask >> start);
        const int score = s.main * s.factor + s.cross + (s.laid == Rack::MaxTiles ? 50 : 0);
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
        for (std::uint32_t bits = s.laidMask; bits; bits &= bits - 1) {
            const int pos = std::countr_zero(bits);
            const int points = FrenchTiles::LetterPoints[std::size_t(m_word[std::size_t(pos)] - 'A')] * m_lineLetterFactor[pos];
            squares[std::size_t(count)] = pos;
            costs[std::size_t(count)] = points * s.factor + (m_lineChecks[pos].length > 0 ? points * m_lineWordFactor[pos] : 0);
            ++count;
        }
        const int forced = m_rackJokers - m_jokers;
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
        // One or two jokers: a set is one square or two.
        const bool sameLetter = forced == 2 && of[0] == of[1];
        auto covers = [&](std::uint32_t set) {
            switch (forced) {
            case 0: return true;
            case 1: return (set & of[0]) != 0;
            default: return sameLetter ? (set & of[0]) == set && (set & (set - 1)) != 0 : (set & of[0]) != 0 && (set & of[1]) != 0;
            }
        };
        if (forced == 0) {
            m.score = score;
            m_out.push_back(m);
        }
        for (int i = 0; i < count; ++i) {
            if (covers(1u << i)) {
                m.score = score - costs[std::size_t(i)];
                m.jokers = std::uint16_t((1u << squares[std::size_t(i)]) >> start);
                m_out.push_back(m);
            }
            if (m_rackJokers < 2)
                continue;
            for (int j = i + 1; j < count; ++j) {
                if (covers(1u << i | 1u << j)) {
                    m.score = score - costs[std::size_t(i)] - costs[std::size_t(j)];
                    m.jokers = std::uint16_t((1u << squares[std::size_t(i)] | 1u << squares[std::size_t(j)]) >> start);
                    m_out.push_back(m);
                }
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

SortKey sortKey(const Move &m, std::uint32_t index)
{
    std::uint64_t high = std::uint64_t(0xFFFF - std::min(m.score, 0xFFFF));
    for (int i = 0; i < 9; ++i)
        high = high << 5 | std::uint64_t(m.letters[std::size_t(i)] & 31);
    std::uint64_t low = 0;
    for (int i = 9; i < N; ++i)
        low = low << 5 | std::uint64_t(m.letters[std::size_t(i)] & 31);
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
    std::vector<SortKey> keys(moves.size());
    std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
    for (std::size_t i = 0; i < moves.size(); ++i)
        keys[next[top - scoreOf(moves[i])]++] = sortKey(moves[i], std::uint32_t(i));
    const auto before = [](const SortKey &a, const SortKey &b) { return a.high != b.high ? a.high < b.high : a.low < b.low; };
    for (std::size_t r = 0; r + 1 < first.size() && first[r] < best; ++r) {
        const auto begin = keys.begin() + std::ptrdiff_t(first[r]);
        const auto end = keys.begin() + std::ptrdiff_t(first[r + 1]);
        if (first[r + 1] > best) {
            const auto middle = keys.begin() + std::ptrdiff_t(best);
            std::nth_element(begin, middle, end, before);
            std::sort(begin, middle, before);
        } else {
            std::sort(begin, end, before);
        }
    }
    std::vector<Move> sorted(moves.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        sorted[i] = moves[keys[i].index];
    moves.swap(sorted);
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
