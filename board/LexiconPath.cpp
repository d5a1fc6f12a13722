/*
 * Places the lexicon's file name in the directory of the dictionary store, without checking that
 * the file exists.
 */
#include "board/LexiconPath.h"

#include "dictionary/StoreConfig.h"

#include <QDir>
#include <QFileInfo>

namespace LexiconPath {

QString besideStore(const QString &storePath)
{
    return QFileInfo(storePath).dir().filePath(fileName());
}

QString besideStore(const StoreConfig &store)
{
    return besideStore(store.path);
}

} // namespace LexiconPath
