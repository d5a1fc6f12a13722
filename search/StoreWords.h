#pragma once

#include <QStringList>
#include <memory>

class CompiledQuery;
class TextLines;
struct StoreConfig;

// The reading every search shares: open the store, run the queries one after the other (each
// answer read to its end and closed before the next), close the store. Gives every word they
// yield, in store order, or the first `most` of them when `most` is not negative. A failure of
// the store is a StoreError.
QStringList storeWords(const StoreConfig &store, const QStringList &queries, qsizetype most = -1);
// The same words as the lines of one text, none of them a string of its own.
TextLines storeWordLines(const StoreConfig &store, const QStringList &queries, qsizetype most = -1);
// The words of one query that the search built itself (it needs no text).
QStringList storeWords(const StoreConfig &store, std::unique_ptr<CompiledQuery> query);
// The same words in the order of the work list (WorkListOrder), equal words in store order.
QStringList sortedStoreWords(const StoreConfig &store, const QStringList &queries);
QStringList sortedStoreWords(const StoreConfig &store, std::unique_ptr<CompiledQuery> query);

// A typed "[" opens a list of letters in a pattern, which must hold a letter and end at the
// next "]". When the typed text leaves such a list open in one of the queries (anagrams and
// N+1 always do, as the letters are sorted), the French sentence that refuses it; empty
// otherwise. Looked at before the store is opened.
QString typedListRefusal(const QStringList &queries);
