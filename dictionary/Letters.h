#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// Letter sorting and letter groups, from which the searches build their clauses.
// Characters are compared by code only: capitals and small letters differ, no accent is folded.
namespace Letters {

// The characters of s in ascending order of character code (exchange sort).
QString trie(const QString &s);

inline std::int16_t min(std::int16_t a, std::int16_t b) { return a < b ? a : b; }
inline std::int16_t max(std::int16_t a, std::int16_t b) { return a > b ? a : b; }

// One group per run of equal neighbours, repeats joined by "%": ABERR -> A, B, E, R%R.
// On a sorted string each distinct character gives exactly one group. Empty for an empty string.
QStringList groups(const QString &s);

// For a sorted string: each distinct character repeated once more than it occurs,
// joined by "%": AAB -> A%A%A, B%B.
QStringList excessGroups(const QString &sorted);

// " and mots like '%<group>%'"
QString containmentClause(const QString &group);
// " and not(mots like '%<group>%')"
QString exclusionClause(const QString &group);

} // namespace Letters
