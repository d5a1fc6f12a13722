#pragma once

#include <QString>
#include <stdexcept>

// A progress file that cannot be used, with a French message fit for the player. The file is
// left exactly as it was.
class ProgressError : public std::runtime_error
{
public:
    enum class Reason { NewerVersion, Damaged, Unusable };
    ProgressError(Reason reason, const QString &message);

    Reason reason() const { return m_reason; }
    const QString &message() const { return m_message; }

private:
    Reason m_reason;
    QString m_message;
};
