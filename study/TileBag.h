#pragma once

#include "dictionary/FrenchTiles.h"

#include <QString>
#include <cstdint>

class QRandomGenerator;

// The French tile bag: 102 tiles, of which 100 letters and 2 blanks. The blanks are left out
// here: draws and their probabilities are taken over the 100 letter tiles.
namespace TileBag {

constexpr int LetterTiles = FrenchTiles::LetterTiles;

// How many tiles of this capital letter the bag holds (0 for anything else).
int count(QChar letter);
bool isVowel(QChar letter); // A E I O U Y

// In how many ways the letters can be drawn from the bag (the product, over each distinct
// letter, of the ways to choose its copies among the tiles of that letter). 0 when the bag
// cannot give them (three K, a digit).
std::uint64_t ways(const QString &letters);
// The chance that n tiles drawn from the 100 letter tiles are exactly these n letters:
// ways(letters) / C(100, n).
double probability(const QString &letters);
// C(n, k) for the small numbers of the bag.
std::uint64_t binomial(int n, int k);

// One tile drawn at random among the vowels (or the consonants) still in the bag, given the
// letters already drawn; each remaining tile equally likely, so letters come with their
// French frequencies. A null character when none is left.
QChar drawTile(bool vowel, const QString &alreadyDrawn, QRandomGenerator &random);

} // namespace TileBag
