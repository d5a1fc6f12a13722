/*
 * Derives the progress file's path from the user dictionary's, so that both sit in the same
 * folder.
 */
#include "study/StudyPaths.h"

#include "dictionary/StoreConfig.h"

#include <QDir>
#include <QFileInfo>

namespace StudyPaths {

QString userDataDirectory()
{
    return QFileInfo(StoreConfig::userDictionaryPath()).absolutePath();
}

QString progressDatabase()
{
    return QDir(userDataDirectory()).filePath(QStringLiteral("entrainement.db"));
}

} // namespace StudyPaths
