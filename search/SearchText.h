#pragma once

#include <QString>
#include <cstdint>

// Small text rules shared by the searches.
namespace SearchText {

// Every apostrophe becomes a space.
QString replaceApostrophes(const QString &text);
// Leading and trailing spaces removed (spaces only, as the input field's own trimming).
QString trimSpaces(const QString &text);
// Both, in that order, on the text with its decomposed letters composed (e and U+0301 -> é):
// the cleaning every search applies to its input first.
QString clean(const QString &text);

// Letters with diacritics become their base letter in the letter case typed (é, è, ê, ë -> e,
// Ç -> C, ÿ -> y...), a diacritic typed on its own after a letter goes, and the ligatures become
// two letters (œ -> oe, Æ -> AE), as the dictionary spells its words. Every other character
// stays as it is: ß, ø, digits and signs are not letters of the dictionary.
QString foldAccents(const QString &text);
// Capitals made one character at a time, so that no character becomes two (ß stays ß, where
// a whole-text upper-casing would give SS) and a text keeps its length.
QString capitals(const QString &text);
// What a search reads of the cleaned input: its accents folded, in capitals.
QString searchLetters(const QString &cleaned);

// "<n> <plural>" when n > 1, "<n> <singular>" otherwise.
QString countText(int n, const QString &plural, const QString &singular);

// The leading numeric part of a text typed by the user (blanks ignored, the point as decimal
// separator, an optional sign and exponent); 0 when there is none, the empty text included.
// A number too large to represent reads as the largest one of its sign, one too small to
// represent (1e-400) as 0.
double leadingNumber(const QString &text);
// Rounded to a whole number, halves to the even neighbour; clamped to the 16-bit range.
std::int16_t roundHalfEven(double value);

} // namespace SearchText
