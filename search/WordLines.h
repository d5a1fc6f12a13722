#pragma once

#include <QString>

// The aligned lines of the pivot and extension searches: the part in front of the typed word
// is right-aligned on three columns, so the typed word starts in the fifth column whenever at
// most three letters stand in front of it. Comparisons are by character code.
namespace WordLines {

bool beginsWith(const QString &word, const QString &typed);
bool endsWith(const QString &word, const QString &typed);

// "    ARBRE-S"
QString behindLine(const QString &word, const QString &typed);
// "  M-ARBRE": the word ends with the typed word.
QString inFrontLine(const QString &word, const QString &typed);
// "  B-AN-ANES": the typed word stands inside the word, after its first `before` characters.
QString insideLine(const QString &word, const QString &typed, int before);

} // namespace WordLines
