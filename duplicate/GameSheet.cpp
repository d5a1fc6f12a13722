/*
 * Lays out a game as plain text. masterText() opens with optionsText(), then walks the turns once,
 * formatting the rows with line() and adding up the tops as it goes.
 */
#include "duplicate/GameSheet.h"

#include "duplicate/GameRecord.h"

#include <cstdio>

namespace GameSheet {

namespace {

// A row holds at most 159 characters; snprintf() cuts a longer one and still ends it with a NUL.
std::string line(const char *format, auto... values)
{
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

} // namespace

std::string optionsText(const GameRecord &record)
{
    std::string text = "graine " + std::to_string(record.options.seed);
    if (record.options.jokerGame)
        text += ", partie joker";
    if (record.options.sevenOfEight)
        text += ", 7 sur 8";
    return text;
}

std::string masterText(const GameRecord &record)
{
    std::string out = "Partie duplicate, " + optionsText(record) + "\n\n";
    out += line("%4s  %-10s %-7s %-15s %6s %6s\n", "Coup", "Tirage", "Coord.", "Mot", "Points", "Total");
    int total = 0;
    for (const TurnRecord &t : record.turns) {
        for (const std::string &back : t.thrownBack)
            out += line("%4d  %-10s (rejeté)\n", t.number, back.c_str());
        // Added before the row is written, so that its last column includes this turn: tops of 20
        // and 35 show 20, then 55.
        total += t.topScore;
        out += line("%4d  %-10s %-7s %-15s %6d %6d\n", t.number, t.rackText().c_str(), t.topCoordinate.c_str(),
                    t.topWord.c_str(), t.topScore, total);
    }
    out += "\nTotal : " + std::to_string(total) + " points en " + std::to_string(record.turns.size()) + " coups.\n";
    if (record.finished)
        out += record.endReason + "\n";
    return out;
}

} // namespace GameSheet
