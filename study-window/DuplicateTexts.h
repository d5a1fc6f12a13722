#pragma once

#include <QString>
#include <QStringList>

struct GameOptions;
struct GameRecord;
struct TurnRecord;
class QTableWidget;

// The texts and the score sheet table that the duplicate page and the review of a saved game
// show alike.
namespace DuplicateTexts {

QString percent(double percent);      // "87 %"
QString points(int score);            // "1 point", "12 points"
QString variant(const GameOptions &options); // "classique", "joker", "joker, 7 sur 8"
// A score sheet row: rack, top, coordinate, points, the player's points, percentage.
QStringList sheetCells(const TurnRecord &turn);
QStringList sheetHeaders();
// "Votre coup : H4 MOT — 24 points (80 %)", or none, or refused, with the reason.
QString playerLine(const TurnRecord &turn);
// "Total : 312 sur 540 (58 %), tops trouvés : 3 sur 12"
QString summary(const GameRecord &record);

// A score sheet table with its columns, and a turn added to it (its number as the row's header).
void setUpSheet(QTableWidget &sheet);
void appendSheetRow(QTableWidget &sheet, const TurnRecord &turn);

} // namespace DuplicateTexts
