#pragma once

#include <QByteArray>
#include <QString>

class QTextStream;
struct QueryAnswer;

// The two forms of an answer on the terminal.
namespace AnswerWriters {

// Plain text: the result lines and the count text on `out`; the message, or the error, on
// `err`, each of its lines after `errorPrefix` (empty for a single call, "ligne N : " in a batch).
void writePlain(const QueryAnswer &answer, QTextStream &out, QTextStream &err, const QString &errorPrefix = QString());

// One compact JSON object without a newline: {"saisie", "lignes", "compte", "message", "mots",
// "nombre"}, and "valable" for a word check; in a batch, or after an error, also {"statut": the
// exit status of the line, "erreur": the error text or null}.
QByteArray json(const QueryAnswer &answer, bool batch);

} // namespace AnswerWriters
