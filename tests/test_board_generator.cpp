// The move generator against a slow validator written here from the rules alone: on the
// positions of a seeded game played out by the generator, every listed move is legal and scored
// right; on small positions, the moves found by trying every word of the list at every square
// are exactly the generator's.
#include "board/Board.h"
#include "board/MoveGenerator.h"
#include "board/Rack.h"
#include "dictionary/FrenchTiles.h"
#include "tests/support/BoardFixture.h"

#include <QtTest>
#include <map>
#include <random>
#include <set>

namespace {

constexpr int N = 15;

struct Laid
{
    int row, column;
    char letter;
    bool joker;
    auto operator<=>(const Laid &) const = default;
};
using Key = std::vector<Laid>; // a move as the set of its tiles, in square order

int letterFactor(int r, int c)
{
    const Premium p = Board::premium(r, c);
    return p == Premium::DoubleLetter ? 2 : p == Premium::TripleLetter ? 3 : 1;
}

int wordFactor(int r, int c)
{
    const Premium p = Board::premium(r, c);
    return p == Premium::DoubleWord ? 2 : p == Premium::TripleWord ? 3 : 1;
}

// Checks a set of tiles on a board from first principles; returns the score, or -1 when illegal.
int validate(const Board &board, const Key &tiles, const Rack &rack, const std::set<std::string> &words)
{
    if (tiles.empty() || tiles.size() > 7)
        return -1;
    std::array<int, 26> letters = rack.letters;
    int jokers = rack.jokers;
    for (const Laid &t : tiles) {
        if (!board.at(t.row, t.column).empty())
            return -1;
        if (t.joker ? --jokers < 0 : --letters[std::size_t(t.letter - 'A')] < 0)
            return -1;
    }
    const bool sameRow = std::all_of(tiles.begin(), tiles.end(), [&](const Laid &t) { return t.row == tiles[0].row; });
    const bool sameColumn = std::all_of(tiles.begin(), tiles.end(), [&](const Laid &t) { return t.column == tiles[0].column; });
    if (!sameRow && !sameColumn)
        return -1;
    Board after = board;
    for (const Laid &t : tiles)
        after.set(t.row, t.column, Tile{t.letter, t.joker});
    auto isNew = [&](int r, int c) {
        return std::any_of(tiles.begin(), tiles.end(), [&](const Laid &t) { return t.row == r && t.column == c; });
    };
    // The word through (r, c) along (dr, dc) on the board after, scored; length 0 when alone.
    auto wordAt = [&](int r, int c, int dr, int dc, int &score) {
        while (r - dr >= 0 && c - dc >= 0 && !after.at(r - dr, c - dc).empty())
            r -= dr, c -= dc;
        std::string w;
        int sum = 0, factor = 1;
        for (; r < N && c < N && !after.at(r, c).empty(); r += dr, c += dc) {
            const Tile &t = after.at(r, c);
            w.push_back(t.letter);
            const int points = t.joker ? 0 : FrenchTiles::LetterPoints[std::size_t(t.letter - 'A')];
            sum += points * (isNew(r, c) ? letterFactor(r, c) : 1);
            factor *= isNew(r, c) ? wordFactor(r, c) : 1;
        }
        score = sum * factor;
        return w;
    };
    // The main word: along the line of the tiles (for one tile, whichever way makes a word).
    const int dr = sameRow && tiles.size() > 1 ? 0 : sameColumn && tiles.size() > 1 ? 1 : -1;
    int total = 0;
    std::vector<std::string> formed;
    int mainLength = 0;
    for (int d = 0; d < 2; ++d) {
        const int r = d, c = 1 - d; // d = 0: across a row
        const bool main = dr == -1 || dr == d;
        int score = 0;
        if (main) {
            const std::string w = wordAt(tiles[0].row, tiles[0].column, r, c, score);
            if (w.size() < 2)
                continue;
            // Every tile inside the one word: no gap.
            for (const Laid &t : tiles) {
                int s2 = 0;
                if (wordAt(t.row, t.column, r, c, s2) != w || s2 != score)
                    return -1;
            }
            formed.push_back(w);
            mainLength = std::max(mainLength, int(w.size()));
            total += score;
        } else {
            for (const Laid &t : tiles) {
                const std::string w = wordAt(t.row, t.column, r, c, score);
                if (w.size() >= 2) {
                    formed.push_back(w);
                    total += score;
                }
            }
        }
    }
    if (formed.empty() || mainLength < 2)
        return -1;
    for (const std::string &w : formed)
        if (!words.count(w))
            return -1;
    if (board.isEmpty()) {
        if (!isNew(Board::Centre, Board::Centre))
            return -1;
    } else {
        bool touches = false;
        for (const Laid &t : tiles)
            for (auto [nr, nc] : {std::pair{t.row - 1, t.column}, {t.row + 1, t.column}, {t.row, t.column - 1}, {t.row, t.column + 1}})
                if (nr >= 0 && nr < N && nc >= 0 && nc < N && !board.at(nr, nc).empty())
                    touches = true;
        if (!touches)
            return -1;
    }
    return total + (tiles.size() == 7 ? 50 : 0);
}

Key keyOf(const Move &m)
{
    Key key;
    for (const Placement &p : m.placements())
        key.push_back(Laid{p.row, p.column, p.letter, p.joker});
    std::sort(key.begin(), key.end());
    return key;
}

// Every legal move by brute force: each word at each square in each direction, each way the
// jokers may stand for its new letters.
std::map<Key, int> bruteForce(const Board &board, const Rack &rack, const std::set<std::string> &words)
{
    std::map<Key, int> found;
    for (const std::string &w : words) {
        for (int d = 0; d < 2; ++d) {
            for (int r = 0; r < N; ++r) {
                for (int c = 0; c < N; ++c) {
                    const int endR = r + (d == 1 ? int(w.size()) - 1 : 0), endC = c + (d == 0 ? int(w.size()) - 1 : 0);
                    if (endR >= N || endC >= N)
                        continue;
                    std::vector<std::pair<int, int>> empty;
                    bool fits = true;
                    for (std::size_t i = 0; i < w.size() && fits; ++i) {
                        const int rr = r + (d == 1 ? int(i) : 0), cc = c + (d == 0 ? int(i) : 0);
                        const Tile &t = board.at(rr, cc);
                        if (t.empty())
                            empty.emplace_back(rr, cc);
                        else
                            fits = t.letter == w[i];
                    }
                    if (!fits || empty.empty() || empty.size() > 7)
                        continue;
                    // The letters the rack lacks must be left to jokers: a quick test before the slow one.
                    std::array<int, 26> needed{};
                    for (const auto &[rr, cc] : empty)
                        ++needed[std::size_t(w[std::size_t(d == 0 ? cc - c : rr - r)] - 'A')];
                    int lacking = 0;
                    for (int l = 0; l < 26; ++l)
                        lacking += std::max(0, needed[std::size_t(l)] - rack.letters[std::size_t(l)]);
                    if (lacking > rack.jokers)
                        continue;
                    for (unsigned mask = 0; mask < (1u << empty.size()); ++mask) {
                        if (std::popcount(mask) > rack.jokers)
                            continue;
                        Key key;
                        for (std::size_t i = 0; i < empty.size(); ++i) {
                            const auto [rr, cc] = empty[i];
                            const char letter = w[std::size_t(d == 0 ? cc - c : rr - r)];
                            key.push_back(Laid{rr, cc, letter, ((mask >> i) & 1u) != 0});
                        }
                        std::sort(key.begin(), key.end());
                        const int score = validate(board, key, rack, words);
                        if (score >= 0)
                            found[key] = score;
                    }
                }
            }
        }
    }
    return found;
}

// The game is played on the words of up to 8 letters: a lexicon built in a moment, even under
// the sanitizers, where most moves of a real game still come from.
bool shortWord(const std::string &w)
{
    return w.size() >= 2 && w.size() <= 8;
}

} // namespace

