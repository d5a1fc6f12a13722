#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

// The order of the work list `hidelist`: alphabetical by the user's language collation
// (French when the locale is C or POSIX, so that an unset LANG changes nothing), letter case
// only separating lines that are otherwise equal; spaces and signs before digits and letters.
// The collator is set up, and probed, by the first comparison that needs it: a search that
// sorts nothing pays for neither. One order serves one thread.
class WorkListOrder
{
public:
    WorkListOrder();
    bool less(const QString &a, const QString &b) const;
    // Where a new line goes in sorted lines so that equal lines keep their order of arrival.
    qsizetype insertionIndex(const QStringList &lines, const QString &line) const;
    // Sorts the lines in place; equal lines keep their order.
    void sortStable(QStringList &lines) const;

private:
    const QCollator &collator() const;
    // Whether this collation orders words of capitals A-Z exactly as their character codes do
    // (true for French; a language with its own letter order or digraphs fails the probe), so
    // that lists of such words sort with plain comparisons.
    bool capitalsInCodeOrder() const;

    QLocale m_locale;
    mutable std::optional<QCollator> m_collator;
    mutable std::optional<bool> m_capitalsInCodeOrder;
};
