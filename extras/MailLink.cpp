#include "extras/MailLink.h"

#include "extras/Launcher.h"
#include "extras/WebBrowser.h"

QString MailLink::mailAddress(const QString &strAddress, const QString &strCC_V, const QString &strBCC_V,
                             const QString &strSubject_V, const QString &strBodyText_V)
{
    QString query;
    if (!strCC_V.isEmpty())
        query += QStringLiteral("&CC=") + strCC_V;
    if (!strBCC_V.isEmpty())
        query += QStringLiteral("&BCC=") + strBCC_V;
    if (!strSubject_V.isEmpty())
        query += QStringLiteral("&Subject=") + strSubject_V;
    if (!strBodyText_V.isEmpty())
        query += QStringLiteral("&Body=") + strBodyText_V;
    if (!query.isEmpty())
        query[0] = QLatin1Char('?');
    return QStringLiteral("mailto:") + strAddress + query;
}

void MailLink::SendMail(const QString &strAddress, const QString &strCC_V, const QString &strBCC_V,
                       const QString &strSubject_V, const QString &strBodyText_V) const
{
    m_launcher.startDetached(QString::fromLatin1(GENERIC_OPENER),
                             {mailAddress(strAddress, strCC_V, strBCC_V, strSubject_V, strBodyText_V)});
}
