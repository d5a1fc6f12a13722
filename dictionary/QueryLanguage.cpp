#include "dictionary/QueryLanguage.h"

#include "dictionary/CapitalsPlan.h"
#include "dictionary/StoreError.h"
#include "dictionary/WordLengths.h"

#include <QChar>
#include <QList>
#include <algorithm>
#include <bit>
#include <cstring>
#include <span>
#include <array>
#include <cstdint>

namespace {

// Capitals and small letters count as the same letter.
char32_t fold(char32_t c)
{
    if (c < 128)
        return (c >= 'a' && c <= 'z') ? c - 32 : c;
    return QChar::toUpper(c);
}

std::u32string foldedUtf32(QStringView text)
{
    std::u32string out;
    for (char32_t c : text.toUcs4())
        out.push_back(fold(c));
    return out;
}

// One element of a "like" pattern.
struct PatternItem
{
    enum Kind { AnyRun, OneChar, Literal, List } kind;
    char32_t literal = 0;
    std::u32string list;

    bool accepts(char32_t c) const
    {
        switch (kind) {
        case OneChar:
            return true;
        case Literal:
            return c == literal;
        case List:
            return list.find(c) != std::u32string::npos;
        case AnyRun:
            break;
        }
        return false;
    }
};

bool likeMatches(const std::vector<PatternItem> &pattern, const std::u32string &word)
{
    // Classic matching with one resumable "%": linear in practice, O(n·m) at worst.
    size_t p = 0, w = 0;
    size_t starP = std::u32string::npos, starW = 0;
    while (w < word.size()) {
        if (p < pattern.size() && pattern[p].kind == PatternItem::AnyRun) {
            starP = p++;
            starW = w;
        } else if (p < pattern.size() && pattern[p].accepts(word[w])) {
            ++p;
            ++w;
        } else if (starP != std::u32string::npos) {
            p = starP + 1;
            w = ++starW;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p].kind == PatternItem::AnyRun)
        ++p;
    return p == pattern.size();
}

// A pattern of the form %x%y%...% (single characters between runs, as the letter clauses are
// built) holds exactly when the word has x, y, ... in that order: a greedy scan decides it.
bool isSubsequencePattern(const std::vector<PatternItem> &pattern)
{
    if (pattern.size() < 3 || pattern.front().kind != PatternItem::AnyRun || pattern.back().kind != PatternItem::AnyRun)
        return false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const bool run = pattern[i].kind == PatternItem::AnyRun;
        if (run != (i % 2 == 0))
            return false;
    }
    return true;
}

bool subsequenceMatches(const std::vector<PatternItem> &pattern, const std::u32string &word)
{
    size_t w = 0;
    for (size_t p = 1; p < pattern.size(); p += 2) {
        while (w < word.size() && !pattern[p].accepts(word[w]))
            ++w;
        if (w == word.size())
            return false;
        ++w;
    }
    return true;
}

enum class TokenKind { Word, Star, Open, Close, Equals, Quoted, End };

struct Token
{
    TokenKind kind;
    QStringView text; // the word (in any letter case) or the quoted text, in the query's text
    int position;
};

std::vector<Token> tokenize(const QString &text)
{
    std::vector<Token> tokens;
    tokens.reserve(16);
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            ++i;
        } else if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                   || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))) {
            const int start = i;
            while (i < n) {
                const QChar d = text.at(i);
                if (!((d >= QLatin1Char('a') && d <= QLatin1Char('z')) || (d >= QLatin1Char('A') && d <= QLatin1Char('Z'))
                      || (d >= QLatin1Char('0') && d <= QLatin1Char('9')) || d == QLatin1Char('_')))
                    break;
                ++i;
            }
            tokens.push_back({TokenKind::Word, QStringView(text).mid(start, i - start), start});
        } else if (c == QLatin1Char('*')) {
            tokens.push_back({TokenKind::Star, {}, i++});
        } else if (c == QLatin1Char('(')) {
            tokens.push_back({TokenKind::Open, {}, i++});
        } else if (c == QLatin1Char(')')) {
            tokens.push_back({TokenKind::Close, {}, i++});
        } else if (c == QLatin1Char('=')) {
            tokens.push_back({TokenKind::Equals, {}, i++});
        } else if (c == QLatin1Char('\'')) {
            const int start = i++;
            const int close = int(text.indexOf(QLatin1Char('\''), i));
            if (close < 0)
                throw QueryError(QStringLiteral("guillemet simple non refermé"), start);
            tokens.push_back({TokenKind::Quoted, QStringView(text).mid(i, close - i), start});
            i = close + 1;
        } else {
            throw QueryError(QStringLiteral("caractère inattendu « %1 »").arg(c), i);
        }
    }
    tokens.push_back({TokenKind::End, {}, n});
    return tokens;
}

// Whether the text is the word of small ASCII letters, in any letter case.
bool asciiEqualIgnoringCase(QStringView text, const char *word)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (*word == 0 || (u >= 'A' && u <= 'Z' ? u + 32 : u) != char16_t(*word))
            return false;
        ++word;
    }
    return *word == 0;
}

bool containsBlock(const std::u32string &word, const std::u32string &block)
{
    const size_t n = word.size(), m = block.size();
    for (size_t i = 0; i + m <= n; ++i) {
        size_t k = 0;
        while (k < m && word[i + k] == block[k])
            ++k;
        if (k == m)
            return true;
    }
    return false;
}

// The word being tested: its folded characters, and how often each capital A-Z occurs in it
// (the letter clauses ask nothing else).
struct TestedWord
{
    const std::u32string &text;
    const std::array<std::uint16_t, 26> &counts;
};

} // namespace

struct CompiledQuery::Node
{
    enum Kind { Like, Subsequence, AtLeast, Contains, Always, Equal, Not, And, Or } kind;
    std::vector<PatternItem> pattern; // Like, Subsequence
    char32_t letter = 0;              // AtLeast: this character (0: any character) ...
    size_t times = 0;                 // ... at least this many times
    std::u32string literal;           // Equal; Contains: the block of letters
    std::vector<std::unique_ptr<Node>> children; // Not: one; And, Or: two or more

