/*
 * Saves a duplicate game to the progress database and reopens it. Saving stores the whole record
 * as JSON beside a summary computed from it; reopening reads the JSON alone.
 */
#include "duplicate/GameArchive.h"

#include "duplicate/GameRecord.h"
#include "duplicate/GameRecordJson.h"
#include "study/ProgressDatabase.h"

namespace GameArchive {

qint64 save(ProgressDatabase &database, const GameRecord &record, const QDateTime &playedAt)
{
    ProgressDatabase::SavedGame summary;
    summary.playedAt = playedAt;
    summary.seed = QString::number(record.options.seed);
    summary.turns = int(record.turns.size());
    summary.playerTotal = record.playerTotal();
    summary.topTotal = record.topTotal();
    return database.putGame(summary, GameRecordJson::write(record));
}

GameRecord open(const ProgressDatabase &database, qint64 id)
{
    const QByteArray json = database.gameRecord(id);
    // Empty data means that there is no such game; read() would report it as unreadable instead.
    if (json.isEmpty())
        throw GameRecordJson::Error("Cette partie n'est plus dans le fichier de progression.");
    return GameRecordJson::read(json);
}

} // namespace GameArchive
