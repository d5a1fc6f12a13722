/*
 * Gives out a stored table only when its rows and the work list both follow character codes, and
 * sorts rows picked from it.
 */
#include "search/OrderedTable.h"

#include "dictionary/StoreTable.h"
#include "dictionary/WordStore.h"

#include <algorithm>

namespace OrderedTable {

Table open(const StoreConfig &config, int length, WorkListOrder::Alphabet alphabet)
{
    WordStore store(config);
    store.open();
    std::shared_ptr<const StoreTable> table = store.tableRead(length);
    if (!table || !table->everyRowCapitals() || !WorkListOrder().inCodeOrder(alphabet))
        return {};
    // Asked before the return: braces evaluate left to right, so the move would already have
    // emptied `table`.
    const bool inByteOrder = table->capitalsInByteOrder();
    return {std::move(table), inByteOrder};
}

void sortByBytes(const StoreTable &table, std::span<std::uint32_t> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [&table](std::uint32_t a, std::uint32_t b) { return table.row(a) < table.row(b); });
}

} // namespace OrderedTable
