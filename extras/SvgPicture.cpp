/*
 * Renders an SVG into a transparent pixmap with enough real pixels for the screen's density.
 */
#include "extras/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap svgPicture(const QString &resource, const QSize &size, qreal devicePixelRatio)
{
    // A 16 x 16 picture at ratio 2 gets 32 x 32 pixels, while the painter still works in 16 x 16
    // units.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}