    bool eval(const TestedWord &word) const
    {
        switch (kind) {
        case Like:
            return likeMatches(pattern, word.text);
        case Subsequence:
            return subsequenceMatches(pattern, word.text);
        case AtLeast: {
            if (letter == 0)
                return word.text.size() >= times;
            if (letter >= U'A' && letter <= U'Z')
                return word.counts[letter - U'A'] >= times;
            size_t seen = 0;
            for (char32_t c : word.text) {
                if (c == letter && ++seen == times)
                    return true;
            }
            return false;
        }
        case Contains:
            return containsBlock(word.text, literal);
        case Always:
            return true;
        case Equal:
            return word.text == literal;
        case Not:
            return !children.front()->eval(word);
        case And:
            for (const auto &child : children) {
                if (!child->eval(word))
                    return false;
            }
            return true;
        case Or:
            for (const auto &child : children) {
                if (child->eval(word))
                    return true;
            }
            return false;
        }
        return false;
    }
};

namespace {

using Node = CompiledQuery::Node;

class Parser
{
public:
    explicit Parser(const QString &text) : m_tokens(tokenize(text)) {}

    const Token &peek() const { return m_tokens[m_pos]; }
    const Token &take() { return m_tokens[m_pos++]; }
    // A word token holds ASCII letters, digits and "_" only: key words match in any letter case.
    bool atWord(const char *word) const
    {
        return peek().kind == TokenKind::Word && asciiEqualIgnoringCase(peek().text, word);
    }

    void expectWord(const char *word, const char *what)
    {
        if (!atWord(word))
            throw QueryError(QStringLiteral("« %1 » attendu").arg(QLatin1String(what)), peek().position);
        ++m_pos;
    }
    void expect(TokenKind kind, const char *what)
    {
        if (peek().kind != kind)
            throw QueryError(QStringLiteral("« %1 » attendu").arg(QLatin1String(what)), peek().position);
        ++m_pos;
    }

    int table()
    {
        const Token &t = peek();
        if (t.kind != TokenKind::Word || !asciiEqualIgnoringCase(t.text.left(3), "tab"))
            throw QueryError(QStringLiteral("nom de table attendu"), t.position);
        const QStringView digits = t.text.mid(3);
        bool ok = false;
        const int n = digits.toInt(&ok);
        if (!ok || digits.isEmpty() || digits.startsWith(QLatin1Char('0')) || !WordLengths::isStored(n)
            || digits.contains(QLatin1Char('+')) || digits.contains(QLatin1Char('-')))
            throw QueryError(QStringLiteral("table inconnue « %1 »").arg(t.text.toString().toLower()), t.position);
        ++m_pos;
        return n;
    }

    std::unique_ptr<Node> orCondition()
    {
        auto node = andCondition();
        if (!atWord("or"))
            return node;
        auto joined = std::make_unique<Node>();
        joined->kind = Node::Or;
        joined->children.push_back(std::move(node));
        while (atWord("or")) {
            ++m_pos;
            joined->children.push_back(andCondition());
        }
        return joined;
    }

    std::unique_ptr<Node> andCondition()
    {
        auto node = unary();
        if (!atWord("and"))
            return node;
        auto joined = std::make_unique<Node>();
        joined->kind = Node::And;
        joined->children.push_back(std::move(node));
        while (atWord("and")) {
            ++m_pos;
            joined->children.push_back(unary());
        }
        return joined;
    }

    std::unique_ptr<Node> unary()
    {
        if (atWord("not")) {
            ++m_pos;
            expect(TokenKind::Open, "(");
            auto node = std::make_unique<Node>();
            node->kind = Node::Not;
            node->children.push_back(orCondition());
            expect(TokenKind::Close, ")");
            return node;
        }
        if (peek().kind == TokenKind::Open) {
            ++m_pos;
            auto node = orCondition();
            expect(TokenKind::Close, ")");
            return node;
        }
        expectWord("mots", "mots");
        auto node = std::make_unique<Node>();
        if (atWord("like")) {
            ++m_pos;
            const Token &quoted = peek();
            expect(TokenKind::Quoted, "motif entre guillemets");
            node->pattern = compilePattern(quoted.text, quoted.position + 1);
            node->kind = isSubsequencePattern(node->pattern) ? Node::Subsequence : Node::Like;
            if (node->kind == Node::Subsequence)
                simplifyRepeats(*node);
            else
                simplifyBlock(*node);
        } else if (peek().kind == TokenKind::Equals) {
            ++m_pos;
            const Token &quoted = peek();
            expect(TokenKind::Quoted, "texte entre guillemets");
            node->kind = Node::Equal;
            node->literal = foldedUtf32(quoted.text);
        } else {
            throw QueryError(QStringLiteral("« like » ou « = » attendu"), peek().position);
        }
        return node;
    }

    // %A%A% asks for two A's or more; %_%_% for two characters or more.
    static void simplifyRepeats(Node &node)
    {
        const PatternItem &first = node.pattern[1];
        if (first.kind == PatternItem::List || (first.kind == PatternItem::Literal && first.literal == 0))
            return;
        for (size_t p = 1; p < node.pattern.size(); p += 2) {
            const PatternItem &item = node.pattern[p];
            if (item.kind != first.kind || item.literal != first.literal)
                return;
        }
        node.kind = Node::AtLeast;
        node.letter = first.kind == PatternItem::Literal ? first.literal : 0;
        node.times = node.pattern.size() / 2;
    }

    // "%" alone holds for every word; %ARBRE% asks for the block ARBRE anywhere.
    static void simplifyBlock(Node &node)
    {
        const std::vector<PatternItem> &p = node.pattern;
        if (p.size() == 1 && p[0].kind == PatternItem::AnyRun) {
            node.kind = Node::Always;
            return;
        }
        if (p.size() < 3 || p.front().kind != PatternItem::AnyRun || p.back().kind != PatternItem::AnyRun)
            return;
        std::u32string block;
        for (size_t i = 1; i + 1 < p.size(); ++i) {
            if (p[i].kind != PatternItem::Literal)
                return;
            block.push_back(p[i].literal);
        }
        node.kind = Node::Contains;
        node.literal = block;
    }

    static std::vector<PatternItem> compilePattern(QStringView pattern, int offset)
    {
        std::vector<PatternItem> items;
        const QList<uint> chars = pattern.toUcs4();
        for (qsizetype i = 0; i < chars.size(); ++i) {
            const char32_t c = chars[i];
            if (c == U'%') {
                if (items.empty() || items.back().kind != PatternItem::AnyRun) // %% matches like %
                    items.push_back({PatternItem::AnyRun, 0, {}});
            } else if (c == U'_') {
                items.push_back({PatternItem::OneChar, 0, {}});
            } else if (c == U'[') {
                qsizetype close = i + 1;
                while (close < chars.size() && chars[close] != U']')
                    ++close;
                if (close >= chars.size())
                    throw QueryError(QStringLiteral("liste « [ » non refermée dans le motif"), offset + int(i));
                if (close == i + 1)
                    throw QueryError(QStringLiteral("liste « [] » vide dans le motif"), offset + int(i));
                PatternItem item{PatternItem::List, 0, {}};
                for (qsizetype k = i + 1; k < close; ++k)
                    item.list.push_back(fold(chars[k]));
                items.push_back(std::move(item));
                i = close;
            } else {
                items.push_back({PatternItem::Literal, fold(c), {}});
            }
        }
        return items;
    }

private:
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
};

} // namespace

