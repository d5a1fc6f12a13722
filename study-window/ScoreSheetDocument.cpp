/*
 * Turns a game record into an HTML table, which a QTextDocument lays out on a paged device. Each
 * function builds on the one before: savePdf opens a PDF writer and hands it to print, which
 * renders the text from html.
 */
#include "study-window/ScoreSheetDocument.h"

#include "duplicate/GameRecord.h"
#include "duplicate/GameSheet.h"

#include <QFileInfo>
#include <QLocale>
#include <QPdfWriter>
#include <QTextDocument>

namespace ScoreSheetDocument {

namespace {

// Escapes the text, so that a character such as < or & in a rack or move can't break the table's
// markup.
QString cell(const std::string &text)
{
    return QStringLiteral("<td>%1</td>").arg(QString::fromStdString(text).toHtmlEscaped());
}

QString number(int value)
{
    return QStringLiteral("<td align=\"right\">%1</td>").arg(value);
}

} // namespace

QString html(const GameRecord &record)
{
    const QLocale french(QLocale::French, QLocale::France);
    QString out = QStringLiteral("<h2>Partie duplicate</h2><p>%1</p>")
                      .arg(QString::fromStdString(GameSheet::optionsText(record)).toHtmlEscaped());
    out += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                          "<tr><th>Coup</th><th>Tirage</th><th>Top</th><th>Coord.</th><th>Points</th>"
                          "<th>Votre coup</th><th>Vos points</th></tr>");
    for (const TurnRecord &t : record.turns) {
        // A turn without a player move shows a dash in place of an empty cell.
        out += QStringLiteral("<tr>") + number(t.number) + cell(t.rackText()) + cell(t.topWord) + cell(t.topCoordinate) +
               number(t.topScore) + cell(t.playerMove.empty() ? "—" : t.playerMove) + number(t.playerScore) +
               QStringLiteral("</tr>");
    }
    out += QStringLiteral("</table>");
    // The percentage is formatted apart through the French locale, giving a decimal comma: 87.5
    // prints as 87,5.
    out += QStringLiteral("<p>Total : %1 sur %2 (%3 %), tops trouvés : %4 sur %5.</p>")
               .arg(record.playerTotal())
               .arg(record.topTotal())
               .arg(french.toString(record.percent(), 'f', 1))
               .arg(record.topsFound())
               .arg(record.turns.size());
    return out;
}

void print(const GameRecord &record, QPagedPaintDevice &device)
{
    QTextDocument document;
    // The document is given no page size of its own, so print() breaks it into pages to fit the
    // device.
    document.setHtml(html(record));
    document.print(&device);
}

bool savePdf(const GameRecord &record, const QString &path)
{
    QPdfWriter writer(path);
    writer.setTitle(QStringLiteral("Feuille de match duplicate"));
    writer.setCreator(QStringLiteral("Orlavi"));
    // Set before printing, because the layout follows the writer's page size.
    writer.setPageSize(QPageSize(QPageSize::A4));
    print(record, writer);
    return QFileInfo(path).size() > 0;
}

} // namespace ScoreSheetDocument
