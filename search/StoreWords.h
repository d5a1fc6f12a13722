#pragma once

#include <QStringList>

class ResultPane;
struct StoreConfig;

// The reading most searches share: open the store, run the queries one after the other (each
// answer read to its end and closed before the next), put every word they yield into the work
// list, close the store. A failure of the store is a StoreError.
void addWordsToWorkList(const StoreConfig &store, const QStringList &queries, ResultPane &pane);

// A typed "[" opens a list of letters in a pattern, which must hold a letter and end at the
// next "]". When the typed text leaves such a list open in one of the queries (anagrams and
// N+1 always do, as the letters are sorted), the French sentence that refuses it; empty
// otherwise. Looked at before the store is opened.
QString typedListRefusal(const QStringList &queries);
