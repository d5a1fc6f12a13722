#include "cli/AnswerWriters.h"

#include "cli/QueryAnswer.h"

#include <QTextStream>
#include <cstring>

namespace AnswerWriters {

namespace {

// A literal of known length, appended without measuring or converting it.
template<std::size_t N>
void put(QByteArray &out, const char (&literal)[N])
{
    const qsizetype from = out.size();
    out.resize(from + qsizetype(N - 1));
    std::memcpy(out.data() + from, literal, N - 1);
}

char hexDigit(unsigned value)
{
    return char(value < 10 ? '0' + value : 'a' + value - 10);
}

void writeEscapedUnit(QByteArray &out, char16_t unit)
{
    const char escaped[] = {'\\', 'u', hexDigit(unit >> 12), hexDigit((unit >> 8) & 0xf), hexDigit((unit >> 4) & 0xf),
                            hexDigit(unit & 0xf)};
    out.append(escaped, sizeof escaped);
}

// A JSON string: quotes, backslashes and control characters escaped, the rest in UTF-8; a
// lone surrogate, which has no UTF-8 form, as its \u escape.
void writeString(QByteArray &out, const QString &text)
{
    out += '"';
    const char16_t *at = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *const end = at + text.size();
    while (at != end) {
        // A run of printable ASCII, the usual text, is copied in one step.
        const char16_t *plain = at;
        while (plain != end && *plain >= 0x20 && *plain < 0x80 && *plain != '"' && *plain != '\\')
            ++plain;
        if (plain != at) {
            const qsizetype from = out.size();
            out.resize(from + (plain - at));
            char *to = out.data() + from;
            while (at != plain)
                *to++ = char(*at++);
            continue;
        }
        const char16_t u = *at++;
        if (u < 0x80) {
            if (u >= 0x20 && u != '"' && u != '\\') {
                out += char(u);
                continue;
            }
            out += '\\';
            switch (u) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '\b': out += 'b'; break;
            case '\f': out += 'f'; break;
            case '\n': out += 'n'; break;
            case '\r': out += 'r'; break;
            case '\t': out += 't'; break;
            default:
                out += "u00";
                out += hexDigit(u >> 4);
                out += hexDigit(u & 0xf);
            }
        } else if (u < 0x800) {
            out += char(0xc0 | (u >> 6));
            out += char(0x80 | (u & 0x3f));
        } else if (!QChar::isSurrogate(u)) {
            out += char(0xe0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3f));
            out += char(0x80 | (u & 0x3f));
        } else if (QChar::isHighSurrogate(u) && at != end && QChar::isLowSurrogate(*at)) {
            const char32_t c = QChar::surrogateToUcs4(u, *at++);
            out += char(0xf0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3f));
            out += char(0x80 | ((c >> 6) & 0x3f));
            out += char(0x80 | (c & 0x3f));
        } else {
            writeEscapedUnit(out, u);
        }
    }
    out += '"';
}

void writeTextOrNull(QByteArray &out, bool present, const QString &text)
{
    if (present)
        writeString(out, text);
    else
        put(out, "null");
}

void writeArray(QByteArray &out, const QStringList &texts)
{
    out += '[';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += ',';
        writeString(out, texts.at(i));
    }
    out += ']';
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
    // The members in the order of their names, as a JSON object of Qt writes them; each line
    // of a batch is written straight into one buffer.
    const bool answered = answer.error.isEmpty();
    const bool listed = answered && answer.ran && answer.message.isEmpty();
    QByteArray out;
    out.reserve(256);
    put(out, "{\"compte\":");
    writeTextOrNull(out, answer.countShown, answer.count);
    if (batch || !answered) {
        put(out, ",\"erreur\":");
        writeTextOrNull(out, !answered, answer.error);
    }
    put(out, ",\"lignes\":");
    if (answer.ran)
        writeArray(out, answer.lines);
    else
        put(out, "null");
    put(out, ",\"message\":");
    writeTextOrNull(out, !answer.message.isEmpty(), answer.message);
    // The answer as data: its words, how many, and for a check whether the word is valid; null
    // when no answer was given (too short an input, a message, an error).
    put(out, ",\"mots\":");
    if (listed)
        writeArray(out, answer.words);
    else
        put(out, "null");
    put(out, ",\"nombre\":");
    if (listed && !answer.checksWord)
        out += QByteArray::number(answer.words.size());
    else
        put(out, "null");
    put(out, ",\"saisie\":");
    writeTextOrNull(out, answered && answer.readsInputField, answer.cleaned);
    if (batch || !answered) {
        put(out, ",\"statut\":");
        out += QByteArray::number(answer.status);
    }
    if (answer.checksWord) {
        put(out, ",\"valable\":");
        out += answer.isWord ? (*answer.isWord ? "true" : "false") : "null";
    }
    out += '}';
    return out;
}

} // namespace AnswerWriters
