#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TextLines;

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
    // The places of the lines in sorted order, equal lines in their order.
    std::vector<qsizetype> stableOrder(const QStringList &lines) const;
    std::vector<qsizetype> stableOrder(const TextLines &lines) const;

    // The characters of lines that may sort by their codes: capitals A-Z, or those and the
    // space, "+" and "=" of the N+1 lines.
    enum class Alphabet { Capitals, SignsAndCapitals };
    // Whether this collation orders texts of the alphabet exactly as their character codes
    // do (true for French; a language with its own letter order or digraphs fails the
    // probe), so that lists of such texts sort with plain comparisons.
    bool inCodeOrder(Alphabet alphabet) const;

private:
    const QCollator &collator() const;

    QLocale m_locale;
    mutable std::optional<QCollator> m_collator;
    mutable std::optional<bool> m_inCodeOrder[2];
};
