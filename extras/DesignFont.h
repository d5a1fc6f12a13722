#pragma once

#include <QFont>

// A font of the window design: the named family first, then the free family that stands in for
// it on Linux (Verdana -> DejaVu Sans, Arial -> Liberation Sans, Courier New -> Liberation Mono).
QFont designFont(const QString &family, qreal pointSize, bool bold = false, bool underline = false);
