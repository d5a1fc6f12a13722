/*
 * Turns text into a board and back, and checks the tiles on it against the bag. A grid is placed
 * tile by tile, then checked as a whole; a list of moves is played on a growing board, with the
 * counts checked after each move. A fault throws PositionError, while words missing from the
 * lexicon only add warnings. Tiles hold capitals, jokers being marked by a flag, and the counting
 * code relies on this to index by letter.
 */
#include "board/Position.h"

#include "board/Lexicon.h"
#include "board/MoveCheck.h"
#include "board/PositionError.h"
#include "board/Rack.h"
#include "dictionary/FrenchTiles.h"

#include <array>
#include <vector>

namespace {

constexpr int N = Board::Size;

// The views point into the caller's text, which must outlive them. A final newline adds no empty
// line: "A\nB\n" gives two lines, "A\n\n" gives "A" and an empty one.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Text with Windows line endings would otherwise carry an extra character on each line.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Takes 1-based numbers, so callers add 1 to board indices. fromMoves() cuts this prefix off at
// its ": ", so that ending must stay.
std::string at(int line, int column)
{
    return "ligne " + std::to_string(line) + ", colonne " + std::to_string(column) + " : ";
}

// Every tile must reach the centre through tiles.
void checkConnected(const Board &board)
{
    if (board.isEmpty())
        return;
    std::array<bool, N * N> reached{};
    std::vector<int> queue;
    // With the centre empty nothing is reached, so the first tile in reading order is the one
    // reported.
    if (!board.at(Board::Centre, Board::Centre).empty()) {
        queue.push_back(Board::Centre * N + Board::Centre);
        reached[std::size_t(queue.back())] = true;
    }
    while (!queue.empty()) {
        const int square = queue.back();
        queue.pop_back();
        // Undoes row * N + column: with N = 15, square 37 is row 2, column 7.
        const int r = square / N, c = square % N;
        for (auto [nr, nc] : {std::pair{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}}) {
            // The bounds come first, since the board and the array may only be read inside the
            // grid.
            if (nr < 0 || nr >= N || nc < 0 || nc >= N || board.at(nr, nc).empty() || reached[std::size_t(nr * N + nc)])
                continue;
            // Marked when queued, not when taken out, so that a square with several neighbours
            // enters the queue once.
            reached[std::size_t(nr * N + nc)] = true;
            queue.push_back(nr * N + nc);
        }
    }
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
            if (!board.at(r, c).empty() && !reached[std::size_t(r * N + c)])
                throw PositionError(at(r + 1, c + 1) + "la tuile " + std::string(1, board.at(r, c).letter) + " en " +
                                        squareName(r, c) + " n'est pas reliée à la case centrale H8",
                                    r + 1, c + 1);
        }
    }
}

// No more of a letter on the board than the bag holds.
void checkBoardCounts(const Board &board)
{
    std::array<int, 26> letters{};
    int jokers = 0;
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
            const Tile &t = board.at(r, c);
            if (t.empty())
                continue;
            // A joker counts against the jokers alone, not against the letter it stands for.
            if (t.joker) {
                if (++jokers > FrenchTiles::Jokers)
                    throw PositionError(at(r + 1, c + 1) + "un " + std::to_string(jokers) +
                                            "e joker, le sac n'en a que " + std::to_string(FrenchTiles::Jokers),
                                        r + 1, c + 1);
                continue;
            }
            const int l = t.letter - 'A';
            // Counting before comparing makes the message name the first tile over the limit, in
            // reading order, with its rank.
            if (++letters[std::size_t(l)] > FrenchTiles::LetterCounts[std::size_t(l)])
                throw PositionError(at(r + 1, c + 1) + "un " + std::to_string(letters[std::size_t(l)]) + "e " + t.letter +
                                        ", le sac n'en a que " + std::to_string(FrenchTiles::LetterCounts[std::size_t(l)]),
                                    r + 1, c + 1);
        }
    }
}

// The words of 2 letters or more on the board that the lexicon does not know.
std::vector<std::string> unknownWords(const Board &board, const Lexicon &lexicon)
{
    std::vector<std::string> warnings;
    for (int direction = 0; direction < 2; ++direction) {
        for (int line = 0; line < N; ++line) {
            // No step in the loop header: an empty square advances by one, a run of tiles moves
            // pos past its end.
            for (int pos = 0; pos < N;) {
                auto tile = [&](int p) -> const Tile & { return direction == 0 ? board.at(line, p) : board.at(p, line); };
                if (tile(pos).empty()) {
                    ++pos;
                    continue;
                }
                const int start = pos;
                // The lexicon is asked in capitals; the warning shows jokers as small letters.
                std::string word, shown;
                for (; pos < N && !tile(pos).empty(); ++pos) {
                    word.push_back(tile(pos).letter);
                    shown.push_back(tile(pos).joker ? char(tile(pos).letter - 'A' + 'a') : tile(pos).letter);
                }
                if (word.size() < 2 || lexicon.contains(word))
                    continue;
                // A word across is named row letter first, a word down column number first: one
                // starting at row H, column 8 is H8 across and 8H down.
                const std::string where = direction == 0 ? squareName(line, start)
                                                         : std::to_string(line + 1) + char('A' + start);
                warnings.push_back("le mot " + shown + " en " + where + " n'est pas dans le lexique");
            }
        }
    }
    return warnings;
}

} // namespace

