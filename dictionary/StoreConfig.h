#pragma once

#include <QString>

// Where the dictionary store is and how to unlock it. Built once by the program
// (or the command line) and passed to whatever needs the store.
struct StoreConfig
{
    QString path;     // the store file, bd2pass4.db
    QString password; // 12 capital letters and digits; never printed

    // The store in the given directory, with the configured password
    // (the build setting, or ORLAVI_DB_PASSWORD from the environment when set).
    static StoreConfig inDirectory(const QString &directory);
    // The configured password: ORLAVI_DB_PASSWORD when set, else the build setting.
    static QString configuredPassword();
    static QString fileName() { return QStringLiteral("bd2pass4.db"); }
};
