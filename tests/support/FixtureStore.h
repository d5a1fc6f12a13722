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

// The shipped dictionary of the build folder, for the few end-to-end checks.
StoreConfig realDictionary();
// A program of the build folder (orlavi-mots, orlavi-dico, ...).
QString buildProgram(const QString &name);
