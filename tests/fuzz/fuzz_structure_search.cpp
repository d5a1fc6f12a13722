// Any contents of the structure panel into the structure search on the fixture store (see
// SearchFuzz.h for what must hold). Input lines: the position boxes, the required-letter boxes,
// the forbidden-letter boxes (one character a box), then the "Mini" and "Maxi" boxes.
#include "tests/fuzz/SearchFuzz.h"

#include "search/SearchText.h"
#include "search/StructureSearch.h"

namespace {

template<size_t N>
bool fill(const QString &line, std::array<QString, N> &boxes)
{
    bool plain = true;
    for (size_t i = 0; i < N; ++i) {
        boxes[i] = qsizetype(i) < line.size() ? QString(line.at(qsizetype(i))) : QString();
        plain = plain && (boxes[i].isEmpty() || Fuzz::plainLetters(boxes[i], 1, 1, N == 9));
    }
    return plain && line.size() <= qsizetype(N);
}

bool plainLength(const QString &box)
{
    return box.size() == 1 && box.at(0) >= QLatin1Char('2') && box.at(0) <= QLatin1Char('9');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList fields = Fuzz::fields(data, size, 5);
    StructureInputs inputs;
    bool plain = fill(fields.at(0), inputs.positions);
    plain = fill(fields.at(1), inputs.required) && plain;
    plain = fill(fields.at(2), inputs.forbidden) && plain;
    for (QChar c : fields.at(1))
        plain = plain && c != QLatin1Char('?') && c != QLatin1Char('*');
    inputs.mini = fields.at(3).isEmpty() ? QStringLiteral("2") : fields.at(3);
    inputs.maxi = fields.at(4).isEmpty() ? QStringLiteral("9") : fields.at(4);
    plain = plain && plainLength(inputs.mini) && plainLength(inputs.maxi);
    bool starWritten = false;
    inputs.writeStarIntoFirstPosition = [&] { starWritten = true; };
    Fuzz::checkSearch(fields.join('\n'), plain, [&](MemoryResultPane &pane) { return StructureSearch(Fuzz::fixtureStore()).run(inputs, pane); });
    return 0;
}
