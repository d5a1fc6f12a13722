#pragma once

#include <QString>

// Where the study program keeps the player's progress: beside the player's own dictionary,
// in $XDG_DATA_HOME/Orlavi (by default ~/.local/share/Orlavi). The dictionary itself is found
// like every program's, with StoreConfig::located.
namespace StudyPaths {

QString userDataDirectory();
QString progressDatabase(); // <userDataDirectory>/entrainement.db

} // namespace StudyPaths
