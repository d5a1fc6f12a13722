#include "search/OrderedTable.h"

#include "dictionary/StoreTable.h"
#include "dictionary/WordStore.h"

namespace OrderedTable {

std::shared_ptr<const StoreTable> open(const StoreConfig &config, int length, WorkListOrder::Alphabet alphabet)
{
    WordStore store(config);
    store.open();
    std::shared_ptr<const StoreTable> table = store.tableRead(length);
    if (!table || !table->everyRowCapitals() || !table->capitalsInByteOrder() || !WorkListOrder().inCodeOrder(alphabet))
        return nullptr;
    return table;
}

} // namespace OrderedTable