namespace {
// Whether a condition asks nothing but how often capitals occur (the letter clauses of the
// anagram, N+1 and letter draw searches), so that a word of plain ASCII needs no folded copy.
bool countsOnly(const CompiledQuery::Node &node)
{
    using Node = CompiledQuery::Node;
    switch (node.kind) {
    case Node::AtLeast:
        return node.letter >= U'A' && node.letter <= U'Z';
    case Node::Always:
        return true;
    case Node::Not:
    case Node::And:
    case Node::Or:
        for (const auto &child : node.children) {
            if (!countsOnly(*child))
                return false;
        }
        return true;
    default:
        return false;
    }
}

// Whether a condition asks how often a capital occurs, so that words are counted once.
bool countsLetters(const CompiledQuery::Node &node)
{
    if (node.kind == CompiledQuery::Node::AtLeast && node.letter >= U'A' && node.letter <= U'Z')
        return true;
    for (const auto &child : node.children) {
        if (countsLetters(*child))
            return true;
    }
    return false;
}
} // namespace

namespace {

// What a condition requires of a regular word of length n (n capitals A-Z): how often each
// letter occurs at least and at most. A condition is bounded by a few such boxes, one of
// which every word that meets it falls in; no box at all: no regular word meets it.
struct LetterBox
{
    std::array<int, 26> low{};
    std::array<int, 26> high{};
};

using Boxes = std::vector<LetterBox>;

constexpr std::size_t MaxBoxes = 64;

bool isCapital(char32_t c)
{
    return c >= U'A' && c <= U'Z';
}

LetterBox openBox(int n)
{
    LetterBox box;
    box.high.fill(n);
    return box;
}

bool holdsAWord(const LetterBox &box, int n)
{
    int low = 0, high = 0;
    for (int c = 0; c < 26; ++c) {
        if (box.low[c] > box.high[c])
            return false;
        low += box.low[c];
        high += box.high[c];
    }
    return low <= n && high >= n;
}

Boxes onlyIfHolds(const LetterBox &box, int n)
{
    return holdsAWord(box, n) ? Boxes{box} : Boxes{};
}

// The letters a pattern asks for (each literal occupies a place of its own), and the most
// of each letter that its places allow when the pattern has no run.
Boxes patternBoxes(const std::vector<PatternItem> &pattern, int n)
{
    LetterBox box = openBox(n);
    bool hasRun = false;
    int places = 0;
    std::array<int, 26> accepting{};
    for (const PatternItem &item : pattern) {
        switch (item.kind) {
        case PatternItem::AnyRun:
            hasRun = true;
            continue;
        case PatternItem::OneChar:
            for (int &a : accepting)
                ++a;
            break;
        case PatternItem::Literal:
            if (!isCapital(item.literal))
                return {};
            ++box.low[item.literal - U'A'];
            ++accepting[item.literal - U'A'];
            break;
        case PatternItem::List: {
            std::array<bool, 26> seen{};
            for (char32_t c : item.list) {
                if (isCapital(c))
                    seen[c - U'A'] = true;
            }
            bool any = false;
            for (int c = 0; c < 26; ++c) {
                accepting[c] += seen[c];
                any = any || seen[c];
            }
            if (!any)
                return {};
            break;
        }
        }
        ++places;
    }
    if (places > n || (!hasRun && places != n))
        return {};
    if (!hasRun)
        box.high = accepting;
    return onlyIfHolds(box, n);
}

Boxes intersect(const Boxes &a, const Boxes &b, int n)
{
    if (a.size() * b.size() > MaxBoxes)
        return a.size() <= b.size() ? a : b; // the weaker bound of one side still holds
    Boxes out;
    for (const LetterBox &x : a) {
        for (const LetterBox &y : b) {
            LetterBox both;
            for (int c = 0; c < 26; ++c) {
                both.low[c] = std::max(x.low[c], y.low[c]);
                both.high[c] = std::min(x.high[c], y.high[c]);
            }
            if (holdsAWord(both, n))
                out.push_back(both);
        }
    }
    return out;
}

Boxes boxesOf(const CompiledQuery::Node &node, int n)
{
    using Node = CompiledQuery::Node;
    switch (node.kind) {
    case Node::AtLeast: {
        if (node.letter == 0)
            return node.times > size_t(n) ? Boxes{} : Boxes{openBox(n)};
        if (!isCapital(node.letter))
            return {};
        LetterBox box = openBox(n);
        box.low[node.letter - U'A'] = int(std::min<size_t>(node.times, size_t(n) + 1));
        return onlyIfHolds(box, n);
    }
    case Node::Like:
    case Node::Subsequence:
        return patternBoxes(node.pattern, n);
    case Node::Contains: {
        LetterBox box = openBox(n);
        for (char32_t c : node.literal) {
            if (!isCapital(c))
                return {};
            ++box.low[c - U'A'];
        }
        return onlyIfHolds(box, n);
    }
    case Node::Equal: {
        if (node.literal.size() != size_t(n))
            return {};
        LetterBox box;
        for (char32_t c : node.literal) {
            if (!isCapital(c))
                return {};
            ++box.low[c - U'A'];
        }
        box.high = box.low;
        return {box};
    }
    case Node::Not: {
        const Node &inner = *node.children.front();
        if (inner.kind == Node::AtLeast && isCapital(inner.letter)) {
            LetterBox box = openBox(n);
            box.high[inner.letter - U'A'] = int(std::min<size_t>(inner.times - 1, size_t(n)));
            return onlyIfHolds(box, n);
        }
        if (inner.kind == Node::AtLeast && inner.letter == 0)
            return inner.times > size_t(n) ? Boxes{openBox(n)} : Boxes{};
        return {openBox(n)};
    }
    case Node::And: {
        Boxes boxes{openBox(n)};
        for (const auto &child : node.children) {
            boxes = intersect(boxes, boxesOf(*child, n), n);
            if (boxes.empty())
                break;
        }
        return boxes;
    }
    case Node::Or: {
        Boxes boxes;
        for (const auto &child : node.children) {
            const Boxes more = boxesOf(*child, n);
            boxes.insert(boxes.end(), more.begin(), more.end());
        }
        if (boxes.size() > MaxBoxes)
            return {openBox(n)};
        return boxes;
    }
    case Node::Always:
        break;
    }
    return {openBox(n)};
}

// The letters A-Z counted in `counts`, packed as letterKey() packs them.
std::uint64_t packCounts(const std::array<int, 26> &counts)
{
    std::uint64_t key = 0;
    for (int c = 25; c >= 0; --c) {
        for (int k = 0; k < counts[c]; ++k)
            key = (key << 5) | std::uint64_t(c + 1);
    }
    return key;
}

// Every multiset of the box's n letters, each packed as letterKey() packs it, in increasing
// order; false once more than `limit` keys were found. Only the letters the box allows are
// walked, from the last in the alphabet to the first: a multiset is its count of each, and
// the keys increase as those counts do read in that order, so the walk goes from one count
// list to the next (the last count that can take one more letter from those after it takes
// it, and those after it start again from their least), packing each key from the packed
// counts before the one that changed.
class KeyWalk
{
public:
    KeyWalk(const LetterBox &box, int n) : m_n(n)
    {
        for (int c = 25; c >= 0; --c) {
            if (box.high[size_t(c)] > 0) {
                m_low[size_t(m_active)] = box.low[size_t(c)];
                m_high[size_t(m_active)] = std::min(box.high[size_t(c)], n);
                m_code[size_t(m_active)] = std::uint64_t(c + 1);
                ++m_active;
            }
        }
        for (int i = m_active - 1; i >= 0; --i) {
            m_holds = m_holds && m_low[size_t(i)] <= m_high[size_t(i)];
            m_needed[size_t(i)] = m_needed[size_t(i) + 1] + m_low[size_t(i)];
            m_room[size_t(i)] = m_room[size_t(i) + 1] + m_high[size_t(i)];
        }
        m_holds = m_holds && m_active > 0 && m_needed[0] <= n && m_room[0] >= n;
    }

