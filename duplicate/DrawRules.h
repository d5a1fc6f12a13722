#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SeededRandom;

// Tiles are written as on a rack: a capital A to Z for a letter, '?' for a joker.
namespace DrawRules {

constexpr char Joker = '?';
constexpr int RackSize = 7;
// Up to this turn a rack needs 2 vowels and 2 consonants; from the next one, 1 of each.
constexpr int LastTurnOfTwo = 15;
// Racks thrown back in a row before the draw gives up (a bag that can give a valid rack
// gives one long before).
constexpr int MaxThrowsBack = 100000;

// The 102 tiles of the French bag in alphabetical order, the 2 jokers last; without them in a
// joker game, where every rack gets a joker of its own.
std::string fullBag(bool withJokers);

// Whether the rack has enough vowels (A E I O U) and consonants for this turn (1 for the first);
// each Y and each joker counts as a vowel or as a consonant, whichever the rack needs.
bool rackIsValid(const std::string &rack, int turn);
// Whether some rack drawn from these tiles (all of them when they are 7 or fewer) is valid.
bool canGiveValidRack(const std::string &tiles, int turn);

// A rack's tiles in display order: letters alphabetically, jokers last.
std::string sorted(std::string tiles);

struct Draw
{
    std::string kept;  // the tiles left on the rack by the previous turn (empty after a throw back)
    std::string drawn; // the tiles taken from the bag this turn
    std::vector<std::string> thrownBack; // the racks put back whole before this one, in order
    std::string rack() const { return kept + drawn; }
    // "EI+ANRST": the kept tiles before a +, when there are any.
    std::string text() const;
};

// Completes the rack to 7 tiles from the bag (tiles are taken one at a time, each at a random
// place among those left, and the bag closes up behind it). A rack that breaks the rule is put
// back whole (its tiles at the end of the bag, in rack order) and 7 tiles are drawn again. In a
// joker game the rack always holds one joker, which never goes into the bag. Returns false, with
// bag and draw untouched, when the bag and the kept tiles cannot give a valid rack: the game ends.
bool drawRack(std::string &bag, const std::string &kept, int turn, bool jokerGame, SeededRandom &random, Draw &draw);

} // namespace DrawRules
