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
//   80  u32 number of edges
//   84  u32 first edge of the root node
//   88  u64 checksum of the edges (LexiconFormat::checksum)
//   96  the edges, one u32 each: bits 0-4 the symbol (0-25 the letters A-Z, 26 the separator),
//       bit 5 last edge of its node, bit 6 the path ending with this edge is a whole entry,
//       bits 7-31 the first edge of the node it leads to (0: a node without edges).
// A node is the run of edges from its first to the one marked last, by increasing symbol.
// Edge 0 is a placeholder, so that 0 can mean "no node".
namespace LexiconFormat {
inline constexpr char Magic[8] = {'O', 'R', 'L', 'A', 'V', 'I', 'G', 'D'};
inline constexpr std::uint32_t Version = 1;
inline constexpr std::uint32_t HeaderBytes = 96;
inline constexpr int MaxLength = 15;
inline constexpr int MinLength = 2;
inline constexpr std::uint32_t Separator = 26;
std::uint64_t checksum(const std::uint32_t *edges, std::size_t count);
} // namespace LexiconFormat

// A lexicon file that cannot be used: missing, unreadable, damaged, truncated, foreign or of
// another version. The message is French, fit to be shown to the player, and names the file.
class LexiconError : public std::runtime_error
{
public:
    explicit LexiconError(const std::string &message) : std::runtime_error(message) {}
};

class Lexicon
{
public:
    using Edge = std::uint32_t;
    static constexpr int symbol(Edge e) { return int(e & 31u); }
    static constexpr bool isLast(Edge e) { return (e & 32u) != 0; }
    static constexpr bool accepts(Edge e) { return (e & 64u) != 0; }
    static constexpr std::uint32_t target(Edge e) { return e >> 7; }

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
    // The edge of `node` with this symbol, or null.
    const Edge *find(std::uint32_t node, int symbol) const
    {
        if (node == 0)
            return nullptr;
        for (const Edge *e = m_edges + node;; ++e) {
            const int s = Lexicon::symbol(*e);
            if (s == symbol)
                return e;
            if (s > symbol || isLast(*e))
                return nullptr;
        }
    }
    const Edge *edges() const { return m_edges; }

private:
    struct Storage;
    std::shared_ptr<const Storage> m_storage;
    const Edge *m_edges = nullptr;
    std::uint32_t m_root = 0;
    std::array<int, 16> m_counts{};

    static Lexicon checked(std::shared_ptr<const Storage> storage, const std::string &name);
};
