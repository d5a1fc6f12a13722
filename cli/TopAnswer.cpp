/*
 * Formats the first `shown` moves of the list, as aligned text lines or as a JSON object. Both
 * forms ask each move for its words against `before`, so the caller must pass the board these
 * moves are played on. `shown` must not exceed the size of `moves`, as the loops index it without
 * a check.
 */
#include "cli/TopAnswer.h"

#include "board/Board.h"

#include <QJsonArray>

namespace {

// Two cross words A and B give "(A, B)"; none gives an empty text, which lines() tests to leave
// the column out.
QString crossText(const Move &move, const Board &before)
{
    QStringList words;
    for (const std::string &w : move.crossWords(before))
        words << QString::fromStdString(w);
    return words.isEmpty() ? QString() : QStringLiteral("(%1)").arg(words.join(QStringLiteral(", ")));
}

} // namespace

QStringList TopAnswer::lines(const Board &before) const
{
    // A first pass measures the columns, since the padding of one line depends on the widest entry
    // among all the lines shown.
    int scoreWidth = 0, coordinateWidth = 0, wordWidth = 0;
    for (int i = 0; i < shown; ++i) {
        const Move &m = moves[std::size_t(i)];
        scoreWidth = std::max(scoreWidth, int(QString::number(m.score).size()));
        coordinateWidth = std::max(coordinateWidth, int(m.coordinate().size()));
        wordWidth = std::max(wordWidth, int(m.length));
    }
    QStringList out;
    for (int i = 0; i < shown; ++i) {
        const Move &m = moves[std::size_t(i)];
        // A positive width pads on the left, a negative one on the right: with scores 102 and 8
        // the width is 3, so the 8 gets two spaces before it, while coordinates and words are
        // aligned on their first character.
        QString line = QStringLiteral("%1  %2  %3")
                           .arg(m.score, scoreWidth)
                           .arg(QString::fromStdString(m.coordinate()), -coordinateWidth)
                           .arg(QString::fromStdString(m.word(&before)), -wordWidth);
        const QString cross = crossText(m, before);
        if (!cross.isEmpty())
            line += QStringLiteral("  ") + cross;
        // Without cross words, the padding of the word column would otherwise end the line.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        out << line;
    }
    return out;
}

QJsonObject TopAnswer::json(const Board &before) const
{
    QJsonArray list;
    QStringList words; // the words of the moves shown, each once, as every command's "mots"
    for (int i = 0; i < shown; ++i) {
        const Move &m = moves[std::size_t(i)];
        // The same word can be played by several moves: "coups" keeps each move, "mots" the word
        // once.
        if (const QString word = QString::fromStdString(m.word(&before)); !words.contains(word))
            words << word;
        QJsonArray cross;
        for (const std::string &w : m.crossWords(before))
            cross.append(QString::fromStdString(w));
        list.append(QJsonObject{{QStringLiteral("score"), m.score},
                                {QStringLiteral("coordonnee"), QString::fromStdString(m.coordinate())},
                                {QStringLiteral("mot"), QString::fromStdString(m.word(&before))},
                                {QStringLiteral("mots_croises"), cross},
                                {QStringLiteral("tuiles"), m.tilesLaid()},
                                {QStringLiteral("scrabble"), m.isScrabble()}});
    }
    // "total" counts all the moves held and "nombre" those listed: 40 moves with 5 shown give 40
    // and 5. "mots" can hold fewer than "nombre", as repeated words are merged. An empty position
    // becomes a JSON null, not an empty text.
    return QJsonObject{{QStringLiteral("tirage"), rack},
                       {QStringLiteral("grille"), position.isEmpty() ? QJsonValue() : QJsonValue(position)},
                       {QStringLiteral("coups"), list},
                       {QStringLiteral("total"), int(moves.size())},
                       {QStringLiteral("mots"), QJsonArray::fromStringList(words)},
                       {QStringLiteral("nombre"), shown},
                       {QStringLiteral("avertissements"), QJsonArray::fromStringList(warnings)}};
}
