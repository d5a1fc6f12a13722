#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CapitalsPlan;

// The query language the searches speak, parsed and evaluated here; no query text ever
// reaches the database engine. A query reads
//   Select mots FROM tab<n> WHERE <condition>     (or "Select * FROM ...": the same answer)
// where <n> is 2 to 9 and a condition is
//   mots like '<pattern>' | mots = '<literal>' | not(<condition>) | (<condition>)
//   | <condition> and <condition> | <condition> or <condition>
// with "not" binding tightest, then "and", then "or"; key words in any letter case, spaces
// meaningless outside the quotes. In a pattern "%" is any run, "_" one character, "[...]" one
// character of the list (each character stands for itself); capitals and small letters match.
class CompiledQuery
{
public:
    // Throws QueryError, with the position of the fault, for a text outside the language.
    static std::unique_ptr<CompiledQuery> parse(const QString &text);
    ~CompiledQuery();

    // Queries built straight from what a search knows, with no text to write and parse back:
    // each has exactly the meaning of the text written beside it, and answers alike.
    //
    // "Select mots FROM tab<length> WHERE mots like '%A%' and mots like '%R%R%' and ... and
    // mots like '%_%_%'": every capital c at least least[c] times (one clause per capital
    // asked for, its letter repeated), and at least `characters` characters when that is not 0.
    static std::unique_ptr<CompiledQuery> holdingLetters(int length, const std::array<std::uint8_t, 26> &least, int characters);
    // "Select mots FROM tab<length> WHERE mots like '[AB...][AB...]...' and not(mots like
    // '%A%A%') and ...": `length` characters, each one of the capitals c with most[c] > 0 (the
    // list repeated `length` times), and no capital more than most[c] times (one exclusion
    // per capital of the list, repeated most[c] + 1 times). Some capital has most[c] > 0.
    static std::unique_ptr<CompiledQuery> drawnLetters(int length, const std::array<std::uint8_t, 26> &most);
    // "Select * FROM tab<n + 1> WHERE (mots Like '_<word>') or (mots Like '<word>_')" for a word
    // of n capitals A-Z.
    static std::unique_ptr<CompiledQuery> oneCharacterAround(QStringView capitals);
    // "Select * FROM tab<length> WHERE mots = '<text>'": the text may hold any character but
    // the apostrophe; `length` is its length in UTF-16 units.
    static std::unique_ptr<CompiledQuery> equalTo(int length, QStringView text);

    int wordLength() const { return m_length; } // the table queried: tab<wordLength>
    QString tableName() const { return QStringLiteral("tab") + QString::number(m_length); }

    // Whether a stored word, given as UTF-8, meets the condition.
    bool matches(const char *utf8, int size) const;
    // The same answer, given also the word's letters as CapitalsPlan::lettersOf() makes them.
    bool matches(const char *utf8, int size, std::uint32_t letters) const;
    // When the condition is letter clauses that one pass decides, the letters that every word
    // of plain capitals meeting it holds and those that none holds (bit n for letter n), and
    // true; false when it has no such clauses.
    bool letterBounds(std::uint32_t &required, std::uint32_t &forbidden) const;
    // The same answer from the condition's tree alone, without the shortcuts that matches()
    // takes for words of plain capitals: the reference those shortcuts are checked against.
    bool matchesByTree(const char *utf8, int size) const;
    // When the whole condition is one equality "mots = '...'", its text with small letters
    // folded to capitals (the only form of it a store of capitals holds), and true.
    bool isEquality(QString &folded) const;
    bool isEquality() const;
    // When the whole condition is one block of ASCII characters anywhere ("%AN%"), the block in
    // capitals; empty otherwise. A word of plain capitals meets it exactly when it holds it.
    const std::string &asciiBlock() const { return m_asciiBlock; }
    // When the condition is one character before or after a word of capitals A-Z (a query
    // built by oneCharacterAround()), that word; empty otherwise.
    const std::string &aroundCapitals() const { return m_around; }
    // The same folded text without a copy, valid while the query lives.
    bool isEquality(std::u32string_view &folded) const;
    // When the whole condition is one equality, its folded text when that is capitals A-Z
    // alone (empty otherwise), and true: a row of those bytes meets it, with no test.
    bool equalityCapitals(std::string_view &capitals) const;

    // The sorted letters that a word of this table must have to meet the condition, when the
    // word is regular: wordLength() capitals A-Z, letter case folded. Each key is packed as
    // letterKey() packs a word's letters; the keys come in increasing order, each once, so
    // that a look-up goes through the index once. The keys are a necessary condition only: each row
    // found through them is still tested with matches(), and rows that are not regular are to
    // be tested all. False when the condition does not bound the letters to at most `limit`
    // keys (the caller reads every row then).
    bool letterKeys(std::vector<std::uint64_t> &keys, std::size_t limit) const;
    // Whether every regular word filed under letterKeys() meets the condition (a query built
    // from letter counts alone), so that only the other rows need testing.
    bool keysDecide() const { return m_keysDecide; }
    // The key of `size` letters A-Z (capitals), in any order: 5 bits a letter, in sorted order.
    static std::uint64_t letterKey(const char *capitals, int size);
    // The same key of the capitals counted in `counts` (counts[0] for A).
    static std::uint64_t letterKey(const std::array<std::uint8_t, 26> &counts);

    struct Node;

private:
    CompiledQuery() = default;
    static std::unique_ptr<CompiledQuery> built(int length, std::unique_ptr<Node> condition);
    // The condition's tree of a query built from letter counts, made when a word is first
    // tested: one whose keys decide its regular words often tests none.
    void makeCondition() const;
    int m_length = 0;
    enum class FromCounts { No, Holding, Drawn };
    // A query of words of `length` letters whose counts of capitals decide it, its condition
    // made from `counts` only when a word must be tested.
    static std::unique_ptr<CompiledQuery> fromLetterCounts(int length, FromCounts kind, const std::array<std::uint8_t, 26> &counts);
    FromCounts m_fromCounts = FromCounts::No; // the tree still to make from m_counts
    std::array<std::uint8_t, 26> m_counts{};  // the counts it is made from
    int m_characters = 0;                     // and, holding letters, the characters more
    mutable std::unique_ptr<Node> m_condition;
    mutable bool m_countsLetters = false; // some clause asks how often a capital occurs
    mutable bool m_countsOnly = false;    // no clause asks anything else
    std::string m_asciiBlock;        // the condition is this block of ASCII characters anywhere
    mutable std::unique_ptr<CapitalsPlan> m_plan; // the condition as one pass over a word of capitals A-Z
    // A built query makes its plan when a word is first tested: one whose keys decide its
    // regular words often tests none.
    mutable bool m_planPending = false;
    mutable bool m_builtChecks = false; // a built query's first steps, looked at once per word
    std::string m_around; // a query of one character around these capitals A-Z
    // A query of one equality or of one character around capitals makes its condition's tree
    // from its text only when a word is tested: the rows a look-up finds need none.
    enum class FromText { No, Equal, Around };
    FromText m_fromText = FromText::No;
    std::string m_equal;          // an equality's folded text, when it is ASCII
    bool m_equalCapitals = false; // and that text is capitals A-Z alone
    // A query built from letters knows the one box of letter counts that bounds its regular
    // words: each capital c from m_least[c] to m_most[c] times (no word when the box holds none).
    bool m_boxKnown = false;
    bool m_keysDecide = false;
    std::array<std::uint8_t, 26> m_least{};
    std::array<std::uint8_t, 26> m_most{};
    mutable std::u32string m_buffer; // the folded word being tested
};
