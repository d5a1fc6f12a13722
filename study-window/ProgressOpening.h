#pragma once

#include <QString>
#include <memory>

class ProgressDatabase;
class QWidget;
class QDateTime;

// Opens the player's progress file. When it is refused (a newer version, a damaged file), the
// player is told why and chooses: save the old file aside (renamed with the date) and start
// afresh, or go on without saving this session. Never null.
std::unique_ptr<ProgressDatabase> openProgress(const QString &path, const QDateTime &now, QWidget *parent);
