#pragma once

#include "dictionary/StoreConfig.h"
#include "study/Question.h"

// The answers of one question, asked of the dictionary through the program's searches: the
// anagram search for an alphagramme, the N+1 search for a draw, the pivot search for a word,
// the anagram and letter-draw searches for the longest word of a draw, the rallonge search
// for the benjamins of a word, the anagram and pivot searches for anagrams with their hooks. Every word it gives is
// one the store gave. A failure of the store is a StoreError.
class QuestionMaker
{
public:
    explicit QuestionMaker(StoreConfig store) : m_store(std::move(store)) {}

    Question make(QuizKind kind, const QString &prompt) const;

    Question anagrams(const QString &alphagramme) const;
    Question nPlusOne(const QString &draw) const;
    Question pivots(const QString &word) const;
    Question longestWord(const QString &draw) const;
    // The words made by putting three letters in front of the word.
    Question benjamins(const QString &word) const;
    // The anagrams of the alphagramme, each with the letters that hook it in front and behind.
    Question hookedAnagrams(const QString &alphagramme) const;

private:
    StoreConfig m_store;
};
