#pragma once

#include "search/TextLines.h"

#include <QString>
#include <QStringList>

// The result display every search writes through: the visible list `result` (lines in the
// order added), the hidden work list `hidelist` (kept in alphabetical order), the count
// label `nb_anag` and the busy label `Label8`.
class ResultPane
{
public:
    // The visible list holds at most this many lines; the full-list message quotes it.
    static constexpr int Capacity = 32736;
    // The text of the box shown when the list refused a line.
    static QString fullListMessage()
    {
        return QStringLiteral("Impossible d'afficher plus de %1 mots").arg(Capacity) + QLatin1Char('\n')
            + QStringLiteral("Veuillez affiner vos critères SVP");
    }

    virtual ~ResultPane() = default;

    virtual void clearBoth() = 0;    // empties `result` and `hidelist`
    virtual void clearVisible() = 0; // empties `result` only
    // Appends a line to `result`; false when the list is full and refuses it.
    virtual bool addLine(const QString &line) = 0;
    // Appends the lines in order until the list refuses one; gives how many it took. A pane
    // may take them all at once.
    virtual qsizetype addLines(const TextLines &lines)
    {
        qsizetype added = 0;
        for (; added < lines.size(); ++added) {
            if (!addLine(lines.at(added).toString()))
                break;
        }
        return added;
    }
    virtual void addToWorkList(const QString &line) = 0; // at its sorted place
    // Every line at its sorted place, equal lines in the order given. A pane may take them
    // all at once.
    virtual void addToWorkList(const QStringList &lines)
    {
        for (const QString &line : lines)
            addToWorkList(line);
    }
    // The same for lines kept one after the other in one text; a pane may keep them so.
    virtual void addToWorkList(const TextLines &lines) { addToWorkList(lines.toStringList()); }
    virtual QStringList workList() const = 0;            // the lines of `hidelist`, in order
    virtual void clearWorkList() = 0;                    // empties `hidelist` only
    virtual void setFontSize(int points) = 0;            // family and style unchanged
    virtual void showBusy(bool drawNow = false) = 0;
    virtual void hideBusy() = 0;
    virtual void showCount(const QString &text) = 0; // sets the text and shows it
    virtual void hideCount() = 0;                    // the text stays
    virtual void emptyCount() = 0;                   // empty text, visibility unchanged

    // What the visible list holds now (printing and the command line read it).
    virtual QStringList visibleLines() const = 0;
};
