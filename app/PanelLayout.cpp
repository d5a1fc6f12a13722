/*
 * Works out where the panel's controls go, turns layout units into pixels and picks the next
 * layout from the client size. It keeps no state: MainWindow passes in the origin, size and units,
 * and finds each control by the object name given here.
 */
#include "app/PanelLayout.h"

#include "search/SearchText.h"

namespace PanelLayout {

std::vector<Placement> placements(int originX, int originY)
{
    std::vector<Placement> all;
    auto add = [&](const QString &name, int dx, int dy) { all.push_back({name, originX + dx, originY + dy}); };
    add(QStringLiteral("Label7"), 16, 8);
    add(QStringLiteral("Label5"), 91, 8);
    add(QStringLiteral("Label6"), 156, 8);
    add(QStringLiteral("Combo1"), 119, 4);
    add(QStringLiteral("Combo2"), 187, 4);
    add(QStringLiteral("Label2"), 20, 37);
    // Boxes stand 22 units apart: the last, i = 8, has offset 196, so x = 508 from origin 312.
    for (int i = 0; i < 9; ++i)
        add(QStringLiteral("_txtNumber_%1").arg(i), 20 + 22 * i, 53);
    add(QStringLiteral("Label3"), 20, 87);
    for (int i = 0; i < 9; ++i)
        add(QStringLiteral("_oblig_%1").arg(i), 20 + 22 * i, 103);
    add(QStringLiteral("Label4"), 20, 137);
    for (int i = 0; i < 6; ++i)
        add(QStringLiteral("_interdit_%1").arg(i), 20 + 22 * i, 154);
    add(QStringLiteral("PictureAide"), 178, 151);
    add(QStringLiteral("RCommand2"), 20, 195);
    add(QStringLiteral("RCommand3"), 152, 195);
    return all;
}

int toPixels(int units, float unit)
{
    // For example, 255 units at 1.5 give 382.5, which becomes 382.
    const float product = float(units) * unit;
    return SearchText::roundHalfEven(double(product));
}

Step stepFrom(int clientWidth, int clientHeight, float unitH, float unitV)
{
    const float w = float(clientWidth);
    const float h = float(clientHeight);
    const float limitW = 500.0f * unitH;
    const float limitH = 480.0f * unitV;
    // With both units at 1, 290 x 255 goes wide, 543 x 255 tall and 291 x 497 compact. A width of
    // exactly 500 matches no test.
    if (w < limitW && h < limitH)
        return Step::ToWide;
    if (w > limitW)
        return Step::ToTall;
    if (w < limitW && h > limitH)
        return Step::ToCompact;
    return Step::Nothing;
}

} // namespace PanelLayout
