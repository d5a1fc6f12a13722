#pragma once

#include <QString>

class Launcher;

// The mail to the maker.
class MailLink
{
public:
    explicit MailLink(Launcher &launcher) : m_launcher(launcher) {}

    // Starts a new mail in the desktop's mail program; any of the four texts may be empty.
    // Nothing is reported, whatever happens.
    void SendMail(const QString &address, const QString &cc, const QString &bcc,
                  const QString &subject, const QString &body) const;

    // The mailto address: "mailto:", the recipient, then the fields CC, BCC, Subject and Body
    // that are not empty, in that order, the first after "?" and the others after "&".
    // The values go in as they are, without percent-encoding.
    static QString mailAddress(const QString &address, const QString &cc, const QString &bcc,
                               const QString &subject, const QString &body);

private:
    Launcher &m_launcher;
};
