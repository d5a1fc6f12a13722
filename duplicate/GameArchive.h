#pragma once

#include <QDateTime>
#include <QtGlobal>

class ProgressDatabase;
struct GameRecord;

// Duplicate games kept in the study program's progress file.
namespace GameArchive {

// Keeps the game with the time it was played; returns its id. Throws ProgressError.
qint64 save(ProgressDatabase &database, const GameRecord &record, const QDateTime &playedAt);
// The game of that id as it was saved. Throws GameRecordJson::Error when there is none or it
// cannot be read, ProgressError when the file fails.
GameRecord open(const ProgressDatabase &database, qint64 id);

} // namespace GameArchive
