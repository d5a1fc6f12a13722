#pragma once

#include <QString>

// How a word of a word list becomes a dictionary word: accents removed (É -> E, Ç -> C,
// Œ -> OE, Æ -> AE), capitals, letters A-Z only, 2 to 9 letters. A letter written decomposed
// (e and U+0301) counts as the composed one (é).
namespace WordNormaliser {

enum class Verdict { Kept, TooShort, TooLong, OtherCharacters };

// The normalised form of one entry, and why it was refused when it was.
Verdict normalise(const QString &entry, QString &word);

} // namespace WordNormaliser
