/*
 * Converts a game record to compact JSON and back. write() and read() handle the turns through
 * turnObject() and turnRecord(), and both sides must use the same French keys, because most keys
 * missing on reading give a default instead of an error. Reading is strict about the document, its
 * format, the seed and each turn being an object, and lenient about the other fields.
 */
#include "duplicate/GameRecordJson.h"

#include "duplicate/GameRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace GameRecordJson {

namespace {

constexpr double MaxTimeMs = 9007199254740992.0; // 2^53

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

std::string text(const QJsonValue &v)
{
    // A missing key or a value that is not a string gives an empty string, not an error.
    return v.toString().toStdString();
}

QJsonArray texts(const std::vector<std::string> &list)
{
    QJsonArray out;
    for (const std::string &s : list)
        out.append(text(s));
    return out;
}

QJsonObject turnObject(const TurnRecord &t)
{
    // The time goes out as a double, so it comes back unchanged only within the range that
    // turnRecord() accepts.
    return QJsonObject{{"tour", t.number},
                       {"garde", text(t.kept)},
                       {"tire", text(t.drawn)},
                       {"rejets", texts(t.thrownBack)},
                       {"top_coordonnee", text(t.topCoordinate)},
                       {"top_mot", text(t.topWord)},
                       {"top_points", t.topScore},
                       {"joueur_coup", text(t.playerMove)},
                       {"joueur_points", t.playerScore},
                       {"joueur_raison", text(t.playerReason)},
                       {"temps_ms", double(t.timeUsedMs)}};
}

TurnRecord turnRecord(const QJsonObject &o)
{
    TurnRecord t;
    t.number = o.value("tour").toInt();
    t.kept = text(o.value("garde"));
    t.drawn = text(o.value("tire"));
    for (const QJsonValue &v : o.value("rejets").toArray())
        t.thrownBack.push_back(text(v));
    t.topCoordinate = text(o.value("top_coordonnee"));
    t.topWord = text(o.value("top_mot"));
    t.topScore = o.value("top_points").toInt();
    t.playerMove = text(o.value("joueur_coup"));
    t.playerScore = o.value("joueur_points").toInt();
    t.playerReason = text(o.value("joueur_raison"));
    // Whole milliseconds that a JSON number holds exactly; anything else counts as none.
    const double ms = o.value("temps_ms").toDouble();
    // A negative or too large time becomes 0. The test also keeps the cast within the range of a
    // 64-bit integer, outside which its result is undefined.
    t.timeUsedMs = ms >= 0 && ms <= MaxTimeMs ? std::int64_t(ms) : 0;
    return t;
}

} // namespace

QByteArray write(const GameRecord &record)
{
    QJsonArray turns;
    for (const TurnRecord &t : record.turns)
        turns.append(turnObject(t));
    // The seed as text: a JSON number cannot hold every 64-bit value exactly.
    const QJsonObject root{{"format", FormatVersion},
                           {"graine", QString::number(record.options.seed)},
                           {"joker", record.options.jokerGame},
                           {"sept_sur_huit", record.options.sevenOfEight},
                           {"secondes_par_coup", record.options.secondsPerTurn},
                           {"finie", record.finished},
                           {"fin", text(record.endReason)},
                           {"coups", turns}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

GameRecord read(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw Error("La partie enregistrée est illisible.");
    const QJsonObject root = document.object();
    // A missing or non-numeric format reads as 0, which differs from FormatVersion and is refused
    // below.
    const int format = root.value("format").toInt(0);
    if (format != FormatVersion)
        throw Error("La partie enregistrée est d'un format inconnu (" + std::to_string(format) + ").");
    bool seedRead = false;
    GameRecord record;
    // A seed stored as a JSON number gives an empty string here, so it is refused like a missing
    // one.
    record.options.seed = root.value("graine").toString().toULongLong(&seedRead);
    if (!seedRead)
        throw Error("La partie enregistrée n'a pas de graine lisible.");
    record.options.jokerGame = root.value("joker").toBool();
    record.options.sevenOfEight = root.value("sept_sur_huit").toBool();
    // Without this key the game gets 180 seconds; a stored 0 stays 0, which means no limit.
    record.options.secondsPerTurn = root.value("secondes_par_coup").toInt(GameOptions::DefaultSecondsPerTurn);
    record.finished = root.value("finie").toBool();
    record.endReason = text(root.value("fin"));
    for (const QJsonValue &v : root.value("coups").toArray()) {
        // One bad entry fails the whole read; turnRecord() would otherwise make it a turn of zeros
        // and empty texts.
        if (!v.isObject())
            throw Error("La partie enregistrée a un coup illisible.");
        record.turns.push_back(turnRecord(v.toObject()));
    }
    return record;
}

} // namespace GameRecordJson
