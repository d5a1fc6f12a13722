#include "fonts/Fonts.h"

#include <QStringList>

namespace Fonts {

namespace {
QFont make(const QStringList &families, QFont::StyleHint hint, double points, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
} // namespace

QFont verdana(double points, bool bold)
{
    return make({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")}, QFont::SansSerif, points, bold);
}

QFont arial(double points)
{
    return make({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, QFont::SansSerif, points, false);
}

QFont courierNew(double points)
{
    return make({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")}, QFont::Monospace, points, false);
}

} // namespace Fonts
