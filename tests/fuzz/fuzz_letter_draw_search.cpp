// Any typed text and any letter-count box into the letter-draw search on the fixture store
// (see SearchFuzz.h for what must hold). Input: the text, newline, the box.
#include "tests/fuzz/SearchFuzz.h"

#include "search/LetterDrawSearch.h"
#include "search/SearchText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList fields = Fuzz::fields(data, size, 2);
    const QString cleaned = SearchText::clean(fields.at(0));
    const QString count = LetterDrawSearch::letterCountAfterCleaning(fields.at(0), fields.at(1));
    Fuzz::checkSearch(fields.join('\n'), Fuzz::plainLetters(cleaned, 0, 9, true),
                      [&](MemoryResultPane &pane) { return LetterDrawSearch(Fuzz::fixtureStore()).run(fields.at(0), count, pane); });
    return 0;
}
