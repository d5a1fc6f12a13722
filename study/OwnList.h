#pragma once

#include "study/Question.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct StoreConfig;

// One's own list of words or alphagrams to study, read from a text file (one word or alphagram
// a line, or several separated by spaces or commas; blank lines and lines starting with # left
// out) or from what `orlavi-mots --json` prints (the words of its result lines).
namespace OwnList {

struct Reading
{
    QStringList entries;  // in capitals, in the order read, each once
    QStringList badLines; // "ligne 3 : 12 rue" — lines that hold something other than words
};

Reading read(const QByteArray &contents);

// An anagram question for each alphagram of the entries, in the order of the list; an
// alphagram that makes no word of the dictionary in use is left out. A failure of the store is
// a StoreError.
QList<Question> questions(const StoreConfig &store, const QStringList &entries);

// The words of a text export, one a line: the words missed in a quiz, the questions of the box.
QByteArray exportText(const QStringList &lines);

} // namespace OwnList
