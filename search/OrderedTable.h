#pragma once

#include "search/WorkListOrder.h"

#include <memory>

struct StoreConfig;
class StoreTable;

namespace OrderedTable {

// The table of words of `length` letters as the process holds it, when the rows its index
// files under one key of sorted letters stand in the order of the work list already: every row
// is capitals A-Z, the rows stand in byte order, and the work list orders texts of `alphabet`
// by their codes. A search that looks its keys up in the order of their lines then lists the
// rows as it finds them. nullptr otherwise (the search asks its query then). Opens the store
// and closes it; a failure of the store is a StoreError.
std::shared_ptr<const StoreTable> open(const StoreConfig &config, int length, WorkListOrder::Alphabet alphabet);

} // namespace OrderedTable
