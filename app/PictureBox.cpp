/*
 * Turns a left-button release inside the label into clicked(); releasing outside emits nothing.
 */
#include "app/PictureBox.h"

#include <QMouseEvent>

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
