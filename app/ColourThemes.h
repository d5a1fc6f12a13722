#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <optional>

// The five colour themes of the main window, numbered 0 to 4 like their menu items.
namespace ColourThemes {

inline constexpr int Count = 5;
inline constexpr int Default = 3;

struct Theme
{
    QColor window;
    QColor buttons;
    // The six captions Label7, Label5, Label6, Label2, Label3, Label4, in that order.
    std::optional<QColor> captionBackground; // none: transparent
    std::array<QColor, 6> captionText;
    QColor busyAndCountText; // Label8 and nb_anag, whose backgrounds stay transparent
};

// The object names of the six captions, in the order of Theme::captionText.
const std::array<QString, 6> &captionNames();

// Theme number 0 to 4; any other number gives the default theme.
Theme theme(int number);

// The theme a stored setting selects: "0" to "4" give their number, anything else (a
// missing entry included) the default theme.
int fromStored(const QString &stored);

} // namespace ColourThemes
