/*
 * Derives the figures of the score sheet from the stored turns, summing them again at each call.
 */
#include "duplicate/GameRecord.h"

#include "duplicate/DrawRules.h"

std::string TurnRecord::rackText() const
{
    return DrawRules::Draw{kept, drawn, {}}.text();
}

double TurnRecord::percent() const
{
    // 20 points against a top of 80 give 25.0; a top of 0 gives 0 instead of a division by zero.
    return topScore > 0 ? 100.0 * playerScore / topScore : 0.0;
}

int GameRecord::playerTotal() const
{
    int total = 0;
    for (const TurnRecord &t : turns)
        total += t.playerScore;
    return total;
}

int GameRecord::topTotal() const
{
    int total = 0;
    for (const TurnRecord &t : turns)
        total += t.topScore;
    return total;
}

double GameRecord::percent() const
{
    // Weighted by points, not a mean of the turns: 10 of 20 and 80 of 80 give 90, not 75.
    const int tops = topTotal();
    return tops > 0 ? 100.0 * playerTotal() / tops : 0.0;
}

int GameRecord::topsFound() const
{
    int found = 0;
    for (const TurnRecord &t : turns)
        found += t.topFound() ? 1 : 0;
    return found;
}