    bool walk(std::vector<std::uint64_t> &keys, std::size_t limit)
    {
        if (!m_holds)
            return true;
        if (m_active <= 2 * MostHalf && eachOnceAtMost())
            return walkSubsets(keys, limit);
        m_left[0] = m_n;
        fillFrom(0);
        const int last = m_active - 1;
        for (;;) {
            if (keys.size() >= limit)
                return false;
            keys.push_back(m_packed[size_t(m_active)]);
            // The last count before the last letter that can take a letter from those after it.
            int i = last - 1;
            while (i >= 0 && (m_count[size_t(i)] == m_high[size_t(i)] || m_left[size_t(i) + 1] == m_needed[size_t(i) + 1]))
                --i;
            if (i < 0)
                return true;
            set(i, m_count[size_t(i)] + 1);
            fillFrom(i + 1);
        }
    }

private:
    // Whether every letter may be taken once at most, and need not be.
    bool eachOnceAtMost() const
    {
        for (int i = 0; i < m_active; ++i) {
            if (m_low[size_t(i)] != 0 || m_high[size_t(i)] != 1)
                return false;
        }
        return true;
    }
    // The most letters of each half of a set below: sets of more letters are walked as counts.
    static constexpr int MostHalf = 8;
    // The keys of n of the letters, each taken once at most: a set of letters is a word of
    // bits, the first letter walked the highest, and the next set of as many letters in
    // increasing order is the next larger word with as many bits. Each key is put together
    // from the packed keys of the two halves of its bits, made first for every half.
    bool walkSubsets(std::vector<std::uint64_t> &keys, std::size_t limit) const
    {
        const int lowBits = m_active / 2;
        // Only the entries of the sets of each half are written, the empty set first.
        std::array<std::uint64_t, 1u << MostHalf> lowKeys, highKeys;
        std::array<std::uint8_t, 1u << MostHalf> lowShifts;
        lowKeys[0] = highKeys[0] = 0;
        lowShifts[0] = 0;
        // The set of bit b is the letter walked m_active - 1 - b; a set's least letter is its
        // lowest bit, packed lowest.
        for (std::uint32_t set = 1; set < (1u << lowBits); ++set) {
            lowKeys[set] = (lowKeys[set & (set - 1)] << 5) | m_code[size_t(m_active - 1 - std::countr_zero(set))];
            lowShifts[set] = std::uint8_t(lowShifts[set & (set - 1)] + 5);
        }
        for (std::uint32_t set = 1; set < (1u << (m_active - lowBits)); ++set)
            highKeys[set] = (highKeys[set & (set - 1)] << 5) | m_code[size_t(m_active - 1 - lowBits - std::countr_zero(set))];
        const std::uint32_t lowMask = (1u << lowBits) - 1;
        const std::uint32_t end = std::uint32_t(1) << m_active;
        for (std::uint32_t set = (std::uint32_t(1) << m_n) - 1; set < end; set = nextSubset(set)) {
            if (keys.size() >= limit)
                return false;
            const std::uint32_t low = set & lowMask;
            keys.push_back((highKeys[set >> lowBits] << lowShifts[low]) | lowKeys[low]);
        }
        return true;
    }
    // The next larger word with as many bits.
    static std::uint32_t nextSubset(std::uint32_t set)
    {
        const std::uint32_t carried = set + (set & (0u - set));
        return carried | (((set ^ carried) >> 2) >> std::countr_zero(set));
    }
    // Letter i taken `count` times, the letters before it as they stand.
    void set(int i, int count)
    {
        const auto at = size_t(i);
        m_count[at] = count;
        m_left[at + 1] = m_left[at] - count;
        std::uint64_t packed = m_packed[at];
        for (int t = 0; t < count; ++t)
            packed = (packed << 5) | m_code[at];
        m_packed[at + 1] = packed;
    }
    // The letters from i on at their least counts that still make n letters.
    void fillFrom(int i)
    {
        for (; i < m_active; ++i)
            set(i, std::max(m_low[size_t(i)], m_left[size_t(i)] - m_room[size_t(i) + 1]));
    }

