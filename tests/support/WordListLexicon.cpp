/*
 * Builds the lexicon of the two word lists on first use and keeps it for the rest of the program.
 * lexicon() opens what bytes() built, so either may be called first.
 */
#include "tests/support/WordListLexicon.h"

#include "board/Lexicon.h"
#include "board/LexiconWriter.h"

#include <cstdlib>
#include <fstream>
#include <vector>

namespace WordListLexicon {

const std::string &bytes()
{
    static const std::string built = [] {
        // Without the variable, the lists are looked for under the current directory.
        const char *source = std::getenv("ORLAVI_SOURCE_DIR");
        std::vector<std::string> words;
        for (const char *name : {"/data/mots.txt", "/data/mots-longs.txt"}) {
            std::ifstream in(std::string(source ? source : ".") + name);
            for (std::string w; std::getline(in, w);)
                words.push_back(w);
        }
        return LexiconWriter::build(std::move(words));
    }();
    return built;
}

const Lexicon &lexicon()
{
    // The bytes are complete before this object is, so at program exit they are destroyed after
    // it.
    static const Lexicon opened = Lexicon::fromBytes(bytes());
    return opened;
}

} // namespace WordListLexicon
