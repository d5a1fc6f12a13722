/*
 * Counts a store's words by listing each table through WordStore, so a failed read throws rather
 * than shortening a count.
 */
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
    // tableWords() throws StoreError on a store not yet opened.
    reader.open();
    WordCounts counts;
    for (int length : WordLengths::all())
        counts.byLength[length] = int(reader.tableWords(length).size());
    return counts;
}
