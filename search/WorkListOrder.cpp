#include "search/WorkListOrder.h"

#include "search/TextLines.h"

#include <QLocale>
#include <QCollatorSortKey>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace {
QLocale collationLocale()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C) {
        static const QLocale french(QLocale::French, QLocale::France);
        return french;
    }
    return system;
}
} // namespace

namespace {

bool capitalsOnly(const QString &s)
{
    const auto *c = reinterpret_cast<const char16_t *>(s.constData());
    for (qsizetype i = 0, n = s.size(); i < n; ++i) {
        if (char16_t(c[i] - u'A') > 25)
            return false;
    }
    return true;
}

// The order of texts by their character codes, as QString's own, written out for the short
// words of a work list.
bool lessByCodes(const QString &a, const QString &b)
{
    const auto *x = reinterpret_cast<const char16_t *>(a.constData());
    const auto *y = reinterpret_cast<const char16_t *>(b.constData());
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (x[i] != y[i])
            return x[i] < y[i];
    }
    return a.size() < b.size();
}

// Capitals and the signs of the N+1 lines ("+ES = ASSIEGENT").
bool isSignOrCapital(char16_t c)
{
    return (c >= 'A' && c <= 'Z') || c == ' ' || c == '+' || c == '=';
}

bool signsAndCapitalsOnly(const QString &s)
{
    for (QChar c : s) {
        if (!isSignOrCapital(c.unicode()))
            return false;
    }
    return true;
}

// Every text of one or two characters of the alphabet, in code order, must also be in
// collation order: then no longer text of them sorts otherwise either.
bool collatesInCodeOrder(const QCollator &collator, const QString &alphabet)
{
    QStringList probe;
    for (QChar a : alphabet) {
        probe.append(QString(a));
        for (QChar b : alphabet)
            probe.append(QString(a) + b);
    }
    std::sort(probe.begin(), probe.end());
    for (qsizetype i = 0; i + 1 < probe.size(); ++i) {
        if (collator.compare(probe.at(i), probe.at(i + 1)) >= 0)
            return false;
    }
    return true;
}

QString alphabetOf(WorkListOrder::Alphabet alphabet)
{
    QString letters;
    if (alphabet == WorkListOrder::Alphabet::SignsAndCapitals)
        letters = QStringLiteral(" +=");
    for (char a = 'A'; a <= 'Z'; ++a)
        letters.append(QLatin1Char(a));
    return letters;
}

