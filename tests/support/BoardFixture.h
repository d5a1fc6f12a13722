#pragma once

#include "board/Lexicon.h"

#include <string>
#include <vector>

// A board lexicon built in memory from a handful of words, for the board tests.
Lexicon fixtureLexicon(const std::vector<std::string> &words);
// The words of the committed word list (data/mots.txt, and data/mots-longs.txt when present)
// that `keep` accepts.
std::vector<std::string> committedWords(bool (*keep)(const std::string &word));