    int m_n;
    int m_active = 0;
    bool m_holds = true;
    std::array<int, 26> m_low{}, m_high{}, m_count{};
    std::array<std::uint64_t, 26> m_code{};
    std::array<int, 27> m_needed{}; // the least letters that letters i, i + 1... take
    std::array<int, 27> m_room{};   // and the most
    std::array<int, 27> m_left{};   // the letters still to take from letter i on
    std::array<std::uint64_t, 27> m_packed{}; // the counts before letter i, packed
};

// At least as many as the multisets of n letters the box holds: the multisets of the letters
// left free by its least counts among the letters it allows, and no more than the ways to pick
// those letters among the places its caps leave above its least counts, each place apart.
std::size_t mostKeys(const LetterBox &box, int n)
{
    int allowed = 0, free = n, places = 0;
    for (int c = 0; c < 26; ++c) {
        allowed += box.high[size_t(c)] > 0 ? 1 : 0;
        free -= box.low[size_t(c)];
        places += std::max(0, std::min(box.high[size_t(c)], n) - box.low[size_t(c)]);
    }
    if (free <= 0)
        return 1;
    if (free > places)
        return 0;
    // C(allowed + free - 1, free) and C(places, free), each step exact: at most C(34, 9) and
    // C(234, 9).
    std::uint64_t ways = 1, picks = 1;
    for (int k = 1; k <= free; ++k) {
        ways = ways * std::uint64_t(allowed + k - 1) / std::uint64_t(k);
        picks = picks * std::uint64_t(places - k + 1) / std::uint64_t(k);
    }
    return std::size_t(std::min(ways, picks));
}

// How many multisets of n letters the box holds, counted no further than `cap`.
std::size_t countKeys(const LetterBox &box, int n, std::size_t cap)
{
    constexpr int Most = 16;
    if (n >= Most)
        return cap;
    std::array<std::size_t, Most> ways{}; // ways[k]: multisets of k letters so far
    ways[0] = 1;
    for (int c = 0; c < 26; ++c) {
        if (box.high[size_t(c)] == 0)
            continue; // the letter stays out: the counts so far stand
        std::array<std::size_t, Most> next{};
        for (int k = 0; k <= n; ++k) {
            if (ways[size_t(k)] == 0)
                continue;
            for (int times = box.low[size_t(c)]; times <= box.high[size_t(c)] && k + times <= n; ++times)
                next[size_t(k + times)] = std::min(cap, next[size_t(k + times)] + ways[size_t(k)]);
        }
        ways = next;
    }
    return ways[size_t(n)];
}

} // namespace

namespace {

std::uint32_t capitalsOf(const PatternItem &item)
{
    switch (item.kind) {
    case PatternItem::Literal:
        return isCapital(item.literal) ? 1u << (item.literal - U'A') : 0u;
    case PatternItem::List: {
        std::uint32_t letters = 0;
        for (const char32_t c : item.list) {
            if (isCapital(c))
                letters |= 1u << (c - U'A');
        }
        return letters;
    }
    case PatternItem::OneChar:
    case PatternItem::AnyRun:
        break;
    }
    return (1u << 26) - 1;
}

// A pattern with at most one run: the places before it counted from the start, those after it
// from the end. A pattern with runs between its places is left to the general evaluator.
bool addPattern(const std::vector<PatternItem> &pattern, CapitalsPlan &plan)
{
    const auto run = std::find_if(pattern.begin(), pattern.end(), [](const PatternItem &item) { return item.kind == PatternItem::AnyRun; });
    const bool hasRun = run != pattern.end();
    if (hasRun && std::find_if(run + 1, pattern.end(), [](const PatternItem &item) { return item.kind == PatternItem::AnyRun; }) != pattern.end())
        return false;
    const int places = int(pattern.size()) - (hasRun ? 1 : 0);
    plan.lengthAtLeast(places);
    if (!hasRun)
        plan.lengthAtMost(places);
    const int size = int(pattern.size());
    for (int i = 0; i < size; ++i) {
        const PatternItem &item = pattern[size_t(i)];
        if (item.kind == PatternItem::AnyRun || item.kind == PatternItem::OneChar)
            continue;
        const bool afterRun = hasRun && i > run - pattern.begin();
        plan.place(afterRun ? size - i : i, afterRun, capitalsOf(item));
    }
    return true;
}

int clampedTimes(size_t times)
{
    return int(std::min<size_t>(times, 1u << 20));
}

// Adds a clause of an "and" to the plan; false for a clause of another kind.
bool addToPlan(const CompiledQuery::Node &node, CapitalsPlan &plan)
{
    switch (node.kind) {
    case Node::Always:
        return true;
    case Node::AtLeast:
        if (node.letter == 0)
            plan.lengthAtLeast(clampedTimes(node.times));
        else if (isCapital(node.letter))
            plan.atLeast(int(node.letter - U'A'), clampedTimes(node.times));
        else
            return false;
        return true;
    case Node::Not: {
        const Node &inner = *node.children.front();
        if (inner.kind != Node::AtLeast || (inner.letter != 0 && !isCapital(inner.letter)))
            return false;
        if (inner.letter == 0)
            plan.lengthAtMost(clampedTimes(inner.times) - 1);
        else
            plan.atMost(int(inner.letter - U'A'), clampedTimes(inner.times) - 1);
        return true;
    }
    case Node::Like:
        return addPattern(node.pattern, plan);
    case Node::Contains: {
        std::string block;
        for (const char32_t c : node.literal) {
            if (!isCapital(c))
                return false;
            block.push_back(char(c));
        }
        plan.block(std::move(block));
        return true;
    }
    case Node::And:
        return std::all_of(node.children.begin(), node.children.end(), [&plan](const auto &child) { return addToPlan(*child, plan); });
    case Node::Subsequence:
    case Node::Equal:
    case Node::Or:
        break;
    }
    return false;
}

std::unique_ptr<CapitalsPlan> planOf(const CompiledQuery::Node &condition)
{
    auto plan = std::make_unique<CapitalsPlan>();
    if (!addToPlan(condition, *plan))
        return nullptr;
    plan->finish();
    return plan;
}

// Whether the box's least counts make a whole word already: its one multiset.
bool exact(const LetterBox &box, int n)
{
    int low = 0;
    for (int c = 0; c < 26; ++c)
        low += box.low[size_t(c)];
    return low == n || box.low == box.high;
}
} // namespace

