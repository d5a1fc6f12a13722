/*
 * Turns game records into French text and score sheet rows, so that each view that uses them shows
 * the same wording. The functions keep no state: they read the record they are given and return
 * strings, or fill the table passed in. setUpSheet must run before appendSheetRow, because it
 * creates the columns the cells go into.
 */
#include "study-window/DuplicateTexts.h"

#include "duplicate/GameRecord.h"

#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>

namespace DuplicateTexts {

QString percent(double percent)
{
    // No decimals are kept, so 57.8 becomes "58 %".
    return QLocale(QLocale::French, QLocale::France).toString(percent, 'f', 0) + QStringLiteral(" %");
}

QString points(int score)
{
    // French uses the singular for zero as well as for one.
    return score == 1 || score == 0 ? QStringLiteral("%1 point").arg(score) : QStringLiteral("%1 points").arg(score);
}

QString variant(const GameOptions &options)
{
    QStringList parts;
    if (options.jokerGame)
        parts << QStringLiteral("joker");
    if (options.sevenOfEight)
        parts << QStringLiteral("7 sur 8");
    return parts.isEmpty() ? QStringLiteral("classique") : parts.join(QStringLiteral(", "));
}

QStringList sheetCells(const TurnRecord &t)
{
    // The order is that of sheetHeaders. setUpSheet counts on six columns and appendSheetRow on
    // numbers from column 3, so a change here touches all three.
    return {QString::fromStdString(t.rackText()), QString::fromStdString(t.topWord), QString::fromStdString(t.topCoordinate),
            QString::number(t.topScore),          QString::number(t.playerScore),    percent(t.percent())};
}

QStringList sheetHeaders()
{
    return {QStringLiteral("Tirage"), QStringLiteral("Top"), QStringLiteral("Coord."),
            QStringLiteral("Pts"),    QStringLiteral("Vous"), QStringLiteral("%")};
}

QString playerLine(const TurnRecord &t)
{
    const QString move = QString::fromStdString(t.playerMove);
    const QString reason = QString::fromStdString(t.playerReason);
    // Tested first: with no move there is nothing to quote, only the reason.
    if (t.playerMove.empty())
        return QStringLiteral("Votre coup : aucun (%1) — 0 point").arg(reason);
    // A reason beside a move means it was refused. Both texts go into one arg call, so a "%1"
    // inside the typed move is not filled in by the reason.
    if (!t.playerReason.empty())
        return QStringLiteral("Votre coup : %1 — refusé : %2 — 0 point").arg(move, reason);
    return QStringLiteral("Votre coup : %1 — %2 (%3)%4")
        .arg(move, points(t.playerScore), percent(t.percent()), t.topFound() ? QStringLiteral(" — top trouvé !") : QString());
}

QString summary(const GameRecord &r)
{
    return QStringLiteral("Total : %1 sur %2 (%3), tops trouvés : %4 sur %5")
        .arg(r.playerTotal())
        .arg(r.topTotal())
        .arg(percent(r.percent()))
        .arg(r.topsFound())
        .arg(r.turns.size());
}

void setUpSheet(QTableWidget &sheet)
{
    sheet.setColumnCount(6);
    sheet.setHorizontalHeaderLabels(sheetHeaders());
    sheet.verticalHeader()->setDefaultSectionSize(20);
    sheet.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    sheet.setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void appendSheetRow(QTableWidget &sheet, const TurnRecord &t)
{
    // The count before the insertion is the index of the new last row.
    const int row = sheet.rowCount();
    sheet.insertRow(row);
    const QStringList cells = sheetCells(t);
    for (int c = 0; c < cells.size(); ++c) {
        auto *item = new QTableWidgetItem(cells.at(c));
        if (c >= 3)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sheet.setItem(row, c, item);
    }
    sheet.setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(t.number)));
}

} // namespace DuplicateTexts
