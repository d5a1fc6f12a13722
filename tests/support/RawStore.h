#pragma once

#include "dictionary/StoreConfig.h"

#include <QMap>
#include <QString>
#include <QStringList>

// A store of the shipped password written row by row, as another tool could write it: every
// table tab2 to tab9, holding exactly the rows given (any text, in the order given, repeats
// kept), where the builder would fold, sort and deduplicate them.
StoreConfig writeRawStore(const QString &path, const QMap<int, QStringList> &rowsByTable);
// The same store with every query read by the engine from the file: the answers that those
// from memory are compared with.
StoreConfig answeredByEngine(StoreConfig config);
