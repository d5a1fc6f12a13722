#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// The three arrangements of the main window and the place of the structure panel in each.
// Positions and sizes are layout units (pixels of the 96 DPI design); the window turns them
// into pixels with its units UNITE_H and UNITE_V.
namespace PanelLayout {

// One panel control and its offset from the panel origin, in layout units.
struct Placement
{
    QString name; // the control's object name
    int x;
    int y;
};

// Every control of the structure panel at the given origin (origin plus offset).
std::vector<Placement> placements(int originX, int originY);

inline constexpr int WideOriginX = 312;
inline constexpr int WideOriginY = 27;
inline constexpr int TallOriginX = 24;
inline constexpr int TallOriginY = 271;

// Client sizes, in layout units: the window's own area, the menu strip included, whatever
// frame and title bar the window manager draws around it (the outer size follows).
// Compact and tall: just wider than the result list (it ends at x = 286), narrower than the
// vertical separator Label13 (x = 293). Compact and wide: just taller than the bottom row (the
// busy label ends at y = 252), shorter than the horizontal separator Line2 (y = 257). Wide:
// the panel and a margin beside it; tall: the panel and a margin below it.
inline constexpr int CompactWidth = 290;
inline constexpr int CompactHeight = 255;
inline constexpr int WideWidth = 543;
inline constexpr int TallWidth = 291;
inline constexpr int TallHeight = 497;

// A quantity in layout units as pixels: the product taken in single precision, rounded to
// the nearest whole pixel with halves going to the even neighbour.
int toPixels(int units, float unit);

// What one press of the panel toggle does, read from the client size in pixels: the limits
// 500 and 480 units lie between the compact and the expanded sizes.
enum class Step { ToWide, ToTall, ToCompact, Nothing };
Step stepFrom(int clientWidth, int clientHeight, float unitH, float unitV);

} // namespace PanelLayout
