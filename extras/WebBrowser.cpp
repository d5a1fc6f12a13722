/*
 * Tries up to three ways to open a web address, stopping at the first that reports success, and
 * composes the home page address.
 */
#include "extras/WebBrowser.h"

#include "extras/Launcher.h"
#include "extras/ProgramInfo.h"

void LancerPageWeb3(Launcher &launcher, const QString &lien)
{
    if (launcher.openUrl(lien))
        return;
    if (launcher.startDetached(QStringLiteral("chrome"), {lien}))
        return;
    launcher.startDetached(QString::fromLatin1(GENERIC_OPENER), {lien});
}

QString homePageAddress(const QString &scheme)
{
    return scheme + QStringLiteral("://") + ProgramInfo::ADRESSE_SITE;
}
