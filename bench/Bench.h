#pragma once

#include "dictionary/StoreConfig.h"

#include <QString>
#include <functional>
#include <vector>

// One measured case: the search from open to close, and its floor, a plain in-memory scan
// of the same table(s) with the same test. Both are run many times and their medians kept.
struct BenchCase
{
    QString name;
    std::function<void()> search;
    std::function<void()> floor; // may be empty when no floor makes sense (opening the store)
};

// The words of one table, loaded once, for the floors.
const std::vector<QByteArray> &tableWords(const StoreConfig &store, int length);
// How many words of one table meet a query's condition, scanning the loaded words in memory.
int scanInMemory(const StoreConfig &store, const QString &query);

// Cases contributed by each search; each file registers its own.
std::vector<BenchCase> anagramCases(const StoreConfig &store);
std::vector<BenchCase> structureCases(const StoreConfig &store);
std::vector<BenchCase> nPlusOneCases(const StoreConfig &store);
std::vector<BenchCase> pivotCases(const StoreConfig &store);
std::vector<BenchCase> extensionCases(const StoreConfig &store);
std::vector<BenchCase> letterDrawCases(const StoreConfig &store);
std::vector<BenchCase> wordCheckCases(const StoreConfig &store);
std::vector<BenchCase> studyCases(const StoreConfig &store); // the study program's quizzes
std::vector<BenchCase> keyDerivationCases(const StoreConfig &store); // a store's key, nettle against OpenSSL
std::vector<BenchCase> boardCases(const StoreConfig &store); // the board engine, on lexique.gaddag
std::vector<BenchCase> duplicateCases(const StoreConfig &store); // the duplicate game's turns
