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

// Outer sizes, frame included.
inline constexpr int CompactWidth = 302;
inline constexpr int CompactHeight = 287;
inline constexpr int WideWidth = 559;
inline constexpr int TallWidth = 303;
inline constexpr int TallHeight = 540;

// A quantity in layout units as pixels: the product taken in single precision, rounded to
// the nearest whole pixel with halves going to the even neighbour.
int toPixels(int units, float unit);

// What one press of the panel toggle does, read from the outer size in pixels.
enum class Step { ToWide, ToTall, ToCompact, Nothing };
Step stepFrom(int outerWidth, int outerHeight, float unitH, float unitV);

} // namespace PanelLayout
