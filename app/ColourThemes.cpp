/*
 * Supplies the main window's colours as plain values and turns a stored setting into a theme
 * number. A setting passes through fromStored, whose result suits theme, which builds a fresh
 * Theme on each call. The caption colours and the names from captionNames are matched by position
 * alone, so both orders must change together.
 */
#include "app/ColourThemes.h"

namespace ColourThemes {

namespace {
const QColor White(255, 255, 255);
const QColor LightGoldenrodYellow(250, 250, 210);
const QColor Tan(210, 180, 140);
const QColor DimGray(105, 105, 105);
const QColor ForestGreen(34, 139, 34);
const QColor MediumSlateBlue(123, 104, 238);
const QColor DarkGoldenrod(184, 134, 11);
const QColor Chocolate(210, 105, 30);
const QColor DarkMagenta(139, 0, 139);
const QColor Parchment(237, 213, 180);

// Repeats one colour for the six captions, for themes that don't tell them apart.
std::array<QColor, 6> same(const QColor &c)
{
    return {c, c, c, c, c, c};
}
} // namespace

const std::array<QString, 6> &captionNames()
{
    static const std::array<QString, 6> names = {QStringLiteral("Label7"), QStringLiteral("Label5"), QStringLiteral("Label6"),
                                                 QStringLiteral("Label2"), QStringLiteral("Label3"), QStringLiteral("Label4")};
    return names;
}

Theme theme(int number)
{
    switch (number) {
    case 0: { // Saumon
        const QColor window(197, 135, 129);
        return {window, LightGoldenrodYellow, window, same(White), White};
    }
    case 1: { // Marron
        const QColor window(124, 114, 90);
        return {window, QColor(250, 250, 169), window, same(Parchment), Parchment};
    }
    case 2: // Bois
        return {Tan, LightGoldenrodYellow, std::nullopt, same(DimGray), DimGray};
    case 4: { // Bleu gris
        const QColor window(134, 153, 142);
        return {window, LightGoldenrodYellow, window, same(Parchment), Parchment};
    }
    // Number 3 has no case of its own and lands here with any number outside 0 to 4, so Default
    // must stay 3.
    default: // Gris
        return {QColor(234, 234, 234), QColor(253, 251, 244), std::nullopt,
                {ForestGreen, ForestGreen, ForestGreen, MediumSlateBlue, DarkGoldenrod, Chocolate}, DarkMagenta};
    }
}

int fromStored(const QString &stored)
{
    // The length test comes first, so an empty string never reaches at(0). "4" gives 4; "12" fails
    // on its length and gives 3.
    if (stored.size() == 1 && stored.at(0) >= QLatin1Char('0') && stored.at(0) <= QLatin1Char('4'))
        return stored.at(0).unicode() - '0';
    return Default;
}

} // namespace ColourThemes
