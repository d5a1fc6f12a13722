/*
 * Gives the board tests their word data: a lexicon built in memory from chosen words, or the
 * committed words a predicate keeps, in file order.
 */
#include "tests/support/BoardFixture.h"

#include "board/LexiconWriter.h"

#include <fstream>

Lexicon fixtureLexicon(const std::vector<std::string> &words)
{
    return Lexicon::fromBytes(LexiconWriter::build(words), "fixture");
}

std::vector<std::string> committedWords(bool (*keep)(const std::string &word))
{
    std::vector<std::string> words;
    for (const char *name : {"/data/mots.txt", "/data/mots-longs.txt"}) {
        // A list that cannot be opened yields no lines, so a missing file adds nothing and raises
        // no error.
        std::ifstream in(std::string(ORLAVI_SOURCE_DIR) + name);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (keep(line))
                words.push_back(line);
        }
    }
    return words;
}
