#pragma once

#include <QString>
#include <cstdint>

// Small text rules shared by the searches.
namespace SearchText {

// Every apostrophe becomes a space.
QString replaceApostrophes(const QString &text);
// Leading and trailing spaces removed (spaces only, as the input field's own trimming).
QString trimSpaces(const QString &text);
// Both, in that order: the cleaning every search applies to its input first.
QString clean(const QString &text);

// "<n> <plural>" when n > 1, "<n> <singular>" otherwise.
QString countText(int n, const QString &plural, const QString &singular);

// The leading numeric part of a text typed by the user (blanks ignored, the point as decimal
// separator, an optional sign and exponent); 0 when there is none, the empty text included.
double leadingNumber(const QString &text);
// Rounded to a whole number, halves to the even neighbour; clamped to the 16-bit range.
std::int16_t roundHalfEven(double value);

} // namespace SearchText