namespace {

// The keys of a box that leaves one letter free: its least counts and one letter more, each
// letter it allows more of put in below the letters that stand above it. Going up the
// alphabet, each key is above the one before. False past `limit` keys.
bool oneFreeLetterKeys(const LetterBox &box, std::vector<std::uint64_t> &keys, std::size_t limit)
{
    const std::uint64_t least = packCounts(box.low);
    keys.reserve(26);
    int below = 0; // the letters of the least counts before c, in the low bits of the key
    for (int c = 0; c < 26; ++c) {
        if (box.high[size_t(c)] > box.low[size_t(c)]) {
            if (keys.size() >= limit)
                return false;
            const int bits = 5 * below;
            const std::uint64_t lowBits = bits == 0 ? 0 : least & ((std::uint64_t(1) << bits) - 1);
            keys.push_back(((((least >> bits) << 5) | std::uint64_t(c + 1)) << bits) | lowBits);
        }
        below += box.low[size_t(c)];
    }
    return true;
}

// Every key of the boxes, in order; false past `limit` keys.
bool keysOfBoxes(std::span<const LetterBox> boxes, int length, std::vector<std::uint64_t> &keys, std::size_t limit)
{
    // Counted first unless the letters the boxes leave free cannot make more keys than the
    // limit (multisets of the free letters among those allowed, whatever their caps).
    std::size_t most = 0;
    for (const LetterBox &box : boxes)
        most += mostKeys(box, length);
    if (most <= limit) {
        keys.reserve(most);
    } else {
        std::size_t count = 0;
        for (const LetterBox &box : boxes) {
            count += countKeys(box, length, limit + 1);
            if (count > limit)
                return false;
        }
    }
    for (const LetterBox &box : boxes) {
        if (!KeyWalk(box, length).walk(keys, limit))
            return false;
    }
    // The keys of one box come in order, each once.
    if (boxes.size() > 1) {
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    }
    return true;
}

} // namespace

bool CompiledQuery::letterKeys(std::vector<std::uint64_t> &keys, std::size_t limit) const
{
    keys.clear();
    if (m_boxKnown) {
        // The box of a query built from letters, without a list of boxes.
        LetterBox box;
        int least = 0;
        bool fits = true;
        for (int c = 0; c < 26; ++c) {
            box.low[size_t(c)] = m_least[size_t(c)];
            box.high[size_t(c)] = std::min<int>(m_most[size_t(c)], m_length);
            least += box.low[size_t(c)];
            fits = fits && box.low[size_t(c)] <= box.high[size_t(c)];
        }
        // Least counts that fill the word are its one key.
        if (fits && least == m_length) {
            keys.push_back(packCounts(box.low));
            return limit > 0;
        }
        if (!holdsAWord(box, m_length))
            return true;
        if (m_length - least == 1)
            return oneFreeLetterKeys(box, keys, limit);
        return keysOfBoxes(std::span<const LetterBox>(&box, 1), m_length, keys, limit);
    }
    if (!m_condition)
        makeCondition();
    const Boxes boxes = boxesOf(*m_condition, m_length);
    // One exact box (an equality, an anagram without joker) is its own key.
    if (boxes.size() == 1 && exact(boxes.front(), m_length)) {
        keys.push_back(packCounts(boxes.front().low));
        return limit > 0;
    }
    return keysOfBoxes(boxes, m_length, keys, limit);
}

std::uint64_t CompiledQuery::letterKey(const char *capitals, int size)
{
    // The letters from the last in the alphabet to the first, as packCounts() packs them; a
    // count per letter spares sorting them.
    std::array<std::uint8_t, 26> counts{};
    for (int i = 0; i < size && i < 16; ++i)
        ++counts[std::size_t(capitals[i] - 'A')];
    std::uint64_t key = 0;
    for (int c = 25; c >= 0; --c) {
        for (int k = 0; k < counts[std::size_t(c)]; ++k)
            key = (key << 5) | std::uint64_t(c + 1);
    }
    return key;
}

std::uint64_t CompiledQuery::letterKey(const std::array<std::uint8_t, 26> &counts)
{
    std::uint64_t key = 0;
    for (int c = 25; c >= 0; --c) {
        for (int k = 0; k < counts[std::size_t(c)]; ++k)
            key = (key << 5) | std::uint64_t(c + 1);
    }
    return key;
}

CompiledQuery::~CompiledQuery() = default;

std::unique_ptr<CompiledQuery> CompiledQuery::parse(const QString &text)
{
    Parser parser(text);
    parser.expectWord("select", "Select");
    if (parser.peek().kind == TokenKind::Star)
        parser.take();
    else
        parser.expectWord("mots", "mots ou *");
    parser.expectWord("from", "FROM");
    std::unique_ptr<CompiledQuery> query(new CompiledQuery);
    query->m_length = parser.table();
    parser.expectWord("where", "WHERE");
    query->m_condition = parser.orCondition();
    query->m_countsLetters = countsLetters(*query->m_condition);
    query->m_countsOnly = countsOnly(*query->m_condition);
    if (query->m_condition->kind == Node::Contains && !query->m_condition->literal.empty()
        && std::all_of(query->m_condition->literal.begin(), query->m_condition->literal.end(), [](char32_t c) { return c < 128; })) {
        for (const char32_t c : query->m_condition->literal)
            query->m_asciiBlock.push_back(char(c));
    }
    if (query->m_condition->kind == Node::Equal) {
        const std::u32string &literal = query->m_condition->literal;
        query->m_equalCapitals = !literal.empty() && std::all_of(literal.begin(), literal.end(), [](char32_t c) { return c >= U'A' && c <= U'Z'; });
        if (query->m_equalCapitals)
            query->m_equal.assign(literal.begin(), literal.end());
    }
    // A lone block has its own way through the bytes, which folds small letters too.
    if (query->m_asciiBlock.empty())
        query->m_plan = planOf(*query->m_condition);
    if (parser.peek().kind != TokenKind::End)
        throw QueryError(QStringLiteral("texte en trop après la condition"), parser.peek().position);
    return query;
}

bool CompiledQuery::isEquality() const
{
    // A query of letter counts never is one.
    return m_fromText == FromText::Equal || (m_condition && m_condition->kind == Node::Equal);
}

bool CompiledQuery::isEquality(QString &folded) const
{
    if (!isEquality())
        return false;
    if (!m_condition) {
        folded = QString::fromLatin1(m_equal.data(), qsizetype(m_equal.size()));
        return true;
    }
    folded = QString::fromUcs4(m_condition->literal.data(), qsizetype(m_condition->literal.size()));
    return true;
}

bool CompiledQuery::isEquality(std::u32string_view &folded) const
{
    if (!isEquality())
        return false;
    if (!m_condition)
        makeCondition();
    folded = m_condition->literal;
    return true;
}

bool CompiledQuery::equalityCapitals(std::string_view &capitals) const
{
    if (!isEquality())
        return false;
    capitals = m_equalCapitals ? std::string_view(m_equal) : std::string_view();
    return true;
}

