#pragma once

#include "search/WorkListOrder.h"

#include <cstdint>
#include <memory>
#include <span>

struct StoreConfig;
class StoreTable;

// A table whose rows, filed by the index under one key of sorted letters, take the order of
// the work list once in byte order: every row is capitals A-Z, and the work list orders texts
// of the alphabet by their codes. A search that looks its keys up in the order of their lines
// then lists each key's rows as it finds them (sorted first when the table's rows are not in
// byte order, as in a dictionary built from an unsorted list).
namespace OrderedTable {

struct Table
{
    std::shared_ptr<const StoreTable> rows; // nullptr when the search is to ask its query
    bool inByteOrder = false;               // every key's rows stand in byte order already
};

// The table of words of `length` letters as the process holds it, when it is such a table for
// the work list's order of `alphabet`. Opens the store and closes it; a failure of the store
// is a StoreError.
Table open(const StoreConfig &config, int length, WorkListOrder::Alphabet alphabet);

// Puts rows of the table in the order of their bytes, equal rows in the order given.
void sortByBytes(const StoreTable &table, std::span<std::uint32_t> rows);

} // namespace OrderedTable
