/*
 * Works out counts, chances and draws from one table of tiles per letter, indexed from A to Z. The
 * bag itself is never changed: a draw rebuilds what is left from the letters already drawn.
 */
#include "study/TileBag.h"

#include <QRandomGenerator>
#include <array>

namespace TileBag {

namespace {
constexpr const std::array<int, 26> &Counts = FrenchTiles::LetterCounts;

int indexOf(QChar letter)
{
    const char16_t u = letter.unicode();
    // Lower case, accented letters and jokers have no index, so they count as absent from the bag.
    return u >= 'A' && u <= 'Z' ? int(u - 'A') : -1;
}
} // namespace

int count(QChar letter)
{
    const int i = indexOf(letter);
    return i < 0 ? 0 : Counts[std::size_t(i)];
}

bool isVowel(QChar letter)
{
    return QStringLiteral("AEIOUY").contains(letter);
}

std::uint64_t binomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    std::uint64_t result = 1;
    // Multiplying before dividing keeps whole numbers: for C(5, 2), 1 * 4 / 1 = 4, then 4 * 5 / 2
    // = 10.
    for (int i = 1; i <= k; ++i)
        result = result * std::uint64_t(n - k + i) / std::uint64_t(i); // exact at every step
    return result;
}

std::uint64_t ways(const QString &letters)
{
    std::array<int, 26> wanted{};
    for (QChar c : letters) {
        const int i = indexOf(c);
        if (i < 0)
            return 0;
        ++wanted[std::size_t(i)];
    }
    std::uint64_t product = 1;
    // A letter not wanted contributes 1; one wanted more often than the bag holds contributes 0
    // and cancels the product.
    for (std::size_t i = 0; i < wanted.size(); ++i)
        product *= binomial(Counts[i], wanted[i]);
    return product;
}

double probability(const QString &letters)
{
    const std::uint64_t all = binomial(LetterTiles, int(letters.size()));
    return all == 0 ? 0.0 : double(ways(letters)) / double(all);
}

QChar drawTile(bool vowel, const QString &alreadyDrawn, QRandomGenerator &random)
{
    std::array<int, 26> left = Counts;
    for (QChar c : alreadyDrawn) {
        const int i = indexOf(c);
        if (i >= 0 && left[std::size_t(i)] > 0)
            --left[std::size_t(i)];
    }
    int total = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (isVowel(QChar(char16_t('A' + i))) == vowel)
            total += left[i];
    }
    if (total == 0)
        return QChar();
    // Each letter takes as many consecutive picks as it has tiles left: with two A and three E
    // first, 0 and 1 give A, 2 to 4 give E.
    int pick = int(random.bounded(quint32(total)));
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (isVowel(QChar(char16_t('A' + i))) != vowel)
            continue;
        if (pick < left[i])
            return QChar(char16_t('A' + i));
        pick -= left[i];
    }
    return QChar();
}

} // namespace TileBag
