#pragma once

#include "tools/StoreBuilder.h"

#include <QString>
#include <QStringList>
#include <array>

// The board lexicon written beside a store from the same word list: its words of 2 to 9 letters
// and its entries of 10 to 15 letters, and the words of any further lists (normalised the same
// way) that go to the lexicon alone.
namespace LexiconBuild {

struct Written
{
    QString path;
    std::array<int, 16> byLength{};
    int total = 0;
};

// Throws StoreBuilder::BuildError with a French message.
Written write(const StoreBuilder::WordList &words, const QStringList &boardOnlyLists, const QString &storePath,
              StoreBuilder::Encoding encoding);

} // namespace LexiconBuild
