// Any line of the result list picked back into the input field: at most the field's 9
// characters (or the length asked), only small letters and "?", and picking the result back
// again gives it unchanged.
#include "tests/fuzz/FuzzSupport.h"

#include "results/PickBack.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString line = Fuzz::text(data, size);
    const int lengths[] = {PickBack::InputMaxLength, size > 0 ? int(data[0] % 24) - 2 : 0};
    for (int maxLength : lengths) {
        const QString picked = PickBack::inputFromLine(line, maxLength);
        Fuzz::check(picked.size() <= qMax(0, maxLength), "picked text longer than the field", line);
        for (QChar c : picked)
            Fuzz::check((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('?'), "picked text holds a sign", picked);
        Fuzz::check(PickBack::inputFromLine(picked, maxLength) == picked, "picking back twice changes the text", picked);
    }
    return 0;
}
