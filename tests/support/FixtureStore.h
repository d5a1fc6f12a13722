#pragma once

#include "dictionary/StoreConfig.h"

#include <QStringList>
#include <QTemporaryDir>

// A small dictionary built with the builder in a temporary folder, for tests whose every
// expected line must be known. Words go into their tables in the order given.
class FixtureStore
{
public:
    explicit FixtureStore(const QStringList &words);
    StoreConfig config() const;
    QString path() const;
    QString directory() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// A dictionary whose table of `length` letters holds the rows given, byte for byte and in that
// order (small letters, accents, rows of another length, the same row twice: rows the builder
// never writes), and whose other tables are empty; written with the engine itself.
class RowsStore
{
public:
    RowsStore(int length, const QList<QByteArray> &rows);
    StoreConfig config() const;
    // The same store read by the engine at each query, for the answers to compare with.
    StoreConfig byEngine() const;

private:
    QTemporaryDir m_dir;
};

// The shipped dictionary of the build folder, for the few end-to-end checks.
StoreConfig realDictionary();
// A program of the build folder (orlavi-mots, orlavi-dico, ...).
QString buildProgram(const QString &name);
