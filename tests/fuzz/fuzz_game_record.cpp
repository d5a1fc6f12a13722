// Any bytes as a saved duplicate game: refused with a French message, or read; a game read is
// written back and read again to the very same record, and its totals never leave it.
#include "tests/fuzz/FuzzSupport.h"

#include "duplicate/GameRecord.h"
#include "duplicate/GameRecordJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    GameRecord record;
    try {
        record = GameRecordJson::read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const GameRecordJson::Error &error) {
        Fuzz::check(std::string(error.what()).rfind("La partie enregistrée ", 0) == 0, "a refusal without its opening",
                    QString::fromUtf8(error.what()));
        return 0;
    }
    (void)record.percent();
    (void)record.topsFound();
    for (const TurnRecord &turn : record.turns)
        (void)turn.rackText();
    const GameRecord again = GameRecordJson::read(GameRecordJson::write(record));
    Fuzz::check(again == record, "a saved game that does not read back the same", QString::fromUtf8(GameRecordJson::write(record)));
    return 0;
}
