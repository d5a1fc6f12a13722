/*
 * Loads Qt's French catalogue into a translator that lives as long as the application.
 */
#include "extras/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace QtTranslations {

bool installFrench(QCoreApplication &app)
{
    // Installing a translator does not transfer ownership, so the parent is what frees it.
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace QtTranslations
