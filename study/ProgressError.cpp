/*
 * Keeps the message twice, as standard text for what() and as QString for message().
 */
#include "study/ProgressError.h"

ProgressError::ProgressError(Reason reason, const QString &message)
    : std::runtime_error(message.toStdString()), m_reason(reason), m_message(message)
{
}
