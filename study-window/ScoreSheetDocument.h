#pragma once

#include <QString>

class QPagedPaintDevice;
struct GameRecord;

// The score sheet of a duplicate game, to print or to save as a PDF: for each turn the rack, the
// top with its coordinate and score, the player's move and score; the totals below.
namespace ScoreSheetDocument {

QString html(const GameRecord &record);
// Lays the sheet out on the printer (or PDF writer) given.
void print(const GameRecord &record, QPagedPaintDevice &device);
// Writes the sheet as a PDF file; false when the file cannot be written.
bool savePdf(const GameRecord &record, const QString &path);

} // namespace ScoreSheetDocument
