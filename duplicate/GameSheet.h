#pragma once

#include <string>

struct GameRecord;

// The master game as an arbitrator hands it out: for each turn the rack (the kept tiles before a
// +), the top's coordinate, word and score, and the running total; the racks thrown back on a
// line of their own before the turn's. Plain text, one line each, columns aligned.
namespace GameSheet {

std::string masterText(const GameRecord &record);
// "graine 12, partie joker, 7 sur 8": what makes the game the one it is.
std::string optionsText(const GameRecord &record);

} // namespace GameSheet