// The probe, once per process for each collation locale and alphabet: every work list of a
// search sets up its order, and the answer never changes while the process runs. `collator`
// is asked for only when the locale was not probed yet.
bool inCodeOrderFor(const QLocale &locale, WorkListOrder::Alphabet alphabet, const std::function<const QCollator &()> &collator)
{
    struct Known
    {
        QLocale locale;
        WorkListOrder::Alphabet alphabet;
        bool inCodeOrder;
    };
    static std::mutex mutex;
    static std::vector<Known> known;
    std::lock_guard<std::mutex> lock(mutex);
    for (const Known &k : known) {
        if (k.alphabet == alphabet && k.locale == locale)
            return k.inCodeOrder;
    }
    known.push_back({locale, alphabet, collatesInCodeOrder(collator(), alphabetOf(alphabet))});
    return known.back().inCodeOrder;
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
    const QString *line = lines.constData();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lessByCodes(line[i], line[i - 1])) {
            starts.push_back(i);
            if (starts.size() > MostRuns) {
                std::stable_sort(lines.begin(), lines.end(), lessByCodes);
                return;
            }
        }
    }
    for (std::size_t r = 0; r < starts.size(); ++r) {
        const qsizetype end = r + 1 < starts.size() ? starts[r + 1] : lines.size();
        std::inplace_merge(lines.begin(), lines.begin() + starts[r], lines.begin() + end, lessByCodes);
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

bool WorkListOrder::inCodeOrder(Alphabet alphabet) const
{
    std::optional<bool> &known = m_inCodeOrder[alphabet == Alphabet::Capitals ? 0 : 1];
    if (!known)
        known = inCodeOrderFor(m_locale, alphabet, [this]() -> const QCollator & { return collator(); });
    return *known;
}

bool WorkListOrder::less(const QString &a, const QString &b) const
{
    if (capitalsOnly(a) && capitalsOnly(b) && inCodeOrder(Alphabet::Capitals))
        return a < b;
    if (signsAndCapitalsOnly(a) && signsAndCapitalsOnly(b) && inCodeOrder(Alphabet::SignsAndCapitals))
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

std::vector<qsizetype> WorkListOrder::stableOrder(const QStringList &lines) const
{
    std::vector<qsizetype> order(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        order[size_t(i)] = i;
    if (lines.size() < 2)
        return order;
    if (std::all_of(lines.cbegin(), lines.cend(), signsAndCapitalsOnly) && inCodeOrder(Alphabet::SignsAndCapitals)) {
        std::stable_sort(order.begin(), order.end(), [&lines](qsizetype a, qsizetype b) { return lines.at(a) < lines.at(b); });
        return order;
    }
    // One collation key per line, then plain key comparisons: far cheaper than collating
    // every pair again on long lists.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(lines.size()));
    for (const QString &line : lines)
        keys.push_back(collator().sortKey(line));
    std::stable_sort(order.begin(), order.end(),
                     [&keys](qsizetype a, qsizetype b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    return order;
}

namespace {
// The key of a word of at most ten capitals A-Z: six bits a letter from the first, A as 1, so
// that keys compare as the words do by their codes (a word before its longer continuations).
// -1 for any other line.
constexpr int LongestKeyed = 10;
std::int64_t capitalsKey(QStringView line)
{
    if (line.size() > LongestKeyed)
        return -1;
    std::int64_t key = 0;
    for (const QChar c : line) {
        const char16_t letter = char16_t(c.unicode() - u'A');
        if (letter > 25)
            return -1;
        key = (key << 6) | (letter + 1);
    }
    return key << (6 * (LongestKeyed - line.size()));
}
} // namespace

std::vector<qsizetype> WorkListOrder::stableOrder(const TextLines &lines) const
{
    std::vector<std::int64_t> keys(std::size_t(lines.size()));
    bool keyed = true;
    for (qsizetype i = 0; i < lines.size() && keyed; ++i) {
        keys[std::size_t(i)] = capitalsKey(lines.at(i));
        keyed = keys[std::size_t(i)] >= 0;
    }
    if (!keyed || lines.size() < 2 || !inCodeOrder(Alphabet::Capitals))
        return stableOrder(lines.toStringList());
    // Short words of capitals in code order: the runs already in order (the words of one table
    // each, in store order) merged one after the other, the earlier of two equal words first.
    const auto less = [&keys](qsizetype a, qsizetype b) { return keys[std::size_t(a)] < keys[std::size_t(b)]; };
    std::vector<qsizetype> order(std::size_t(lines.size()));
    std::vector<std::size_t> starts;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        order[std::size_t(i)] = i;
        if (i > 0 && less(i, i - 1))
            starts.push_back(std::size_t(i));
    }
    if (starts.size() > 32) {
        std::stable_sort(order.begin(), order.end(), less);
        return order;
    }
    for (std::size_t r = 0; r < starts.size(); ++r) {
        const std::size_t end = r + 1 < starts.size() ? starts[r + 1] : order.size();
        std::inplace_merge(order.begin(), order.begin() + std::ptrdiff_t(starts[r]), order.begin() + std::ptrdiff_t(end), less);
    }
    return order;
}

void WorkListOrder::sortStable(QStringList &lines) const
{
    if (lines.size() < 2)
        return;
    if (std::all_of(lines.cbegin(), lines.cend(), capitalsOnly) && inCodeOrder(Alphabet::Capitals)) {
        mergeSortedRuns(lines);
        return;
    }
    const std::vector<qsizetype> order = stableOrder(lines);
    QStringList sorted;
    sorted.reserve(lines.size());
    for (qsizetype i : order)
        sorted.append(lines.at(i));
    lines = std::move(sorted);
}
