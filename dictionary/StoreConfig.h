#pragma once

#include <QString>
#include <memory>

class HeldStore;

// Where the dictionary store is and how to unlock it. Built once by the program
// (or the command line) and passed to whatever needs the store.
struct StoreConfig
{
    QString path;     // the store file, bd2pass4.db
    QString password; // 12 capital letters and digits; never printed
    // Whether queries are answered from the tables read once into memory (the engine reads the
    // table at each query otherwise: the reference the memory is compared with).
    bool answerFromMemory = true;
    // A store kept open across many searches (the lines of a batch), or none: each search
    // that opens the store checks that the path still names the same file, unchanged.
    std::shared_ptr<HeldStore> held = nullptr;

    // The store in the given directory, with the configured password
    // (the build setting, or ORLAVI_DB_PASSWORD from the environment when set).
    static StoreConfig inDirectory(const QString &directory);
    // The dictionary a program reads, in this order: the file given on its command line
    // (`explicitPath`, when not empty); the player's own dictionary (userDictionaryPath()) when
    // something stands there; the one in the program's directory.
    static StoreConfig located(const QString &explicitPath, const QString &programDirectory);
    // $XDG_DATA_HOME/Orlavi/bd2pass4.db, with ~/.local/share when XDG_DATA_HOME is unset or relative.
    static QString userDictionaryPath();
    // The configured password: ORLAVI_DB_PASSWORD when set, else the build setting.
    static QString configuredPassword();
    static QString fileName() { return QStringLiteral("bd2pass4.db"); }
};
