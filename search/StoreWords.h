#pragma once

#include <QStringList>

class ResultPane;
struct StoreConfig;

// The reading most searches share: open the store, run the queries one after the other (each
// answer read to its end and closed before the next), put every word they yield into the work
// list, close the store. A failure of the store is a StoreError.
void addWordsToWorkList(const StoreConfig &store, const QStringList &queries, ResultPane &pane);
