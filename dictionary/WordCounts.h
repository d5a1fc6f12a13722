#pragma once

#include "dictionary/WordLengths.h"

struct StoreConfig;

// How many words a dictionary holds in each of its tables, read as the searches read them.
struct WordCounts
{
    PerLength<int> byLength; // the words of tab2 ... tab9

    int total() const;

    // Opens the store, counts every table and closes it; throws StoreError when the store
    // cannot be opened or read.
    static WordCounts of(const StoreConfig &store);
};
