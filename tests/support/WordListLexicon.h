#pragma once

#include <string>

class Lexicon;

// The board lexicon of the shipped word lists (data/mots.txt and data/mots-longs.txt), built
// once per test program, for the end-to-end checks of the duplicate game.
namespace WordListLexicon {

const std::string &bytes();
const Lexicon &lexicon();

} // namespace WordListLexicon