bool CompiledQuery::matches(const char *utf8, int size) const
{
    if (m_plan) {
        const CapitalsPlan::Verdict verdict = m_plan->test(utf8, size);
        if (verdict != CapitalsPlan::Verdict::NotPlain)
            return verdict == CapitalsPlan::Verdict::Yes;
    }
    if (!m_asciiBlock.empty()) {
        // A block looked for in a word of plain ASCII, small letters folded as they are read;
        // a word with any other byte takes the general way below (a folded letter may be ASCII).
        const int m = int(m_asciiBlock.size());
        const char first = m_asciiBlock.front();
        bool ascii = true;
        for (int i = 0; i < size; ++i) {
            if (static_cast<unsigned char>(utf8[i]) >= 128) {
                ascii = false;
                break;
            }
        }
        if (ascii) {
            const auto upper = [](char b) { return (b >= 'a' && b <= 'z') ? char(b - 32) : b; };
            for (int i = 0; i + m <= size; ++i) {
                if (upper(utf8[i]) != first)
                    continue;
                int k = 1;
                while (k < m && upper(utf8[i + k]) == m_asciiBlock[size_t(k)])
                    ++k;
                if (k == m)
                    return true;
            }
            return false;
        }
    }
    // A built query: its tree and plan still to make, or its own test first.
    if (m_builtChecks) {
        if (!m_around.empty() && size == m_length) {
            // A word of capitals A-Z holds the typed capitals after or before its one character more.
            unsigned char outside = 0; // non-zero once a byte is not a capital A-Z
            for (int i = 0; i < size; ++i)
                outside |= static_cast<unsigned char>(static_cast<unsigned char>(utf8[i] - 'A') > 'Z' - 'A');
            if (outside == 0) {
                const std::size_t n = m_around.size();
                return std::memcmp(utf8 + 1, m_around.data(), n) == 0 || std::memcmp(utf8, m_around.data(), n) == 0;
            }
        }
        if (!m_condition)
            makeCondition();
        m_builtChecks = !m_around.empty();
        if (m_planPending) {
            m_planPending = false;
            m_plan = planOf(*m_condition);
            if (m_plan)
                return matches(utf8, size); // now through the plan
        }
    }
    if (m_countsOnly) {
        // The counts straight from the bytes, small letters counted as capitals; a word with
        // any other byte than ASCII takes the general way below.
        std::array<std::uint16_t, 26> counts{};
        int i = 0;
        for (; i < size; ++i) {
            const unsigned char b = static_cast<unsigned char>(utf8[i]);
            const unsigned char upper = (b >= 'a' && b <= 'z') ? b - 32 : b;
            if (upper >= 'A' && upper <= 'Z')
                ++counts[upper - 'A'];
            else if (b >= 128)
                break;
        }
        if (i == size) {
            static const std::u32string noText;
            return m_condition->eval(TestedWord{noText, counts});
        }
    }
    return matchesByTree(utf8, size);
}

bool CompiledQuery::matches(const char *utf8, int size, std::uint32_t letters) const
{
    if (m_plan) {
        const CapitalsPlan::Verdict verdict = m_plan->test(utf8, size, letters);
        if (verdict != CapitalsPlan::Verdict::NotPlain)
            return verdict == CapitalsPlan::Verdict::Yes;
    }
    return matches(utf8, size);
}

bool CompiledQuery::letterBounds(std::uint32_t &required, std::uint32_t &forbidden) const
{
    if (!m_plan)
        return false;
    required = m_plan->requiredLetters();
    forbidden = m_plan->forbiddenLetters();
    return (required | forbidden) != 0;
}

bool CompiledQuery::matchesByTree(const char *utf8, int size) const
{
    if (!m_condition)
        makeCondition();
    m_buffer.resize(size_t(size));
    bool ascii = true;
    for (int i = 0; i < size; ++i) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b >= 128) {
            ascii = false;
            break;
        }
        m_buffer[size_t(i)] = (b >= 'a' && b <= 'z') ? b - 32 : b;
    }
    if (!ascii)
        m_buffer = foldedUtf32(QString::fromUtf8(utf8, size));
    std::array<std::uint16_t, 26> counts{};
    if (m_countsLetters) {
        for (char32_t c : m_buffer) {
            if (c >= U'A' && c <= U'Z')
                ++counts[c - U'A'];
        }
    }
    return m_condition->eval(TestedWord{m_buffer, counts});
}

namespace {

std::unique_ptr<CompiledQuery::Node> leaf(CompiledQuery::Node::Kind kind)
{
    auto node = std::make_unique<CompiledQuery::Node>();
    node->kind = kind;
    return node;
}

// "mots like '%c%c%...%'" with `times` letters c (0: "_"), as the parser reduces it.
std::unique_ptr<CompiledQuery::Node> atLeast(char32_t c, int times)
{
    auto node = leaf(CompiledQuery::Node::AtLeast);
    node->letter = c;
    node->times = size_t(times);
    return node;
}

// The clauses joined by "and", as the parser joins them: one clause stands alone.
std::unique_ptr<CompiledQuery::Node> allOf(std::vector<std::unique_ptr<CompiledQuery::Node>> clauses)
{
    if (clauses.empty())
        return leaf(CompiledQuery::Node::Always);
    if (clauses.size() == 1)
        return std::move(clauses.front());
    auto joined = leaf(CompiledQuery::Node::And);
    joined->children = std::move(clauses);
    return joined;
}

} // namespace

std::unique_ptr<CompiledQuery> CompiledQuery::built(int length, std::unique_ptr<Node> condition)
{
    std::unique_ptr<CompiledQuery> query(new CompiledQuery);
    query->m_length = length;
    query->m_condition = std::move(condition);
    query->m_countsLetters = countsLetters(*query->m_condition);
    query->m_countsOnly = countsOnly(*query->m_condition);
    query->m_planPending = true;
    query->m_builtChecks = true;
    return query;
}

