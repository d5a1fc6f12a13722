#pragma once

#include <QString>
#include <QStringList>

// What the player types, made comparable with the dictionary's words.
namespace AnswerText {

// Capitals without accents, as the dictionary stores its words: "été" -> "ETE", "cœur" ->
// "COEUR". A hook sign "-" is kept. Empty when the text holds anything else.
QString fold(const QString &typed);
// The answers of one line: split on spaces, commas and semicolons, each folded; the empty and
// unreadable pieces dropped, in the order typed, an answer typed twice kept twice.
QStringList answers(const QString &line);

} // namespace AnswerText
