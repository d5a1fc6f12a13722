/*
 * Builds a QFont that tries the named design family first and then, for the three families known
 * here, a free substitute with its own name in the family list.
 */
#include "DesignFont.h"

#include <QStringList>

namespace {
QString standIn(const QString &family)
{
    if (family == QLatin1String("Verdana"))
        return QStringLiteral("DejaVu Sans");
    if (family == QLatin1String("Arial"))
        return QStringLiteral("Liberation Sans");
    if (family == QLatin1String("Courier New"))
        return QStringLiteral("Liberation Mono");
    // An empty answer means no substitute: the list then holds the requested family alone.
    return QString();
}
} // namespace

QFont designFont(const QString &family, qreal pointSize, bool bold, bool underline)
{
    QFont font(family);
    QStringList families{family};
    const QString other = standIn(family);
    if (!other.isEmpty())
        families << other;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
