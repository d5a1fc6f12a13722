/*
 * Loads a GADDAG lexicon from a mapped file or from a byte string and looks words up in it. Both
 * ways in fill a Storage and end in checked(), which reads the header, then tests the checksum and
 * the structure, and throws a LexiconError at the first mismatch. The words are not copied: the
 * Lexicon points into the storage and shares its ownership, so the bytes live as long as some copy
 * of the Lexicon.
 */
#include "board/Lexicon.h"

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LexiconFormat {

// Position-weighted sums over the words taken two by two as 64-bit numbers, in four lanes: the
// first sum of each lane changes with any changed or missing word, the second (the sum of the
// running first sums) with any two words swapped. Two additions per 8 bytes, so that checking a
// file of several megabytes at every opening costs about a millisecond.
std::uint64_t checksum(const std::uint32_t *words, std::size_t count)
{
    std::uint64_t s0 = 1, s1 = 2, s2 = 3, s3 = 4, w0 = 0, w1 = 0, w2 = 0, w3 = 0;
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t pairs[4];
        std::memcpy(pairs, words + i, sizeof pairs);
        s0 += pairs[0];
        s1 += pairs[1];
        s2 += pairs[2];
        s3 += pairs[3];
        w0 += s0;
        w1 += s1;
        w2 += s2;
        w3 += s3;
    }
    // The last 0 to 7 words go one by one into the first lane: of 35 words, 32 take four rounds
    // above and 3 end here.
    for (; i < count; ++i) {
        s0 += words[i];
        w0 += s0;
    }
    constexpr std::uint64_t Prime = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = count;
    for (const std::uint64_t v : {s0, w0, s1, w1, s2, w2, s3, w3})
        h = ((h ^ v) * Prime) ^ (h >> 29);
    return h;
}

} // namespace LexiconFormat

// The bytes behind a lexicon, either a mapping or a string: `mapped` decides which one data() and
// size() describe. It cannot be copied, since two owners would unmap the same range twice.
struct Lexicon::Storage
{
    std::string bytes; // held in memory
    void *mapped = nullptr;
    std::size_t mappedSize = 0;

    const unsigned char *data() const
    {
        return mapped ? static_cast<const unsigned char *>(mapped) : reinterpret_cast<const unsigned char *>(bytes.data());
    }
    std::size_t size() const { return mapped ? mappedSize : bytes.size(); }

    Storage() = default;
    Storage(const Storage &) = delete;
    Storage &operator=(const Storage &) = delete;
    ~Storage()
    {
        if (mapped)
            ::munmap(mapped, mappedSize);
    }
};

