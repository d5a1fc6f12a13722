/*
 * Renders named SVG resources into transparent pixmaps and wraps them as icons; all drawing goes
 * through pixmap, so each size of the program icon is rendered from the vector source.
 */
#include "app/Pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace Pictures {

QPixmap pixmap(const QString &name, int width, int height, qreal devicePixelRatio)
{
    // Rounded up so that no part of a pixel is lost: 15 at a ratio of 1.5 is 22.5, hence 23.
    const QSize device(int(std::ceil(width * devicePixelRatio)), int(std::ceil(height * devicePixelRatio)));
    QPixmap picture(device);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    painter.end();
    // Set after painting, since a painter on a pixmap with a ratio of 2 would scale the
    // device-sized rectangle to twice the pixmap.
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

QIcon icon(const QString &name, int width, int height, qreal devicePixelRatio)
{
    return QIcon(pixmap(name, width, height, devicePixelRatio));
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(pixmap(QStringLiteral("orlavi"), size, size));
    return icon;
}

} // namespace Pictures
