#include "search/WorkListOrder.h"

#include <QLocale>
#include <QCollatorSortKey>
#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace {
QLocale collationLocale()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return QLocale(QLocale::French, QLocale::France);
    return system;
}
} // namespace

namespace {

bool capitalsOnly(const QString &s)
{
    for (QChar c : s) {
        if (c.unicode() < 'A' || c.unicode() > 'Z')
            return false;
    }
    return true;
}

// Every word of one or two capitals, in code order, must also be in collation order.
bool collatesCapitalsInCodeOrder(const QCollator &collator)
{
    QStringList probe;
    for (char a = 'A'; a <= 'Z'; ++a) {
        probe.append(QString(QLatin1Char(a)));
        for (char b = 'A'; b <= 'Z'; ++b)
            probe.append(QString(QLatin1Char(a)) + QLatin1Char(b));
    }
    for (qsizetype i = 0; i + 1 < probe.size(); ++i) {
        if (collator.compare(probe.at(i), probe.at(i + 1)) >= 0)
            return false;
    }
    return true;
}

// The probe, once per process for each collation locale: every work list of a search sets up
// its order, and the answer never changes while the process runs. `collator` is asked for
// only when the locale was not probed yet.
bool capitalsInCodeOrderFor(const QLocale &locale, const std::function<const QCollator &()> &collator)
{
    static std::mutex mutex;
    static std::map<QString, bool> known;
    const QString name = locale.name() + QLatin1Char(' ') + locale.bcp47Name();
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = known.find(name);
    if (found != known.end())
        return found->second;
    return known.emplace(name, collatesCapitalsInCodeOrder(collator())).first->second;
}

} // namespace

namespace {

// The stable sort of lines that come as a few runs already in order (the words of one table
// each, in store order): each run is merged into the sorted lines before it, and every merge
// keeps the earlier of two equal lines first.
void mergeSortedRuns(QStringList &lines)
{
    constexpr std::size_t MostRuns = 32;
    std::vector<qsizetype> starts;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines.at(i) < lines.at(i - 1)) {
            starts.push_back(i);
            if (starts.size() > MostRuns) {
                std::stable_sort(lines.begin(), lines.end());
                return;
            }
        }
    }
    for (std::size_t r = 0; r < starts.size(); ++r) {
        const qsizetype end = r + 1 < starts.size() ? starts[r + 1] : lines.size();
        std::inplace_merge(lines.begin(), lines.begin() + starts[r], lines.begin() + end);
    }
}

} // namespace

WorkListOrder::WorkListOrder()
    : m_locale(collationLocale())
{
}

const QCollator &WorkListOrder::collator() const
{
    if (!m_collator) {
        m_collator.emplace(m_locale);
        m_collator->setCaseSensitivity(Qt::CaseSensitive);
        m_collator->setNumericMode(false);
        m_collator->setIgnorePunctuation(false);
    }
    return *m_collator;
}

bool WorkListOrder::capitalsInCodeOrder() const
{
    if (!m_capitalsInCodeOrder)
        m_capitalsInCodeOrder = capitalsInCodeOrderFor(m_locale, [this]() -> const QCollator & { return collator(); });
    return *m_capitalsInCodeOrder;
}

bool WorkListOrder::less(const QString &a, const QString &b) const
{
    if (capitalsOnly(a) && capitalsOnly(b) && capitalsInCodeOrder())
        return a < b;
    const int c = collator().compare(a, b);
    if (c != 0)
        return c < 0;
    return false;
}

qsizetype WorkListOrder::insertionIndex(const QStringList &lines, const QString &line) const
{
    const auto it = std::upper_bound(lines.begin(), lines.end(), line,
                                     [this](const QString &a, const QString &b) { return less(a, b); });
    return it - lines.begin();
}

void WorkListOrder::sortStable(QStringList &lines) const
{
    if (lines.size() < 2)
        return;
    if (std::all_of(lines.cbegin(), lines.cend(), capitalsOnly) && capitalsInCodeOrder()) {
        mergeSortedRuns(lines);
        return;
    }
    // One collation key per line, then plain key comparisons: far cheaper than collating
    // every pair again on long lists.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(lines.size()));
    for (const QString &line : lines)
        keys.push_back(collator().sortKey(line));
    std::vector<qsizetype> order(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&keys](qsizetype a, qsizetype b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    QStringList sorted;
    sorted.reserve(lines.size());
    for (qsizetype i : order)
        sorted.append(lines.at(i));
    lines = std::move(sorted);
}
