#pragma once

#include <QString>

struct StoreConfig;

// Where the board lexicon is: beside the dictionary store a program reads, so that it follows
// the store's own order (the --dico file, the player's own dictionary, the program's folder).
// `--dico DIR/bd2pass4.db` thus reads DIR/lexique.gaddag.
namespace LexiconPath {

inline QString fileName() { return QStringLiteral("lexique.gaddag"); }
QString besideStore(const StoreConfig &store);
QString besideStore(const QString &storePath);

} // namespace LexiconPath
