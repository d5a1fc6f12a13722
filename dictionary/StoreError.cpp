/*
 * Builds the errors' French texts; a fault at position 4 is kept as 4 but shown as 5.
 */
#include "dictionary/StoreError.h"

StoreError::StoreError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

QueryError::QueryError(const QString &reason, int position)
    : StoreError(QStringLiteral("La recherche est impossible : %1 (position %2 de la requête).").arg(reason).arg(position + 1))
    , m_reason(reason)
    , m_position(position)
{
}
