#pragma once

#include <QList>
#include <QString>
#include <QStringList>

enum class QuizKind { Anagrams, NPlusOne, Pivots, LongestWord, Benjamins, HookedAnagrams };

// One question of a quiz and everything the dictionary in use answers to it.
struct Question
{
    QuizKind kind = QuizKind::Anagrams;
    QString prompt;        // the alphagramme, the draw, or the word to hook
    QStringList words;     // every word of the answer, in alphabetical order
    QString addedLetters;  // N+1: the letters that make a longer word, each once, sorted
    QString frontLetters;  // pivots: the letters that hook the word in front, sorted
    QString behindLetters; // pivots: the letters that hook it behind, sorted
    QStringList hooked;    // anagrammes avec raccords: each word with its hooks, "M-ARBRE-S", as words
    int bestLength = 0;    // le mot le plus long: the length of its words
    int rank = 0;          // 1 for the most probable draw of its kind and length; 0 when not ranked

    // Names the question in the card box: the kind and the prompt ("anagrammes:AEINRST").
    QString key() const;
    // The question again from its key; false when the key is not one.
    static bool parseKey(const QString &key, QuizKind &kind, QString &prompt);
    // Whether the dictionary has anything to answer.
    bool hasAnswer() const { return !words.isEmpty(); }
};

namespace QuizKinds {
// Every kind, in the order the setup offers them.
const QList<QuizKind> &all();
QString id(QuizKind kind);    // "anagrammes", "n+1", "pivots", "long", "benjamins", "raccords"
QString title(QuizKind kind); // the French name shown to the player
} // namespace QuizKinds
