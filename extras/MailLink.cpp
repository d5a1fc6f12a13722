/*
 * Composes a mailto address from the texts given and passes it to the generic opener as one
 * argument, ignoring the result.
 */
#include "extras/MailLink.h"

#include "extras/Launcher.h"
#include "extras/WebBrowser.h"

QString MailLink::mailAddress(const QString &address, const QString &cc, const QString &bcc,
                             const QString &subject, const QString &body)
{
    QString query;
    if (!cc.isEmpty())
        query += QStringLiteral("&CC=") + cc;
    if (!bcc.isEmpty())
        query += QStringLiteral("&BCC=") + bcc;
    if (!subject.isEmpty())
        query += QStringLiteral("&Subject=") + subject;
    if (!body.isEmpty())
        query += QStringLiteral("&Body=") + body;
    // Each field was added with a leading "&"; the first one becomes "?":
    // "&Subject=Salut&Body=Texte" turns into "?Subject=Salut&Body=Texte". With no fields, the
    // address stands alone.
    if (!query.isEmpty())
        query[0] = QLatin1Char('?');
    return QStringLiteral("mailto:") + address + query;
}

void MailLink::SendMail(const QString &address, const QString &cc, const QString &bcc,
                       const QString &subject, const QString &body) const
{
    m_launcher.startDetached(QString::fromLatin1(GENERIC_OPENER),
                             {mailAddress(address, cc, bcc, subject, body)});
}
