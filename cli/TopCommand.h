#pragma once

#include <QStringList>

class QTextStream;
struct StoreConfig;

// orlavi-mots top [--grille FICHIER | --coups FICHIER] TIRAGE [--nombre N]: the best moves of a
// draw on a position, on the board lexicon beside the dictionary store.
namespace TopCommand {

inline constexpr const char *Name = "top";
inline constexpr const char *Usage = "[--grille FICHIER | --coups FICHIER] TIRAGE [--nombre N]";
inline constexpr const char *BatchUsage = "FICHIER<tab>TIRAGE (FICHIER vide : la grille vide)";

// The exit status: 0 moves listed (or none possible), 1 a refused position or draw, 2 a usage
// error, 3 the lexicon cannot be read. With "-" as the only argument besides the options, one
// FICHIER<tab>TIRAGE a line of standard input.
int run(const QStringList &arguments, const StoreConfig &store, bool json, QTextStream &out, QTextStream &err);

} // namespace TopCommand