class TestBoardGenerator : public QObject
{
    Q_OBJECT

private slots:
    void everyMoveOfASeededGameIsLegalAndScoredRight_data()
    {
        QTest::addColumn<int>("seed");
        QTest::newRow("seed 1") << 1;
        QTest::newRow("seed 7") << 7;
        QTest::newRow("seed 2026") << 2026;
    }
    void everyMoveOfASeededGameIsLegalAndScoredRight()
    {
        QFETCH(int, seed);
        static const std::vector<std::string> list = committedWords(shortWord);
        static const std::set<std::string> words(list.begin(), list.end());
        static const Lexicon lexicon = fixtureLexicon(list);
        std::mt19937 random{unsigned(seed)};
        std::vector<char> bag;
        for (int l = 0; l < 26; ++l)
            bag.insert(bag.end(), std::size_t(FrenchTiles::LetterCounts[std::size_t(l)]), char('A' + l));
        bag.insert(bag.end(), std::size_t(FrenchTiles::Jokers), '?');
        std::shuffle(bag.begin(), bag.end(), random);

        Board board;
        std::string rackText;
        int turns = 0, checked = 0;
        const MoveGenerator generator(lexicon);
        while (true) {
            while (rackText.size() < 7 && !bag.empty()) {
                rackText.push_back(bag.back());
                bag.pop_back();
            }
            const Rack rack = Rack::parse(rackText);
            const std::vector<Move> moves = generator.generate(board, rack);
            std::set<Key> seen;
            for (const Move &m : moves) {
                const Key key = keyOf(m);
                QVERIFY2(seen.insert(key).second, ("listed twice: " + m.coordinate() + " " + m.word()).c_str());
                QCOMPARE(validate(board, key, rack, words), m.score);
                ++checked;
            }
            if (moves.empty() || ++turns > 40)
                break;
            // Not always the top, so that the game reaches other shapes.
            const Move &chosen = moves[std::size_t(random() % std::min<std::size_t>(moves.size(), 5))];
            for (const Placement &p : chosen.placements()) {
                const char tile = p.joker ? '?' : p.letter;
                rackText.erase(rackText.find(tile), 1);
            }
            board.play(chosen);
        }
        QVERIFY(turns > 5);
        QVERIFY(checked > 1000);
    }

