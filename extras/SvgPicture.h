#pragma once

#include <QPixmap>

// A picture drawn from an SVG resource at the given size in device-independent pixels,
// sharp on a dense screen.
QPixmap svgPicture(const QString &resource, const QSize &size, qreal devicePixelRatio);
