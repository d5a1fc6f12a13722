#pragma once

#include <QString>

// The texts the About window sets each time it opens.
namespace AboutTexts {

// "v " followed by the version, e.g. "v 5.00".
QString versionText(const QString &version);

// The year shown: the current year, held between 2023 and 2024.
QString yearText(int year);

} // namespace AboutTexts
