/*
 * Counts the letters and jokers of a search text in one pass, stopping at the first other
 * character.
 */
#include "search/TypedLetters.h"

#include "search/InputRules.h"

bool TypedLetters::read(QStringView text, TypedLetters &out)
{
    out = TypedLetters();
    if (text.size() > 2 * InputRules::InputFieldLength)
        return false;
    for (const QChar c : text) {
        char16_t u = c.unicode();
        if (u >= 'a' && u <= 'z')
            u = char16_t(u - 32);
        if (u >= 'A' && u <= 'Z')
            ++out.counts[u - 'A'];
        else if (u == '?')
            ++out.questionMarks;
        else if (u == '*')
            ++out.stars;
        else
            return false;
    }
    // Reached only on success: after a refusal, size stays 0 though counts may be partly filled.
    out.size = int(text.size());
    return true;
}
