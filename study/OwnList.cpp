/*
 * Turns a player's list into clean entries and these into anagram questions. read() tries the JSON
 * form first and falls back to plain text; both ways go through add(), which drops repeats and
 * keeps the order of first sight.
 */
#include "study/OwnList.h"

#include "dictionary/StoreConfig.h"
#include "dictionary/WordLengths.h"
#include "study/AnswerText.h"
#include "study/QuestionMaker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace OwnList {

namespace {

// Only A to Z pass, so a folded piece that kept its hook sign is refused here.
bool isEntry(const QString &text)
{
    if (!WordLengths::isStored(int(text.size())))
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); });
}

void add(Reading &r, const QString &entry)
{
    if (!r.entries.contains(entry))
        r.entries.append(entry);
}

// The word of one result line of orlavi-mots: "+E = WORD", "  M-ARBRE", "ARBRE-S", "   WORD";
// empty for the headers and rules of the listing.
QString wordOfLine(QString line)
{
    // What stands before the equals sign is the added letter, not the word. Without one, the hooks
    // join the word: "  M-ARBRE" gives "MARBRE".
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals >= 0)
        line = line.mid(equals + 1);
    line.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    return isEntry(line) ? line : QString();
}

} // namespace

Reading read(const QByteArray &contents)
{
    Reading r;
    const QJsonDocument json = QJsonDocument::fromJson(contents.trimmed());
    if (json.isObject() && json.object().contains(QLatin1String("lignes"))) {
        for (const QJsonValue &line : json.object().value(QLatin1String("lignes")).toArray()) {
            const QString word = wordOfLine(line.toString());
            if (!word.isEmpty())
                add(r, word);
        }
        return r;
    }
    const QStringList lines = QString::fromUtf8(contents).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList pieces = line.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts);
        QStringList words;
        for (const QString &piece : pieces) {
            const QString folded = AnswerText::fold(piece);
            if (isEntry(folded))
                words.append(folded);
        }
        // One unreadable piece refuses the whole line, so "12 rue" is reported and RUE is not
        // added.
        if (words.size() != pieces.size()) {
            r.badLines.append(QStringLiteral("ligne %1 : %2").arg(i + 1).arg(line));
            continue;
        }
        for (const QString &w : words)
            add(r, w);
    }
    return r;
}

QList<Question> questions(const StoreConfig &store, const QStringList &entries)
{
    const QuestionMaker maker(store);
    QSet<QString> asked;
    QList<Question> out;
    for (QString alphagram : entries) {
        // Sorted letters are the same for all anagrams: CHIEN and NICHE both give CEHIN, and the
        // second is skipped. The loop variable is a copy, so the caller's entries keep their
        // spelling.
        std::sort(alphagram.begin(), alphagram.end());
        if (asked.contains(alphagram))
            continue;
        // Marked before the store is asked, so an alphagram without an answer is not looked up
        // twice either.
        asked.insert(alphagram);
        const Question q = maker.anagrams(alphagram);
        if (q.hasAnswer())
            out.append(q);
    }
    return out;
}

QByteArray exportText(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines)
        out += line.toUtf8() + '\n';
    return out;
}

} // namespace OwnList
