#include "fonts/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace Fonts {

namespace {
// The design's family when it is installed, else its stand-in alone. Asking for a family that
// is missing makes the toolkit sort every installed font to find a replacement, once per kind
// of font, before the first paint; the stand-in is the one the design would end on anyway.
QStringList installed(const QString &design, const QString &standIn)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()) || QFontDatabase::hasFamily(design))
        return {design, standIn};
    return {standIn};
}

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
    static const QStringList families = installed(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    return make(families, QFont::SansSerif, points, bold);
}

QFont arial(double points)
{
    static const QStringList families = installed(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    return make(families, QFont::SansSerif, points, false);
}

QFont courierNew(double points)
{
    static const QStringList families = installed(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    return make(families, QFont::Monospace, points, false);
}

} // namespace Fonts
