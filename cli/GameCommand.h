#pragma once

#include <QStringList>

class QTextStream;
struct StoreConfig;

// orlavi-mots partie [--graine N] [--joker] [--sept-sur-huit] [--json] [--grille-finale]: a whole
// seeded master game, on the board lexicon beside the dictionary store.
namespace GameCommand {

inline constexpr const char *Name = "partie";
inline constexpr const char *Usage = "[--graine N] [--joker] [--sept-sur-huit] [--json] [--grille-finale]";

// The exit status (0, 2 for a usage error, 3 when the lexicon cannot be read).
int run(const QStringList &arguments, const StoreConfig &store, bool json, QTextStream &out, QTextStream &err);

} // namespace GameCommand
