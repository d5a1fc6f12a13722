#pragma once

#include <QString>

struct WordCounts;

// The texts the About window sets each time it opens.
namespace AboutTexts {

// "v " followed by the version, e.g. "v 5.00".
QString versionText(const QString &version);

// The year shown: the current year, held between 2023 and 2024.
QString yearText(int year);

// The band that names the dictionary in use (rich text): its file, then its words per length
// in two columns and their total.
QString dictionaryText(const QString &path, const WordCounts &counts);
// The same band when the dictionary cannot be read: its file and the reason.
QString dictionaryFailureText(const QString &path, const QString &message);
// The line that names the board lexicon beside it: its file and its words of 2 to 15 letters,
// or the reason it cannot be read.
QString lexiconText(const QString &path, int words);
QString lexiconFailureText(const QString &message);

} // namespace AboutTexts
