#pragma once

#include <string>
#include <vector>

// Builds the board lexicon from words in capitals A-Z of 2 to 15 letters (any order, duplicates
// allowed; anything else is skipped) into the bytes of a lexique.gaddag file.
namespace LexiconWriter {

std::string build(std::vector<std::string> words);
// Writes the bytes to a temporary file beside `path`, then renames it over `path`; the French
// reason on failure, empty on success.
std::string writeFile(const std::string &bytes, const std::string &path);

} // namespace LexiconWriter