namespace {

// "mots like '%c%c%...%'" for each capital c as often as `least` counts it, and
// "mots like '___...'" with `characters` characters when there are any.
std::unique_ptr<CompiledQuery::Node> holdingCondition(const std::array<std::uint8_t, 26> &least, int characters)
{
    std::vector<std::unique_ptr<CompiledQuery::Node>> clauses;
    clauses.reserve(27);
    for (int c = 0; c < 26; ++c) {
        if (least[size_t(c)] > 0)
            clauses.push_back(atLeast(U'A' + char32_t(c), least[size_t(c)]));
    }
    if (characters > 0)
        clauses.push_back(atLeast(0, characters));
    return allOf(std::move(clauses));
}

// "mots like '[AB...][AB...]...'" and one exclusion per capital of the list.
std::unique_ptr<CompiledQuery::Node> drawnCondition(int length, const std::array<std::uint8_t, 26> &most)
{
    PatternItem list{PatternItem::List, 0, {}};
    std::vector<std::unique_ptr<CompiledQuery::Node>> clauses;
    clauses.reserve(27);
    clauses.push_back(leaf(CompiledQuery::Node::Like));
    for (int c = 0; c < 26; ++c) {
        if (most[size_t(c)] == 0)
            continue;
        list.list.push_back(U'A' + char32_t(c));
        auto exclusion = leaf(CompiledQuery::Node::Not);
        exclusion->children.push_back(atLeast(U'A' + char32_t(c), most[size_t(c)] + 1));
        clauses.push_back(std::move(exclusion));
    }
    clauses.front()->pattern.assign(size_t(length), list);
    return allOf(std::move(clauses));
}

// "(mots Like '_<word>') or (mots Like '<word>_')", as the parser reads it.
std::unique_ptr<CompiledQuery::Node> aroundCondition(QStringView capitals)
{
    // Each pattern written once into room for its places.
    auto behind = leaf(CompiledQuery::Node::Like);
    auto inFront = leaf(CompiledQuery::Node::Like);
    behind->pattern.reserve(size_t(capitals.size()) + 1);
    inFront->pattern.reserve(size_t(capitals.size()) + 1);
    inFront->pattern.push_back({PatternItem::OneChar, 0, {}});
    for (const QChar c : capitals) {
        behind->pattern.push_back({PatternItem::Literal, char32_t(c.unicode()), {}});
        inFront->pattern.push_back({PatternItem::Literal, char32_t(c.unicode()), {}});
    }
    behind->pattern.push_back({PatternItem::OneChar, 0, {}});
    auto either = leaf(CompiledQuery::Node::Or);
    either->children.reserve(2);
    either->children.push_back(std::move(inFront));
    either->children.push_back(std::move(behind));
    return either;
}

std::unique_ptr<CompiledQuery::Node> aroundCondition(std::string_view capitals)
{
    return aroundCondition(QString::fromLatin1(capitals.data(), qsizetype(capitals.size())));
}

// "mots = '<text>'" for a text already folded.
std::unique_ptr<CompiledQuery::Node> equalCondition(std::string_view folded)
{
    auto equal = leaf(CompiledQuery::Node::Equal);
    equal->literal.assign(folded.begin(), folded.end());
    return equal;
}

} // namespace

void CompiledQuery::makeCondition() const
{
    if (m_fromText == FromText::Equal)
        m_condition = equalCondition(m_equal);
    else if (m_fromText == FromText::Around)
        m_condition = aroundCondition(m_around);
    else
        m_condition = m_fromCounts == FromCounts::Holding ? holdingCondition(m_counts, m_characters) : drawnCondition(m_length, m_counts);
    m_countsLetters = countsLetters(*m_condition);
    m_countsOnly = countsOnly(*m_condition);
}

std::unique_ptr<CompiledQuery> CompiledQuery::fromLetterCounts(int length, FromCounts kind, const std::array<std::uint8_t, 26> &counts)
{
    std::unique_ptr<CompiledQuery> query(new CompiledQuery);
    query->m_length = length;
    query->m_fromCounts = kind;
    query->m_counts = counts;
    query->m_planPending = true;
    query->m_builtChecks = true;
    // A word of `length` letters meets the condition exactly when its counts are in the box.
    query->m_boxKnown = true;
    query->m_keysDecide = true;
    return query;
}

std::unique_ptr<CompiledQuery> CompiledQuery::holdingLetters(int length, const std::array<std::uint8_t, 26> &least, int characters)
{
    std::unique_ptr<CompiledQuery> query = fromLetterCounts(length, FromCounts::Holding, least);
    query->m_characters = characters;
    // Each capital at least its count; more characters asked for than the words have: none.
    query->m_least = least;
    query->m_most.fill(std::uint8_t(length));
    if (characters > length)
        query->m_least[0] = std::uint8_t(length + 1); // no count fits: no word
    return query;
}

std::unique_ptr<CompiledQuery> CompiledQuery::drawnLetters(int length, const std::array<std::uint8_t, 26> &most)
{
    // Each capital of the list at most its count.
    std::unique_ptr<CompiledQuery> query = fromLetterCounts(length, FromCounts::Drawn, most);
    query->m_most = most;
    return query;
}

std::unique_ptr<CompiledQuery> CompiledQuery::oneCharacterAround(QStringView capitals)
{
    const bool plain = std::all_of(capitals.begin(), capitals.end(), [](QChar c) { return c.unicode() >= 'A' && c.unicode() <= 'Z'; });
    if (!plain)
        return built(int(capitals.size()) + 1, aroundCondition(capitals));
    // Capitals A-Z: the condition's tree waits for a word to test.
    std::unique_ptr<CompiledQuery> query(new CompiledQuery);
    query->m_length = int(capitals.size()) + 1;
    query->m_fromText = FromText::Around;
    query->m_planPending = true;
    query->m_builtChecks = true;
    // The word's letters, and any one letter more.
    query->m_around.resize(std::size_t(capitals.size()));
    for (qsizetype i = 0; i < capitals.size(); ++i) {
        const char c = char(capitals[i].unicode());
        query->m_around[std::size_t(i)] = c;
        ++query->m_least[size_t(c - 'A')];
    }
    query->m_boxKnown = true;
    for (int c = 0; c < 26; ++c)
        query->m_most[size_t(c)] = std::uint8_t(query->m_least[size_t(c)] + 1);
    return query;
}

std::unique_ptr<CompiledQuery> CompiledQuery::equalTo(int length, QStringView text)
{
    // Plain ASCII folds one unit at a time, its tree made when a word is tested; any other
    // text as the parser folds it.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; })) {
        std::unique_ptr<CompiledQuery> query(new CompiledQuery);
        query->m_length = length;
        query->m_fromText = FromText::Equal;
        query->m_planPending = true;
        query->m_builtChecks = true;
        query->m_equal.resize(std::size_t(text.size()));
        bool capitals = !text.isEmpty();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char c = char(fold(text[i].unicode()));
            query->m_equal[std::size_t(i)] = c;
            capitals = capitals && c >= 'A' && c <= 'Z';
        }
        query->m_equalCapitals = capitals;
        return query;
    }
    auto equal = leaf(Node::Equal);
    equal->literal = foldedUtf32(text);
    return built(length, std::move(equal));
}