    // Small positions: a few tiles, the list of the short words, every move found both ways.
    void smallPositionsAgreeWithBruteForce_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("rack");
        const QString e = QString(".").repeated(15) + "\n";
        QTest::newRow("empty board") << e.repeated(15) << "ARETE?";
        QTest::newRow("one word") << e.repeated(7) + "......RIRE.....\n" + e.repeated(7) << "SATIN?";
        QTest::newRow("a cross") << e.repeated(6) + ".......E.......\n" + "....LAVER......\n" + ".......U.......\n" + e.repeated(6)
                                 << "??EST";
        QTest::newRow("edge of the board") << e.repeated(7) + ".......MOTS....\n" + e.repeated(6) + "..........ZE...\n"
                                            << "ENAI";
        // Tiles touching each end of a row and of a column, and an empty square between two words.
        QTest::newRow("ends of the lines and a gap")
            << "A..............\n" + e.repeated(6) + "RIRE..AS.ET..TE\n" + e.repeated(6) + "..............U\n" << "SATIN?";
        // Jokers standing for a letter the draw also holds, on either of its squares; and more
        // jokers than the bag holds, which the library accepts.
        QTest::newRow("jokers beside their letter") << e.repeated(7) + "......RIRE.....\n" + e.repeated(7) << "EES??";
        QTest::newRow("three jokers") << e.repeated(7) + "......RIRE.....\n" + e.repeated(7) << "RE???";
    }
    void smallPositionsAgreeWithBruteForce()
    {
        QFETCH(QString, grid);
        QFETCH(QString, rack);
        static const std::vector<std::string> list = committedWords([](const std::string &w) { return w.size() >= 2 && w.size() <= 5; });
        static const std::set<std::string> words(list.begin(), list.end());
        static const Lexicon lexicon = fixtureLexicon(list);
        Board board;
        const QStringList lines = grid.split('\n');
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c)
                if (lines[r][c] != '.')
                    board.set(r, c, Tile{char(lines[r][c].unicode()), false});
        const Rack draw = Rack::parse(rack.toStdString());
        const std::map<Key, int> expected = bruteForce(board, draw, words);
        std::map<Key, int> generated;
        for (const Move &m : MoveGenerator(lexicon).generate(board, draw))
            QVERIFY(generated.emplace(keyOf(m), m.score).second);
        QCOMPARE(generated.size(), expected.size());
        QVERIFY(generated == expected);
        int best = 0;
        for (const auto &[key, score] : expected)
            best = std::max(best, score);
        QVERIFY(best > 0);
    }
};

QTEST_APPLESS_MAIN(TestBoardGenerator)
#include "test_board_generator.moc"
