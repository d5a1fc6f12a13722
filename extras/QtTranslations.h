#pragma once

class QCoreApplication;

namespace QtTranslations {

// Installs the toolkit's own French texts (the file dialog, the input fields' context menu,
// the standard buttons) into the application, from the toolkit's translations folder.
// Returns false, and changes nothing, when that folder has no French file.
bool installFrench(QCoreApplication &app);

} // namespace QtTranslations
