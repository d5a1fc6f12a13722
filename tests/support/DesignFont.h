#pragma once

#include <QFontDatabase>
#include <QString>

// The family a control asks for first: the one the design names when it is installed, else the
// free font that stands in for it.
inline QString designFamily(const QString &design)
{
    if (QFontDatabase::hasFamily(design))
        return design;
    if (design == QLatin1String("Verdana"))
        return QStringLiteral("DejaVu Sans");
    if (design == QLatin1String("Arial"))
        return QStringLiteral("Liberation Sans");
    if (design == QLatin1String("Courier New"))
        return QStringLiteral("Liberation Mono");
    return design;
}
