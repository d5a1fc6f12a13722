#include "dictionary/WordCounts.h"

#include "dictionary/WordStore.h"

#include <numeric>

int WordCounts::total() const
{
    return std::accumulate(byLength.begin(), byLength.end(), 0);
}

WordCounts WordCounts::of(const StoreConfig &store)
{
    WordStore reader(store);
    reader.open();
    WordCounts counts;
    for (int length = 2; length <= 9; ++length) {
        WordStore::Answer answer = reader.query(QStringLiteral("Select mots FROM tab%1 WHERE mots like '%'").arg(length));
        QString word;
        while (answer.next(word))
            ++counts.byLength[length];
    }
    return counts;
}
