#pragma once

#include <QFont>

// The window's fonts: the family the design names first, then a free font of the same kind
// that Debian ships (DejaVu Sans for Verdana, Liberation Sans for Arial, Liberation Mono for
// Courier New).
namespace Fonts {

QFont verdana(double points, bool bold = false);
QFont arial(double points);
QFont courierNew(double points);

} // namespace Fonts
