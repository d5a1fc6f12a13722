#pragma once

#include <QList>
#include <QString>

struct StoreConfig;

// A word with its hooks: the letters that make a word when put in front of it or behind it.
struct WordHooks
{
    QString word;
    QString front;  // sorted, each once
    QString behind; // sorted, each once
    // "M-ARBRE-S"; a side without hooks shows no dash ("ARBRE-S", "ARBRE").
    QString shown() const;
};

// The hooks of each word, asked of the dictionary through the pivot search; a word too long to
// take a letter more has none. A failure of the store is a StoreError.
QList<WordHooks> hooksOf(const StoreConfig &store, const QStringList &words);
