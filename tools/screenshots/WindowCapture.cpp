/*
 * Copies the window's frame rectangle from the screen, or renders the widget itself when that copy
 * is missing or differs in width.
 */
#include "tools/screenshots/WindowCapture.h"

#include <QScreen>
#include <QWidget>

QPixmap captureWindow(QWidget &window)
{
    const QRect frame = window.frameGeometry();
    if (QScreen *screen = window.screen()) {
        const QPixmap shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        if (!shot.isNull() && shot.width() == frame.width())
            return shot;
    }
    return window.grab();
}
