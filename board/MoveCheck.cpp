/*
 * Turns a typed move into a scored one, or into a French reason for refusing it. The text is split
 * into a coordinate and a word, then the word is laid square by square against the board, which
 * gives the masks of new tiles and jokers, the tiles needed and whether the move connects.
 * Placement and rack rules come first and stop at the first failure; the lexicon comes last and
 * gathers the unknown words. Scoring reads those masks and the board as it stood before the move,
 * so it must follow the laying.
 */
#include "board/MoveCheck.h"

#include "board/Board.h"
#include "board/Lexicon.h"
#include "board/Rack.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int N = Board::Size;

std::string upper(std::string s)
{
    for (char &c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Plain A-Z and a-z only, whatever the locale: an accented letter is refused, which keeps `capital
// - 'A'` within 0 to 25 when check() counts tiles.
bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// "H4" (horizontal) or "4H" (vertical); false when it is neither.
bool readCoordinate(std::string_view text, Move &move)
{
    // Case carries no meaning in a coordinate, so "h4" reads as "H4"; in the word it marks the
    // jokers.
    const std::string t = upper(std::string(text));
    // At most two digits reach stoi, so it cannot overflow or throw. "04" gives 4, while "0" and
    // "16" fail the range test.
    auto number = [](std::string_view digits, int &value) {
        if (digits.empty() || digits.size() > 2 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        value = std::stoi(std::string(digits));
        return value >= 1 && value <= N;
    };
    int column = 0;
    if (t.size() >= 2 && t[0] >= 'A' && t[0] <= 'O' && number(std::string_view(t).substr(1), column)) {
        move.direction = Direction::Horizontal;
        move.row = std::int8_t(t[0] - 'A');
        move.column = std::int8_t(column - 1);
        return true;
    }
    const char last = t.empty() ? 0 : t.back();
    if (t.size() >= 2 && last >= 'A' && last <= 'O' && number(std::string_view(t).substr(0, t.size() - 1), column)) {
        move.direction = Direction::Vertical;
        move.row = std::int8_t(last - 'A');
        move.column = std::int8_t(column - 1);
        return true;
    }
    return false;
}

MoveCheck::Result refused(std::string reason)
{
    MoveCheck::Result r;
    r.reason = std::move(reason);
    return r;
}

std::string capitals(const std::string &word)
{
    return upper(word);
}

} // namespace

namespace MoveCheck {

// `board` must be the position before the move: the squares in `laid` are still empty there, and
// their letters come from the move.
int score(const Board &board, const Move &move)
{
    int main = 0, factor = 1, cross = 0;
    // These steps point across the word, the reverse of dr and dc in check(): a horizontal word
    // looks up and down for its cross words.
    const int dr = move.direction == Direction::Horizontal ? 1 : 0;
    const int dc = 1 - dr;
    for (int i = 0; i < move.length; ++i) {
        const int r = move.rowOf(i), c = move.columnOf(i);
        // A tile already on the board counts its face value, or 0 for a joker; its square's
        // premium is not applied again.
        if (!((move.laid >> i) & 1u)) {
            const Tile &t = board.at(r, c);
            main += t.joker ? 0 : Board::points(t.letter);
            continue;
        }
        const Premium premium = Board::premium(r, c);
        const int lf = premium == Premium::DoubleLetter ? 2 : premium == Premium::TripleLetter ? 3 : 1;
        const int wf = premium == Premium::DoubleWord ? 2 : premium == Premium::TripleWord ? 3 : 1;
        const int points = ((move.jokers >> i) & 1u) ? 0 : Board::points(move.letters[std::size_t(i)]) * lf;
        main += points;
        // Word premiums multiply together and are applied after the loop, so one on the last
        // square also counts for the letters before it. Two double-word squares give a factor of
        // 4.
        factor *= wf;
        int across = 0;
        bool any = false;
        for (int k = 1; r - k * dr >= 0 && c - k * dc >= 0 && !board.at(r - k * dr, c - k * dc).empty(); ++k) {
            const Tile &t = board.at(r - k * dr, c - k * dc);
            across += t.joker ? 0 : Board::points(t.letter);
            any = true;
        }
        for (int k = 1; r + k * dr < N && c + k * dc < N && !board.at(r + k * dr, c + k * dc).empty(); ++k) {
            const Tile &t = board.at(r + k * dr, c + k * dc);
            across += t.joker ? 0 : Board::points(t.letter);
            any = true;
        }
        // The new tile counts in both words with its letter premium. For example, a 4-point tile
        // on a double-letter square next to a 1-point tile adds 8 to the main word and (1 + 8) * 1
        // = 9 to `cross`. A joker adds 0, but its square's word premium still multiplies the cross
        // word.
        if (any)
            cross += (across + points) * wf;
    }
    return main * factor + cross + (move.tilesLaid() == Rack::MaxTiles ? 50 : 0);
}

Result check(std::string_view text, const Board &board, const Rack *rack, const Lexicon &lexicon)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    const std::size_t space = text.find_first_of(" \t");
    if (space == std::string_view::npos)
        return refused("écrivez le coup comme « H4 MOT » (horizontal) ou « 4H MOT » (vertical)");
    const std::string_view coordinate = text.substr(0, space);
    std::string_view typed = text.substr(space);
    while (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t'))
        typed.remove_prefix(1);

    Move move;
    if (!readCoordinate(coordinate, move))
        return refused("coordonnée illisible « " + std::string(coordinate) +
                       " » : une ligne A-O puis une colonne 1-15 (H4) pour un mot horizontal, la colonne puis la "
                       "ligne (4H) pour un mot vertical");
    const std::string word(typed);
    if (!std::all_of(word.begin(), word.end(), isLetter))
        return refused("le mot « " + word + " » ne doit avoir que des lettres (en minuscules pour les jokers)");
    // This bound must hold before the length is narrowed to 8 bits and before the loop writes into
    // the 15 places of `move.letters`.
    if (word.size() < 2 || word.size() > std::size_t(N))
        return refused("le mot « " + word + " » doit avoir de 2 à 15 lettres");
    const int dr = move.direction == Direction::Horizontal ? 0 : 1;
    const int dc = 1 - dr;
    move.length = std::uint8_t(word.size());
    // The last square is tested, not the one after it: five letters from H12 start at column index
    // 11 and would end at 15, off the grid.
    if (move.rowOf(move.length - 1) >= N || move.columnOf(move.length - 1) >= N)
        return refused("le mot " + capitals(word) + " sort de la grille");
    const int br = move.row - dr, bc = move.column - dc;
    if (br >= 0 && bc >= 0 && !board.at(br, bc).empty())
        return refused("la case " + squareName(br, bc) + " avant le mot porte déjà une lettre : écrivez le mot entier");
    const int ar = move.rowOf(move.length), ac = move.columnOf(move.length);
    if (ar < N && ac < N && !board.at(ar, ac).empty())
        return refused("la case " + squareName(ar, ac) + " après le mot porte déjà une lettre : écrivez le mot entier");

    Rack needed;
    bool touches = false, coversCentre = false;
    for (int i = 0; i < move.length; ++i) {
        const int r = move.rowOf(i), c = move.columnOf(i);
        const char typedLetter = word[std::size_t(i)];
        const char capital = char(std::toupper(static_cast<unsigned char>(typedLetter)));
        move.letters[std::size_t(i)] = capital;
        const Tile &t = board.at(r, c);
        // Either case matches a tile on the board, and the square takes nothing from the rack: a
        // small letter typed here asks for no joker.
        if (!t.empty()) {
            if (t.letter != capital)
                return refused("la case " + squareName(r, c) + " porte déjà " + std::string(1, t.letter) + ", pas " +
                               std::string(1, capital));
            touches = true;
            continue;
        }
        move.laid |= std::uint16_t(1u << i);
        if (typedLetter != capital) {
            move.jokers |= std::uint16_t(1u << i);
            ++needed.jokers;
        } else {
            ++needed.letters[std::size_t(capital - 'A')];
        }
        coversCentre = coversCentre || (r == Board::Centre && c == Board::Centre);
        // Touching by a side is enough, along the word or across it; diagonals do not count.
        for (auto [nr, nc] : {std::pair{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}}) {
            if (nr >= 0 && nr < N && nc >= 0 && nc < N && !board.at(nr, nc).empty())
                touches = true;
        }
    }
    if (move.laid == 0)
        return refused("le coup ne pose aucune lettre : toutes ses cases sont déjà occupées");
    if (move.tilesLaid() > Rack::MaxTiles)
        return refused("le coup pose " + std::to_string(move.tilesLaid()) + " lettres : 7 au plus");
    // On an empty board nothing can set `touches`, so the centre square stands in for the
    // connection rule.
    if (board.isEmpty() && !coversCentre)
        return refused("le premier coup doit passer par la case centrale H8");
    if (!board.isEmpty() && !touches)
        return refused("le coup n'est pas relié aux lettres de la grille");
    // A capital is never covered by a joker on the rack: it must be typed small. Needing two E's
    // with one on the rack reports "E", and each joker short adds a "?".
    if (rack) {
        std::string missing;
        for (int l = 0; l < 26; ++l) {
            const int lacking = needed.letters[std::size_t(l)] - rack->letters[std::size_t(l)];
            if (lacking > 0)
                missing.append(std::size_t(lacking), char('A' + l));
        }
        if (needed.jokers > rack->jokers)
            missing.append(std::size_t(needed.jokers - rack->jokers), '?');
        if (!missing.empty())
            return refused("lettres absentes du tirage " + rack->text() + " : " + missing);
    }
    Result result;
    move.score = score(board, move);
    result.move = move;
    // Joker letters come back small, so words are capitalised for the lookup but kept as they are
    // in `unknownWords`.
    const std::string mainWord = move.word(&board);
    if (!lexicon.contains(capitals(mainWord)))
        result.unknownWords.push_back(mainWord);
    for (const std::string &cross : move.crossWords(board)) {
        if (!lexicon.contains(capitals(cross)))
            result.unknownWords.push_back(cross);
    }
    // The reason names just the first unknown word, while the list holds them all; `legal` keeps
    // its default of false.
    if (!result.unknownWords.empty()) {
        result.reason = "le mot " + capitals(result.unknownWords.front()) + " n'est pas dans le lexique";
        return result;
    }
    result.legal = true;
    return result;
}

} // namespace MoveCheck
