// Any typed text into the word check on the fixture store (see SearchFuzz.h for what must hold).
#include "tests/fuzz/SearchFuzz.h"

#include "search/SearchText.h"
#include "search/WordCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString input = Fuzz::text(data, size);
    const QString cleaned = SearchText::clean(input);
    Fuzz::checkSearch(input, Fuzz::plainLetters(cleaned, 0, 9), [&](MemoryResultPane &pane) { return WordCheck(Fuzz::fixtureStore()).run(input, pane); });
    return 0;
}
