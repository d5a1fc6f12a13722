#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// The board lexicon: every word of 2 to 15 letters as a GADDAG (Gordon 1994), a minimal
// automaton that holds, for each word and each split point, the letters before the split
// reversed, a separator, then the letters after it; the whole word reversed needs no separator.
// From any square of a line the generator can thus walk left then right through the letters.
//
// The file (lexique.gaddag), every number little-endian:
//   0   magic "ORLAVIGD"
//   8   u32 format version (LexiconFormat::Version)
//   12  u32 header size in bytes (LexiconFormat::HeaderBytes)
//   16  u32[16] words per length (indices 0 to 15; 0 and 1 are zero)
//   80  u32 number of u32 words that follow
//   84  u32 index of the root node
//   88  u64 checksum of the words that follow (LexiconFormat::checksum)
//   96  the nodes, one after the other, each a u32 mask of its symbols (bits 0-25 the letters
//       A-Z, bit 26 the separator; bits 27-31 their number) followed by one u32 per symbol, in
//       that order: bit 0 the path
//       ending with that symbol is a whole entry, bits 1-31 the index of the node it leads to
//       (0: none). The edge of a symbol is found by counting the mask's bits below it.
// Word 0 is a placeholder, so that 0 can mean "no node"; the last 32 words are zero.
//
// What keeps a walk inside the file, whatever its bytes: every target is followed only when it
// lies in the node area (before the padding; inNodes()), and from any word of that area a walk
// reads at most 31 words further (a mask's count, or its bits below a symbol), which the
// padding holds. A target that is not a node's start reads other words as a node, harmlessly;
// a cycle cannot make a walk loop, as each step of a walk covers one more square of a line.
namespace LexiconFormat {
inline constexpr char Magic[8] = {'O', 'R', 'L', 'A', 'V', 'I', 'G', 'D'};
inline constexpr std::uint32_t Version = 3;
inline constexpr std::uint32_t HeaderBytes = 96;
inline constexpr int MaxLength = 15;
inline constexpr int MinLength = 2;
inline constexpr std::uint32_t Separator = 26;
inline constexpr std::uint32_t PaddingWords = 32;
inline constexpr std::uint32_t SymbolBits = (1u << 27) - 1; // of a node's first word; its edge count above
std::uint64_t checksum(const std::uint32_t *edges, std::size_t count);
} // namespace LexiconFormat

// A lexicon file that cannot be used: missing, unreadable, damaged, truncated, foreign or of
// another version. The message is French, fit to be shown to the player, and names the file.
class LexiconError : public std::runtime_error
{
public:
    explicit LexiconError(const std::string &message) : std::runtime_error(message) {}
};

namespace LexiconFormat {
// The bits set in a node's mask, without a library call (the baseline x86-64 has no popcnt).
constexpr int bitCount(std::uint32_t v)
{
    v = v - ((v >> 1) & 0x55555555u);
    v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
    return int((((v + (v >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}
// The bits set in each 13-bit number: two lookups count a node's 26 letter bits.
inline constexpr auto BitCounts = [] {
    std::array<std::uint8_t, 1u << 13> counts{};
    for (std::uint32_t v = 1; v < counts.size(); ++v)
        counts[v] = std::uint8_t(counts[v >> 1] + (v & 1u));
    return counts;
}();
// The symbols of `mask` below `symbol` (0-26): the place of the symbol's edge among the node's.
inline int bitsBelow(std::uint32_t mask, int symbol)
{
    const std::uint32_t below = mask & ((1u << symbol) - 1u) & ((1u << 26) - 1u);
    return BitCounts[below & 0x1FFFu] + BitCounts[below >> 13];
}
} // namespace LexiconFormat

class Lexicon
{
public:
    using Edge = std::uint32_t;
    static constexpr bool accepts(Edge e) { return (e & 1u) != 0; }
    static constexpr std::uint32_t target(Edge e) { return e >> 1; }

    // The nodes as two plain numbers, that a walk keeps in registers whatever it writes.
    struct Nodes
    {
        const std::uint32_t *words;
        std::uint32_t end; // the first padding word

        // A node index that may be read: inside the node area, not the placeholder 0. Every
        // target is checked with it before its node is read.
        bool inNodes(std::uint32_t node) const { return node - 1u < end - 1u; }
        // The first word of `node`: its symbols, and their number in bits 27-31; 0 for no node.
        std::uint32_t header(std::uint32_t node) const { return words[node]; }
        // The edges of `node`, one per bit of its symbols, in the order of the bits.
        const Edge *edges(std::uint32_t node) const { return words + node + 1; }
        // The edge of `node` with this symbol (0-25 a letter, 26 the separator), or null.
        const Edge *find(std::uint32_t node, int symbol) const
        {
            const std::uint32_t mask = words[node];
            if (!((mask >> symbol) & 1u))
                return nullptr;
            return words + node + 1 + LexiconFormat::bitsBelow(mask, symbol);
        }
        // The separator's edge of `node`, or null: the last of its edges, as the separator is the
        // highest symbol.
        const Edge *separator(std::uint32_t node) const
        {
            const std::uint32_t mask = words[node];
            return (mask >> LexiconFormat::Separator) & 1u ? words + node + (mask >> 27) : nullptr;
        }
    };
    Nodes nodes() const { return {m_words, m_nodeEnd}; }
    bool inNodes(std::uint32_t node) const { return nodes().inNodes(node); }

    Lexicon(); // an empty lexicon: no word
    // Opens and checks a lexicon file (mapped into memory); throws LexiconError.
    static Lexicon open(const std::string &path);
    // The same checks on bytes held in memory (tests, fuzzing); `name` stands for the file in messages.
    static Lexicon fromBytes(std::string bytes, const std::string &name = "lexique");

    bool contains(std::string_view capitals) const; // a word in capitals A-Z
    int wordCount(int length) const;                 // 2 to 15
    int wordCount() const;

    // The GADDAG itself, for the move generator.
    std::uint32_t root() const { return m_root; }
    // The symbols that leave `node` (bit 26: the separator); 0 for no node.
    std::uint32_t symbols(std::uint32_t node) const { return m_words[node] & LexiconFormat::SymbolBits; }
    // The edge of `node` with this symbol (0-25 a letter, 26 the separator), or null.
    const Edge *find(std::uint32_t node, int symbol) const { return nodes().find(node, symbol); }
    // The edges of `node`, one per bit of its symbols, in the order of the bits.
    const Edge *edges(std::uint32_t node) const { return nodes().edges(node); }
    // The separator's edge of `node`, or null: the last of its edges, as the separator is the
    // highest symbol.
    const Edge *separator(std::uint32_t node) const { return nodes().separator(node); }
    // The edge of a symbol known to leave `node`.
    const Edge *edge(std::uint32_t node, int symbol) const
    {
        return m_words + node + 1 + LexiconFormat::bitsBelow(m_words[node], symbol);
    }

private:
    struct Storage;
    std::shared_ptr<const Storage> m_storage;
    const std::uint32_t *m_words = nullptr;
    std::uint32_t m_root = 0;
    std::uint32_t m_nodeEnd = 1; // the first padding word
    std::array<int, 16> m_counts{};

    static Lexicon checked(std::shared_ptr<const Storage> storage, const std::string &name);
};
