#pragma once

#include <QStringList>

class QString;
class QWidget;

// Pictures of the main window for the documentation: each shot of the tour brings the window
// into one state and saves it as <name>.png (frame included when a window manager draws one).
// The shots run in order, each from the state the one before left.
namespace ScreenshotTour {

// The names of every shot, in the order of the tour.
QStringList shotNames();

// Takes the shots named (every shot when `wanted` is empty) into `directory`, from the event
// loop, then ends it: the exit status is 0 when every picture was written, 1 otherwise.
void start(QWidget &window, const QString &directory, const QStringList &wanted);

} // namespace ScreenshotTour
