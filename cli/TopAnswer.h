#pragma once

#include "board/Move.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

class Board;

// The best moves of one question, as lines and as JSON.
struct TopAnswer
{
    QString rack;
    QString position; // the file read, empty for the empty board
    std::vector<Move> moves; // all of them, best first
    int shown = 0;           // how many are listed
    QStringList warnings;

    // "score  coordonnée  MOT  (mots croisés)", columns aligned over the moves listed.
    QStringList lines(const Board &before) const;
    QJsonObject json(const Board &before) const;
};
