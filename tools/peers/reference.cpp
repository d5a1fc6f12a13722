// orlavi-reference: the searches of the benchmark done the plainest fast way, for comparison: the
// words held in memory by length, with an index from sorted letters to words, built once.
// Reads the word list (one word in capitals a line, as `orlavi-bench --mots` prints it) and
// prints, for each case, the median time in microseconds over ROUNDS runs and the words found.
//   orlavi-reference LIST [ROUNDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Words = std::vector<std::string>;

struct Dictionary
{
    Words byLength[10];
    std::unordered_map<std::string, Words> bySortedLetters;
};

std::string sorted(std::string word)
{
    std::sort(word.begin(), word.end());
    return word;
}

std::size_t lookUp(const Dictionary &d, const std::string &letters)
{
    const auto found = d.bySortedLetters.find(sorted(letters));
    return found == d.bySortedLetters.end() ? 0 : found->second.size();
}

std::size_t anagrams(const Dictionary &d, const std::string &word)
{
    return lookUp(d, word);
}

// Every word of one more letter holding all of the word's letters.
std::size_t plusOne(const Dictionary &d, const std::string &word)
{
    std::size_t n = 0;
    for (char c = 'A'; c <= 'Z'; ++c)
        n += lookUp(d, word + c);
    return n;
}

// The word with one letter put in at any place.
std::size_t pivots(const Dictionary &d, const std::string &word)
{
    std::size_t n = 0;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const auto found = d.bySortedLetters.find(sorted(word + c));
        if (found == d.bySortedLetters.end())
            continue;
        for (const std::string &w : found->second) {
            for (std::size_t at = 0; at < w.size(); ++at) {
                if (w[at] == c && w.compare(0, at, word, 0, at) == 0 && w.compare(at + 1, std::string::npos, word, at) == 0) {
                    ++n;
                    break;
                }
            }
        }
    }
    return n;
}

// The words of `size` letters that the letters allow, each letter once per occurrence.
std::size_t draw(const Dictionary &d, const std::string &letters, std::size_t size)
{
    const std::string all = sorted(letters);
    std::vector<std::string> keys;
    std::string key;
    std::function<void(std::size_t)> choose = [&](std::size_t from) {
        if (key.size() == size) {
            keys.push_back(key);
            return;
        }
        for (std::size_t i = from; i < all.size(); ++i) {
            if (i > from && all[i] == all[i - 1])
                continue;
            key.push_back(all[i]);
            choose(i + 1);
            key.pop_back();
        }
    };
    choose(0);
    std::size_t n = 0;
    for (const std::string &k : keys)
        n += lookUp(d, k);
    return n;
}

bool check(const Dictionary &d, const std::string &word)
{
    const auto found = d.bySortedLetters.find(sorted(word));
    return found != d.bySortedLetters.end() && std::find(found->second.begin(), found->second.end(), word) != found->second.end();
}

// The words holding the text and at least one more letter, of every longer length.
std::size_t extensions(const Dictionary &d, const std::string &text)
{
    std::size_t n = 0;
    for (std::size_t length = text.size() + 1; length <= 9; ++length) {
        for (const std::string &w : d.byLength[length])
            n += w.find(text) != std::string::npos;
    }
    return n;
}

// The words of 2 to 9 letters holding every required letter and none of the forbidden ones.
std::size_t holding(const Dictionary &d, const std::string &required, const std::string &forbidden)
{
    std::size_t n = 0;
    for (const Words &words : d.byLength) {
        for (const std::string &w : words) {
            bool ok = true;
            for (char c : required)
                ok = ok && w.find(c) != std::string::npos;
            for (char c : forbidden)
                ok = ok && w.find(c) == std::string::npos;
            n += ok;
        }
    }
    return n;
}

// C?*E: a C, any letter, any run, an E at the end.
std::size_t startsCEndsE(const Dictionary &d)
{
    std::size_t n = 0;
    for (std::size_t length = 3; length <= 9; ++length) {
        for (const std::string &w : d.byLength[length])
            n += w.front() == 'C' && w.back() == 'E';
    }
    return n;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage : orlavi-reference LISTE [TOURS]\n");
        return 2;
    }
    const int rounds = argc > 2 ? std::max(3, std::atoi(argv[2])) : 101;
    Dictionary d;
    std::ifstream in(argv[1]);
    for (std::string word; std::getline(in, word);) {
        if (word.size() < 2 || word.size() > 9)
            continue;
        d.byLength[word.size()].push_back(word);
        d.bySortedLetters[sorted(word)].push_back(word);
    }

    struct Case
    {
        const char *name;
        std::function<std::size_t()> run;
    };
    const std::vector<Case> cases = {
        {"anagrammes de chien", [&] { return anagrams(d, "CHIEN"); }},
        {"anagrammes de chantiers", [&] { return anagrams(d, "CHANTIERS"); }},
        {"structure * ER sauf SZ, 2 à 9", [&] { return holding(d, "ER", "SZ"); }},
        {"structure * AERT sauf KWXYZ, 2 à 9", [&] { return holding(d, "AERT", "KWXYZ"); }},
        {"structure C?*E, 2 à 9", [&] { return startsCEndsE(d); }},
        {"N+1 de arbre", [&] { return plusOne(d, "ARBRE"); }},
        {"N+1 de chantier", [&] { return plusOne(d, "CHANTIER"); }},
        {"pivots de arbre", [&] { return pivots(d, "ARBRE"); }},
        {"pivots de chantier", [&] { return pivots(d, "CHANTIER"); }},
        {"rallonges de an (7 tables)", [&] { return extensions(d, "AN"); }},
        {"rallonges de arbre (4 tables)", [&] { return extensions(d, "ARBRE"); }},
        {"tirage de chantiers en 8 lettres", [&] { return draw(d, "CHANTIERS", 8); }},
        {"tirage de chantiers en 5 lettres", [&] { return draw(d, "CHANTIERS", 5); }},
        {"vérifier maison", [&] { return std::size_t(check(d, "MAISON")); }},
        {"vérifier chantiers", [&] { return std::size_t(check(d, "CHANTIERS")); }},
    };
    std::printf("%-44s %12s %8s\n", "cas", "médiane µs", "mots");
    for (const Case &c : cases) {
        std::vector<double> times;
        std::size_t found = 0;
        for (int i = 0; i < rounds; ++i) {
            const auto start = std::chrono::steady_clock::now();
            found = c.run();
            times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(times.begin(), times.end());
        // The name may hold accented letters: padded by its bytes, as printf counts them.
        std::printf("%-*s %12.2f %8zu\n", 44 + int(std::count_if(c.name, c.name + std::char_traits<char>::length(c.name),
                                                                  [](char ch) { return (ch & 0xc0) == 0x80; })),
                    c.name, times[times.size() / 2], found);
    }
    return 0;
}
