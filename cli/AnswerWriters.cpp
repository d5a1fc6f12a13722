#include "cli/AnswerWriters.h"

#include "cli/QueryAnswer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace AnswerWriters {

namespace {

QJsonValue textOrNull(bool present, const QString &text)
{
    return present ? QJsonValue(text) : QJsonValue(QJsonValue::Null);
}

void writeLines(const QString &text, const QString &prefix, QTextStream &stream)
{
    for (const QString &line : text.split(QLatin1Char('\n')))
        stream << prefix << line << "\n";
}

} // namespace

void writePlain(const QueryAnswer &answer, QTextStream &out, QTextStream &err, const QString &errorPrefix)
{
    if (answer.ran) {
        for (const QString &line : answer.lines)
            out << line << "\n";
        if (answer.countShown)
            out << answer.count << "\n";
    }
    const QString &toError = answer.error.isEmpty() ? answer.message : answer.error;
    if (!toError.isEmpty()) {
        out.flush();
        writeLines(toError, errorPrefix, err);
        err.flush();
    }
}

QByteArray json(const QueryAnswer &answer, bool batch)
{
    const bool answered = answer.error.isEmpty();
    QJsonObject object;
    object.insert(QStringLiteral("saisie"), textOrNull(answered && answer.readsInputField, answer.cleaned));
    object.insert(QStringLiteral("lignes"),
                  answer.ran ? QJsonValue(QJsonArray::fromStringList(answer.lines)) : QJsonValue(QJsonValue::Null));
    object.insert(QStringLiteral("compte"), textOrNull(answer.countShown, answer.count));
    object.insert(QStringLiteral("message"), textOrNull(!answer.message.isEmpty(), answer.message));
    // The answer as data: its words, how many, and for a check whether the word is valid; null
    // when no answer was given (too short an input, a message, an error).
    const bool listed = answered && answer.ran && answer.message.isEmpty();
    object.insert(QStringLiteral("mots"), listed ? QJsonValue(QJsonArray::fromStringList(answer.words)) : QJsonValue(QJsonValue::Null));
    object.insert(QStringLiteral("nombre"),
                  listed && !answer.checksWord ? QJsonValue(int(answer.words.size())) : QJsonValue(QJsonValue::Null));
    if (answer.checksWord)
        object.insert(QStringLiteral("valable"), answer.isWord ? QJsonValue(*answer.isWord) : QJsonValue(QJsonValue::Null));
    if (batch || !answered) {
        object.insert(QStringLiteral("statut"), answer.status);
        object.insert(QStringLiteral("erreur"), textOrNull(!answered, answer.error));
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace AnswerWriters
