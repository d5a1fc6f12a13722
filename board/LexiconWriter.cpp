#include "board/LexiconWriter.h"

#include "board/Lexicon.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

using Symbols = std::string; // one byte a symbol: 0-25 letters, 26 the separator

// The GADDAG entries of one word: for each split k (1..n), the first k letters reversed, the
// separator, the rest; for k = n, the whole word reversed with no separator.
void addEntries(const std::string &word, std::vector<Symbols> &entries)
{
    const std::size_t n = word.size();
    for (std::size_t k = 1; k <= n; ++k) {
        Symbols entry;
        entry.reserve(n + 1);
        for (std::size_t i = k; i-- > 0;)
            entry.push_back(char(word[i] - 'A'));
        if (k < n) {
            entry.push_back(char(LexiconFormat::Separator));
            for (std::size_t i = k; i < n; ++i)
                entry.push_back(char(word[i] - 'A'));
        }
        entries.push_back(std::move(entry));
    }
}

// The minimal automaton of sorted entries, built incrementally (Daciuk, Mihov, Watson and Watson
// 2000): the states off the path of the last entry are final and shared through a register.
class Minimiser
{
public:
    struct Arc
    {
        int symbol;
        std::uint32_t state;
        bool final; // the state it leads to ends an entry
    };

    Minimiser() { m_path.emplace_back(); }

    void add(const Symbols &entry)
    {
        std::size_t common = 0;
        while (common < entry.size() && common < m_last.size() && entry[common] == m_last[common])
            ++common;
        collapse(common);
        for (std::size_t i = common; i < entry.size(); ++i) {
            m_path[i].arcs.push_back(Arc{entry[i], 0, false});
            m_path.emplace_back();
        }
        m_path[entry.size()].final = true;
        m_last = entry;
    }

    // Registers what is left; returns the root state.
    std::uint32_t finish()
    {
        collapse(0);
        return intern(m_path[0]);
    }

    // Registered states in registration order (children before parents): their arcs.
    const std::vector<std::vector<Arc>> &states() const { return m_states; }

private:
    struct Open
    {
        std::vector<Arc> arcs;
        bool final = false;
    };
    std::vector<Open> m_path; // m_path[i]: the state after i symbols of the last entry
    Symbols m_last;
    std::vector<std::vector<Arc>> m_states;
    std::vector<std::uint32_t> m_table = std::vector<std::uint32_t>(1u << 16, 0u); // state + 1, 0 empty
    std::size_t m_used = 0;

    // Replaces the states of the last entry deeper than `depth` by their registered equals.
    void collapse(std::size_t depth)
    {
        while (m_path.size() > depth + 1) {
            Open child = std::move(m_path.back());
            m_path.pop_back();
            Arc &arc = m_path.back().arcs.back();
            arc.state = intern(child);
            arc.final = child.final;
        }
    }

    static std::uint64_t hash(const std::vector<Arc> &arcs)
    {
        std::uint64_t h = 1469598103934665603ull;
        for (const Arc &a : arcs) {
            h = (h ^ std::uint64_t(a.symbol | (a.final ? 64 : 0))) * 1099511628211ull;
            h = (h ^ a.state) * 1099511628211ull;
        }
        return h ^ (h >> 31);
    }

    static bool same(const std::vector<Arc> &a, const std::vector<Arc> &b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const Arc &x, const Arc &y) {
                   return x.symbol == y.symbol && x.state == y.state && x.final == y.final;
               });
    }

    // Finality lives on the arcs that lead to a state, so a state is its arcs alone.
    std::uint32_t intern(const Open &open)
    {
        if (open.arcs.empty())
            return 0; // every state without arcs is the same "no node"
        if ((m_used + 1) * 2 > m_table.size())
            grow();
        const std::size_t mask = m_table.size() - 1;
        for (std::size_t i = hash(open.arcs) & mask;; i = (i + 1) & mask) {
            const std::uint32_t slot = m_table[i];
            if (slot == 0) {
                m_states.push_back(open.arcs);
                m_table[i] = std::uint32_t(m_states.size()); // state ids start at 1
                ++m_used;
                return std::uint32_t(m_states.size());
            }
            if (same(m_states[slot - 1], open.arcs))
                return slot;
        }
    }

    void grow()
    {
        std::vector<std::uint32_t> table(m_table.size() * 2, 0u);
        const std::size_t mask = table.size() - 1;
        for (std::uint32_t slot : m_table) {
            if (slot == 0)
                continue;
            std::size_t i = hash(m_states[slot - 1]) & mask;
            while (table[i] != 0)
                i = (i + 1) & mask;
            table[i] = slot;
        }
        m_table.swap(table);
    }
};

void putU32(std::string &out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}

bool isBoardWord(const std::string &w)
{
    if (w.size() < std::size_t(LexiconFormat::MinLength) || w.size() > std::size_t(LexiconFormat::MaxLength))
        return false;
    return std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

} // namespace

namespace LexiconWriter {

std::string build(std::vector<std::string> words)
{
    words.erase(std::remove_if(words.begin(), words.end(), [](const std::string &w) { return !isBoardWord(w); }),
                words.end());
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());

    std::array<std::uint32_t, 16> counts{};
    std::vector<Symbols> entries;
    for (const std::string &w : words) {
        ++counts[w.size()];
        addEntries(w, entries);
    }
    words.clear();
    words.shrink_to_fit();
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());

    Minimiser minimiser;
    for (const Symbols &entry : entries)
        minimiser.add(entry);
    entries.clear();
    entries.shrink_to_fit();
    const std::uint32_t rootState = minimiser.finish();

    // Lay the states out as nodes, children first, so that every target is known.
    const auto &states = minimiser.states();
    std::vector<std::uint32_t> nodeAt(states.size() + 1, 0);
    std::vector<std::uint32_t> edges{0u}; // the placeholder word 0
    for (std::size_t s = 0; s < states.size(); ++s) {
        nodeAt[s + 1] = std::uint32_t(edges.size());
        std::uint32_t mask = 0;
        for (const auto &arc : states[s])
            mask |= 1u << arc.symbol;
        edges.push_back(mask | std::uint32_t(states[s].size()) << 27);
        for (const auto &arc : states[s]) // already by increasing symbol, the separator last
            edges.push_back(nodeAt[arc.state] << 1 | (arc.final ? 1u : 0u));
    }
    const std::uint32_t root = nodeAt[rootState];
    edges.insert(edges.end(), LexiconFormat::PaddingWords, 0u);

    std::string out(LexiconFormat::Magic, sizeof LexiconFormat::Magic);
    putU32(out, LexiconFormat::Version);
    putU32(out, LexiconFormat::HeaderBytes);
    for (std::uint32_t c : counts)
        putU32(out, c);
    putU32(out, std::uint32_t(edges.size()));
    putU32(out, root);
    const std::uint64_t sum = LexiconFormat::checksum(edges.data(), edges.size());
    putU32(out, std::uint32_t(sum & 0xFFFFFFFFu));
    putU32(out, std::uint32_t(sum >> 32));
    out.reserve(out.size() + edges.size() * 4);
    for (std::uint32_t e : edges)
        putU32(out, e);
    return out;
}

std::string writeFile(const std::string &bytes, const std::string &path)
{
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return "impossible d'écrire " + temporary + " (" + std::strerror(errno) + ")";
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const std::string reason = std::strerror(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            return "impossible d'écrire " + temporary + " (" + reason + ")";
        }
        done += std::size_t(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(temporary.c_str());
        return "impossible d'écrire " + temporary;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        return "impossible de remplacer " + path + " (" + reason + ")";
    }
    return {};
}

} // namespace LexiconWriter
