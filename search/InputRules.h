#pragma once

#include "dictionary/WordLengths.h"

#include <QString>
#include <QStringList>

// How the N+1 button's caption and the letter-count box `nblettre` follow the length of the
// input. The window applies them on every change; the command line uses them to read the
// letter count the way the window would after the input was cleaned.
namespace InputRules {

// The input field takes at most this many characters: the longest word of the dictionary.
inline constexpr int InputFieldLength = WordLengths::Longest;

// A text with its decomposed letters composed (e and U+0301 -> é), as the field keeps what is
// typed or pasted into it, so that a letter counts once whatever the keyboard sent.
QString composed(const QString &text);
// What the input field keeps of a longer text: its first InputFieldLength UTF-16 units once
// composed, less the first half of a character that the cut would leave alone at the end.
QString cutToInputField(const QString &text);
// The text the field shows once the toolkit has cut it to its length: the first half of a
// character left alone at the end is dropped. Any other text is given back as it is.
QString withoutCutCharacter(const QString &text);

// " 6 + 1" for six characters, "N + 1" for none.
QString n1Caption(int inputLength);

struct LetterCount
{
    QString text;     // "n", " 2", or n - 1 in decimal
    QStringList list; // n - 1 down to 2 when the input has 4 characters or more, else empty
};
// What `nblettre` shows and lists after the input changed to this length.
LetterCount letterCountFor(int inputLength);

// The text `nblettre` must hold once a new text was typed, picked or set: "n", a count
// from 2 to inputLength - 1, or the text itself when it already stands.
QString correctedLetterCount(const QString &text, int inputLength);

} // namespace InputRules