Position Position::fromGrid(std::string_view text, const Lexicon &lexicon)
{
    std::vector<std::string_view> lines = linesOf(text);
    // Blank lines at the end are forgiven; one at the start or in the middle still counts as a
    // line.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    // The error points at the last line when some are missing, at the first extra one when there
    // are too many: 12 lines give 12, 17 give 16.
    if (lines.size() != std::size_t(N))
        throw PositionError("la grille a " + std::to_string(lines.size()) + " lignes au lieu de 15",
                            int(std::min<std::size_t>(lines.size(), N)) + (lines.size() > std::size_t(N) ? 1 : 0), 0);
    Position position;
    for (int r = 0; r < N; ++r) {
        const std::string_view line = lines[std::size_t(r)];
        int column = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const unsigned char byte = static_cast<unsigned char>(line[i]);
            // UTF-8 continuation bytes have 10 as their top bits. Skipping them keeps the column
            // in characters, not bytes.
            if ((byte & 0xC0) == 0x80)
                continue; // inside a character of several bytes
            ++column;
            // Stops before a tile could be set outside the board; the count below then reports the
            // length.
            if (column > N)
                break;
            const char c = char(byte);
            if (c == '.')
                continue;
            if (c >= 'A' && c <= 'Z')
                position.board.set(r, column - 1, Tile{c, false});
            else if (c >= 'a' && c <= 'z')
                position.board.set(r, column - 1, Tile{char(c - 'a' + 'A'), true});
            else
                throw PositionError(at(r + 1, column) + "caractère inconnu (. pour une case vide, une capitale pour "
                                                        "une tuile, une minuscule pour un joker)",
                                    r + 1, column);
        }
        // Counted afresh because the loop above stops at the 16th character, while the message
        // gives the full length.
        int characters = 0;
        for (char c : line)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        if (characters != N)
            throw PositionError("ligne " + std::to_string(r + 1) + " : " + std::to_string(characters) +
                                    " caractères au lieu de 15",
                                r + 1, 0);
    }
    // The order decides which fault is reported when a grid has several: counts, then connection.
    // Words come last, as they refuse nothing.
    checkBoardCounts(position.board);
    checkConnected(position.board);
    position.warnings = unknownWords(position.board, lexicon);
    return position;
}

Position Position::fromMoves(std::string_view text, const Lexicon &lexicon)
{
    Position position;
    const std::vector<std::string_view> lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const int number = int(i + 1);
        // The blank test comes first, so front() is not called on an empty line. A # after leading
        // spaces does not make a comment.
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#')
            continue;
        const MoveCheck::Result result = MoveCheck::check(line, position.board, nullptr, lexicon);
        // An illegal result that lists unknown words is let through: the words become warnings and
        // the move is played.
        if (!result.legal && result.unknownWords.empty())
            throw PositionError("ligne " + std::to_string(number) + " : " + result.reason, number, 0);
        for (const std::string &word : result.unknownWords)
            position.warnings.push_back("ligne " + std::to_string(number) + " : le mot " + word +
                                        " n'est pas dans le lexique");
        // Played before the next line is read, as each move is checked against the board left by
        // those above it.
        position.board.play(result.move);
        try {
            checkBoardCounts(position.board);
        } catch (const PositionError &error) {
            throw PositionError("ligne " + std::to_string(number) + " : " +
                                    std::string(error.what()).substr(std::string(error.what()).find(": ") + 2),
                                number, 0);
        }
    }
    return position;
}

std::string Position::grid(const Board &board)
{
    std::string out;
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
            const Tile &t = board.at(r, c);
            out.push_back(t.empty() ? '.' : t.joker ? char(t.letter - 'A' + 'a') : t.letter);
        }
        out.push_back('\n');
    }
    return out;
}

// Adds up the whole board before comparing, since the excess may come from board and rack
// together; the error therefore carries no line or column.
void checkTileCounts(const Board &board, const Rack &rack)
{
    std::array<int, 26> onBoard{};
    int jokers = 0;
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
            const Tile &t = board.at(r, c);
            if (t.empty())
                continue;
            if (t.joker)
                ++jokers;
            else
                ++onBoard[std::size_t(t.letter - 'A')];
        }
    }
    for (int l = 0; l < 26; ++l) {
        const int total = onBoard[std::size_t(l)] + rack.letters[std::size_t(l)];
        if (total > FrenchTiles::LetterCounts[std::size_t(l)])
            throw PositionError("trop de " + std::string(1, char('A' + l)) + " : " + std::to_string(onBoard[std::size_t(l)]) +
                                " sur la grille et " + std::to_string(rack.letters[std::size_t(l)]) +
                                " dans le tirage, le sac en a " + std::to_string(FrenchTiles::LetterCounts[std::size_t(l)]));
    }
    if (jokers + rack.jokers > FrenchTiles::Jokers)
        throw PositionError("trop de jokers : " + std::to_string(jokers) + " sur la grille et " +
                            std::to_string(rack.jokers) + " dans le tirage, le sac en a " + std::to_string(FrenchTiles::Jokers));
}