namespace {

// Built byte by byte, so it works at any alignment and on any host byte order: the bytes 0x60, 0,
// 0, 0 give 96.
std::uint32_t readU32(const unsigned char *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint64_t readU64(const unsigned char *p)
{
    return std::uint64_t(readU32(p)) | std::uint64_t(readU32(p + 4)) << 32;
}

[[noreturn]] void refuse(const std::string &name, const std::string &why)
{
    throw LexiconError("Le lexique de la grille " + name + " est inutilisable : " + why + ".");
}

} // namespace

// Points at one zero word, a node without symbols: with the root at 0, a lookup finds no edge and
// ends, with no special case for the empty lexicon.
Lexicon::Lexicon()
{
    static const std::uint32_t placeholder[1] = {0u};
    m_words = placeholder;
}

Lexicon Lexicon::open(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            throw LexiconError("Le lexique de la grille " + path + " est introuvable.");
        throw LexiconError("Le lexique de la grille " + path + " ne peut pas être lu (" + std::strerror(error) + ").");
    }
    struct stat info {};
    // A directory can be opened for reading too, so the type is checked.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        refuse(path, "ce n'est pas un fichier");
    }
    auto storage = std::make_shared<Storage>();
    // mmap refuses a length of zero; an empty file keeps an empty Storage, which checked() refuses
    // for want of the magic.
    if (info.st_size > 0) {
        void *mapped = ::mmap(nullptr, std::size_t(info.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (mapped == MAP_FAILED) {
            const int error = errno;
            ::close(fd);
            throw LexiconError("Le lexique de la grille " + path + " ne peut pas être lu (" + std::strerror(error) + ").");
        }
        // The mapping outlasts the descriptor closed below, and Storage now unmaps it even when
        // checked() throws.
        storage->mapped = mapped;
        storage->mappedSize = std::size_t(info.st_size);
    }
    ::close(fd);
    return checked(std::move(storage), path);
}

Lexicon Lexicon::fromBytes(std::string bytes, const std::string &name)
{
    auto storage = std::make_shared<Storage>();
    // Edges are read as aligned 32-bit words: the copy made by std::string is aligned enough for
    // a small-string buffer only, so long inputs (the only ones that pass the header) sit in a
    // heap block, which is.
    storage->bytes = std::move(bytes);
    return checked(std::move(storage), name);
}

Lexicon Lexicon::checked(std::shared_ptr<const Storage> storage, const std::string &name)
{
    const unsigned char *data = storage->data();
    const std::size_t size = storage->size();
    using namespace LexiconFormat;
    if (size < sizeof Magic || std::memcmp(data, Magic, sizeof Magic) != 0)
        refuse(name, "ce n'est pas un lexique d'Orlavi");
    if (size < HeaderBytes)
        refuse(name, "le fichier est tronqué");
    // Read before the rest of the header, so that a file of another format version is reported as
    // such, not as damaged.
    const std::uint32_t version = readU32(data + 8);
    if (version != Version)
        refuse(name, "il est de la version " + std::to_string(version) + " du format, ce programme lit la version " +
                         std::to_string(Version) + " ; reconstruisez-le avec orlavi-dico");
    if (readU32(data + 12) != HeaderBytes)
        refuse(name, "son en-tête est endommagé");
    Lexicon lexicon;
    long long total = 0;
    for (int length = 0; length <= MaxLength; ++length) {
        const std::uint32_t count = readU32(data + 16 + 4 * length);
        // The limit keeps each count within an int, and the sum over the 14 lengths too: at most
        // 1.4 billion in wordCount().
        if ((length < MinLength && count != 0) || count > 100'000'000u)
            refuse(name, "son en-tête est endommagé");
        lexicon.m_counts[std::size_t(length)] = int(count);
        total += count;
    }
    const std::uint32_t wordCount = readU32(data + 80);
    const std::uint32_t root = readU32(data + 84);
    const std::uint64_t sum = readU64(data + 88);
    // For 40 words, 159 bytes give 39 and are refused here; 161 give 40 and fall to the exact test
    // below.
    if (wordCount == 0 || wordCount > (1u << 30) || (size - HeaderBytes) / 4 < wordCount)
        refuse(name, "le fichier est tronqué");
    if (size - HeaderBytes != std::size_t(wordCount) * 4)
        refuse(name, "sa taille ne correspond pas à son en-tête");
    // Used in place, unlike the header fields, so the host must be little-endian and the address a
    // multiple of 4.
    const auto *words = reinterpret_cast<const std::uint32_t *>(data + HeaderBytes);
    if (reinterpret_cast<std::uintptr_t>(words) % alignof(std::uint32_t) != 0)
        refuse(name, "il ne peut pas être lu à cette adresse");
    if (checksum(words, wordCount) != sum)
        refuse(name, "il est endommagé (somme de contrôle fausse)");
    // A checksum does not stop a forged file: what keeps a walk inside it is checked by the
    // walk itself (Lexicon::inNodes), so only the placeholder, the padding and the root are
    // checked here.
    constexpr std::uint32_t Padding = LexiconFormat::PaddingWords;
    if (words[0] != 0 || wordCount <= Padding)
        refuse(name, "sa structure est endommagée");
    for (std::uint32_t k = wordCount - Padding; k < wordCount; ++k) {
        if (words[k] != 0)
            refuse(name, "sa structure est endommagée");
    }
    // A root must lie below this limit; root 0, the placeholder, is accepted only when the header
    // counts no word.
    const std::uint32_t end = wordCount - Padding;
    if (root >= end || (root == 0 && total > 0))
        refuse(name, "sa structure est endommagée");
    lexicon.m_storage = std::move(storage);
    lexicon.m_words = words;
    lexicon.m_root = root;
    lexicon.m_nodeEnd = end;
    return lexicon;
}

// Walks the word from its last letter to its first, the entry that needs no separator: for CAR it
// follows R, A, C, and the low bit of the C edge tells whether a word ends there.
bool Lexicon::contains(std::string_view capitals) const
{
    if (capitals.size() < std::size_t(LexiconFormat::MinLength) || capitals.size() > std::size_t(LexiconFormat::MaxLength))
        return false;
    std::uint32_t node = m_root;
    const Edge *edge = nullptr;
    for (auto it = capitals.rbegin(); it != capitals.rend(); ++it) {
        const char c = *it;
        if (c < 'A' || c > 'Z')
            return false;
        // The first node is the root, already bounded by checked() or the placeholder; later
        // targets are tested here, which also stops at 0, as 0 - 1 wraps to the highest value.
        if (edge && !inNodes(node))
            return false;
        edge = find(node, c - 'A');
        if (!edge)
            return false;
        node = target(*edge);
    }
    return accepts(*edge);
}

int Lexicon::wordCount(int length) const
{
    return length >= 0 && length <= LexiconFormat::MaxLength ? m_counts[std::size_t(length)] : 0;
}

int Lexicon::wordCount() const
{
    int total = 0;
    for (int count : m_counts)
        total += count;
    return total;
}
