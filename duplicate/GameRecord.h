#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The options of a duplicate game: with the same options, the same game.
struct GameOptions
{
    static constexpr int DefaultSecondsPerTurn = 180;

    std::uint64_t seed = 1;
    bool jokerGame = false;    // every rack holds a joker of its own
    bool sevenOfEight = false; // the top is a scrabble through a letter of the board when there is one
    int secondsPerTurn = DefaultSecondsPerTurn; // 0: no limit

    friend bool operator==(const GameOptions &, const GameOptions &) = default;
};

// One turn as the score sheet keeps it.
struct TurnRecord
{
    int number = 0;
    std::string kept;  // tiles left from the previous top
    std::string drawn; // tiles drawn this turn
    std::vector<std::string> thrownBack; // racks put back whole before this one
    std::string topCoordinate; // "H4" or "4H"
    std::string topWord;       // the whole main word, joker letters small
    int topScore = 0;
    std::string playerMove; // as the player gave it; empty when none
    int playerScore = 0;
    std::string playerReason; // why the move scored 0 (French); empty when it was legal
    std::int64_t timeUsedMs = 0;

    // "EI+ANRST": the kept tiles before a +, when there are any.
    std::string rackText() const;
    // The player's score as a percentage of the top.
    double percent() const;
    bool topFound() const { return topScore > 0 && playerScore == topScore; }

    friend bool operator==(const TurnRecord &, const TurnRecord &) = default;
};

struct GameRecord
{
    GameOptions options;
    std::vector<TurnRecord> turns;
    bool finished = false;
    std::string endReason; // French, once finished

    int playerTotal() const;
    int topTotal() const;
    double percent() const;
    int topsFound() const;

    friend bool operator==(const GameRecord &, const GameRecord &) = default;
};
