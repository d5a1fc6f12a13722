#pragma once

#include <QPixmap>

class QWidget;

// A picture of a window as the screen shows it, frame included; the window alone where the
// screen cannot give it (no window manager, or a scaled screen whose sizes disagree).
QPixmap captureWindow(QWidget &window);
