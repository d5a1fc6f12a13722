#pragma once

class QWidget;

// Pictures of the window for the documentation, taken by the program itself when the
// environment variable ORLAVI_CAPTURE_DIR names a folder: each shot of the tour brings the
// window into one state and saves it there as <name>.png (frame included when a window
// manager draws one); then the program ends. ORLAVI_CAPTURE_SHOTS may list the shots to
// take, separated by commas. tools/screenshot.sh runs it under Xvfb.
namespace ScreenshotTour {

// Does nothing unless ORLAVI_CAPTURE_DIR is set.
void startIfAsked(QWidget &window);

} // namespace ScreenshotTour
