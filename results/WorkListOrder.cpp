/*
 * Orders work-list lines by the collation rules of the system's language, with case and
 * punctuation counting and digits compared as plain characters. Sorting and finding an insertion
 * place share one comparison, so they agree.
 */
#include "WorkListOrder.h"

#include <QLocale>
#include <algorithm>

namespace {
QLocale collationLocale()
{
    const QLocale system = QLocale::system();
    // The C locale names no language whose alphabet could set the order, so French stands in.
    if (system.language() == QLocale::C)
        return QLocale(QLocale::French, QLocale::France);
    return system;
}
} // namespace

WorkListOrder::WorkListOrder()
    : m_collator(collationLocale())
{
    m_collator.setCaseSensitivity(Qt::CaseSensitive);
    m_collator.setNumericMode(false);
    m_collator.setIgnorePunctuation(false);
}

bool WorkListOrder::less(const QString &a, const QString &b) const
{
    const int c = m_collator.compare(a, b);
    if (c != 0)
        return c < 0;
    return false;
}

qsizetype WorkListOrder::insertionIndex(const QStringList &lines, const QString &line) const
{
    // The list must already be in this order. Equal lines stay ahead of the newcomer: B goes to
    // index 3 in A, B, B, C.
    const auto it = std::upper_bound(lines.begin(), lines.end(), line,
                                     [this](const QString &a, const QString &b) { return less(a, b); });
    return it - lines.begin();
}

void WorkListOrder::sortStable(QStringList &lines) const
{
    std::stable_sort(lines.begin(), lines.end(),
                     [this](const QString &a, const QString &b) { return less(a, b); });
}
