#include "extras/AboutTexts.h"

#include <algorithm>

QString AboutTexts::versionText(const QString &version)
{
    return QStringLiteral("v ") + version;
}

QString AboutTexts::yearText(int year)
{
    return QString::number(std::clamp(year, 2023, 2024));
}
