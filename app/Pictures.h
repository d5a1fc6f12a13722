#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The window's pictures, drawn as SVG resources and rendered at their own size (sharp at
// any device pixel ratio).
namespace Pictures {

// The picture named (":/pictures/<name>.svg") at the given size in device-independent pixels.
QPixmap pixmap(const QString &name, int width, int height, qreal devicePixelRatio = 1.0);
// An icon holding that one picture, which menus show at its own size.
QIcon icon(const QString &name, int width, int height, qreal devicePixelRatio = 1.0);
// The program icon, with its 16 x 16 and 32 x 32 images.
QIcon programIcon();

} // namespace Pictures
