#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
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

    int wordLength() const { return m_length; } // the table queried: tab<wordLength>
    QString tableName() const { return QStringLiteral("tab") + QString::number(m_length); }

    // Whether a stored word, given as UTF-8, meets the condition.
    bool matches(const char *utf8, int size) const;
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

    // The sorted letters that a word of this table must have to meet the condition, when the
    // word is regular: wordLength() capitals A-Z, letter case folded. Each key is packed as
    // letterKey() packs a word's letters. The keys are a necessary condition only: each row
    // found through them is still tested with matches(), and rows that are not regular are to
    // be tested all. False when the condition does not bound the letters to at most `limit`
    // keys (the caller reads every row then).
    bool letterKeys(std::vector<std::uint64_t> &keys, std::size_t limit) const;
    // The key of `size` letters A-Z (capitals), in any order: 5 bits a letter, in sorted order.
    static std::uint64_t letterKey(const char *capitals, int size);

    struct Node;

private:
    CompiledQuery() = default;
    int m_length = 0;
    std::unique_ptr<Node> m_condition;
    bool m_countsLetters = false;    // some clause asks how often a capital occurs
    bool m_countsOnly = false;       // no clause asks anything else
    std::string m_asciiBlock;        // the condition is this block of ASCII characters anywhere
    std::unique_ptr<CapitalsPlan> m_plan; // the condition as one pass over a word of capitals A-Z
    mutable std::u32string m_buffer; // the folded word being tested
};
