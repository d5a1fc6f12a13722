/*
 * Builds the bag, judges racks by their vowels and consonants, and draws racks from the random
 * source handed in. drawRack() first asks whether the bag and the kept tiles together can give a
 * valid rack, then draws with take() from a copy of the bag until rackIsValid() accepts. The order
 * of the tiles in the bag is part of the state: a change in how tiles are removed or put back
 * changes the racks a seed gives.
 */
#include "duplicate/DrawRules.h"

#include "duplicate/SeededRandom.h"
#include "dictionary/FrenchTiles.h"

#include <algorithm>

namespace DrawRules {

namespace {

struct Kinds
{
    int vowels = 0;
    int consonants = 0;
    int either = 0; // Y and jokers
};

Kinds kinds(const std::string &tiles)
{
    Kinds k;
    for (char c : tiles) {
        if (c == Joker || c == 'Y')
            ++k.either;
        else if (c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U')
            ++k.vowels;
        else
            ++k.consonants;
    }
    return k;
}

int needed(int turn)
{
    return turn <= LastTurnOfTwo ? 2 : 1;
}

std::string take(std::string &bag, std::size_t count, SeededRandom &random)
{
    std::string taken;
    // Near the end of the game fewer tiles come back than asked; the cut also keeps the loop from
    // asking for a place in an empty bag.
    count = std::min(count, bag.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = random.below(std::uint32_t(bag.size()));
        taken += bag[at];
        bag.erase(at, 1);
    }
    return taken;
}

} // namespace

std::string fullBag(bool withJokers)
{
    std::string bag;
    for (char c = 'A'; c <= 'Z'; ++c)
        bag.append(std::size_t(FrenchTiles::LetterCounts[std::size_t(c - 'A')]), c);
    if (withJokers)
        bag.append(std::size_t(FrenchTiles::Jokers), Joker);
    return bag;
}

// The two shortages are added because a Y or joker can fill only one of them. In turn 3, AYRSTLN
// has 1 vowel and 5 consonants: 1 vowel is short, the Y fills it, and the rack is valid.
bool rackIsValid(const std::string &rack, int turn)
{
    const Kinds k = kinds(rack);
    const int n = needed(turn);
    const int vowelsShort = std::max(0, n - k.vowels);
    const int consonantsShort = std::max(0, n - k.consonants);
    return vowelsShort + consonantsShort <= k.either;
}

bool canGiveValidRack(const std::string &tiles, int turn)
{
    if (tiles.size() <= std::size_t(RackSize))
        return !tiles.empty() && rackIsValid(tiles, turn);
    // Seven tiles or more to choose from: a valid rack exists when the needed vowels and
    // consonants can be taken, with the Y and jokers filling what is short (2 + 2 <= 7).
    return rackIsValid(tiles, turn);
}

std::string sorted(std::string tiles)
{
    std::sort(tiles.begin(), tiles.end(), [](char a, char b) {
        // '?' comes before 'A' in ASCII, so a plain comparison would put the jokers first.
        if ((a == Joker) != (b == Joker))
            return b == Joker;
        return a < b;
    });
    return tiles;
}

std::string Draw::text() const
{
    return kept.empty() ? sorted(drawn) : sorted(kept) + '+' + sorted(drawn);
}

bool drawRack(std::string &bag, const std::string &kept, int turn, bool jokerGame, SeededRandom &random, Draw &draw)
{
    const auto withoutJokers = [](std::string tiles) {
        tiles.erase(std::remove(tiles.begin(), tiles.end(), Joker), tiles.end());
        return tiles;
    };
    // In a joker game the rack's own joker stays out of the bag, whatever happens.
    const std::string pool = jokerGame ? bag + withoutJokers(kept) + Joker : bag + kept;
    if (!canGiveValidRack(pool, turn))
        return false;
    Draw result;
    std::string work = bag;
    for (int attempt = 0; attempt <= MaxThrowsBack; ++attempt) {
        // Only the first attempt builds on the kept tiles; once thrown back they are in the
        // working bag like the others.
        const std::string base = attempt == 0 ? kept : std::string();
        std::string drawn = jokerGame && base.find(Joker) == std::string::npos ? std::string(1, Joker) : std::string();
        drawn += take(work, std::size_t(RackSize) - base.size() - drawn.size(), random);
        const std::string rack = base + drawn;
        if (rackIsValid(rack, turn)) {
            result.kept = base;
            result.drawn = drawn;
            // The caller's bag and draw are written only here, so a failed draw leaves both as
            // they were.
            bag = work;
            draw = result;
            return true;
        }
        result.thrownBack.push_back(Draw{base, drawn, {}}.text());
        work += jokerGame ? withoutJokers(rack) : rack;
    }
    return false;
}

} // namespace DrawRules
