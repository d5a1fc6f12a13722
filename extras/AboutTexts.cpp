/*
 * Builds the texts of the About window from plain values, without touching a widget. The
 * dictionary and lexicon texts are HTML, in which paths and messages are escaped so that a "<" or
 * "&" shows as itself.
 */
#include "extras/AboutTexts.h"

#include "dictionary/WordCounts.h"

#include <QLocale>

#include <algorithm>

QString AboutTexts::versionText(const QString &version)
{
    return QStringLiteral("v ") + version;
}

QString AboutTexts::yearText(int year)
{
    // 2020 gives 2023 and 2030 gives 2024.
    return QString::number(std::clamp(year, 2023, 2024));
}

namespace {

QString pathLine(const QString &path)
{
    // A break is allowed after each folder, so that a long path wraps rather than being cut.
    QString shown = path.toHtmlEscaped();
    // Must follow the escaping, which would turn the "&" of the inserted entity into visible text.
    shown.replace(QLatin1Char('/'), QStringLiteral("/&#8203;"));
    return QStringLiteral("<b>Dictionnaire :</b> ") + shown;
}

} // namespace

QString AboutTexts::dictionaryText(const QString &path, const WordCounts &counts)
{
    const QLocale french(QLocale::French, QLocale::France);
    QString rows;
    // Each pass makes one row of two lengths: 2 and 6, 3 and 7, 4 and 8, 5 and 9. byLength must
    // therefore reach index 9.
    for (int length = 2; length <= 5; ++length) {
        rows += QStringLiteral("<tr><td>%1 lettres</td><td align=\"right\">%2</td><td width=\"30\"></td>"
                               "<td>%3 lettres</td><td align=\"right\">%4</td><td width=\"12\"></td></tr>")
                    .arg(length)
                    .arg(french.toString(counts.byLength[length]))
                    .arg(length + 4)
                    .arg(french.toString(counts.byLength[length + 4]));
    }
    // arg() applies to the last literal alone, so a "%1" in the path is left as it is.
    return pathLine(path) + QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">") + rows
        + QStringLiteral("</table>en tout : %1 mots").arg(french.toString(counts.total()));
}

QString AboutTexts::dictionaryFailureText(const QString &path, const QString &message)
{
    return pathLine(path) + QStringLiteral("<br>") + message.toHtmlEscaped();
}

QString AboutTexts::lexiconText(const QString &path, int words)
{
    QString shown = path.toHtmlEscaped();
    shown.replace(QLatin1Char('/'), QStringLiteral("/&#8203;"));
    // Both values are given to one arg() call, so a "%2" in the path is not replaced by the count.
    return QStringLiteral("<br><b>Lexique de la grille :</b> %1, %2 mots de 2 à 15 lettres")
        .arg(shown, QLocale(QLocale::French, QLocale::France).toString(words));
}

QString AboutTexts::lexiconFailureText(const QString &message)
{
    return QStringLiteral("<br>") + message.toHtmlEscaped();
}
