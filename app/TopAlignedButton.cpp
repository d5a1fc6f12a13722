/*
 * Paints a push button in two passes: the style draws the control with an empty caption, then the
 * caption is drawn separately against the top of the contents area.
 */
#include "app/TopAlignedButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void TopAlignedButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Saved before the option is cleared, or the style would also draw the caption at its own
    // place.
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option); // the button without its caption

    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // A pressed or checked button moves its contents by the style's shift, and the caption has to
    // follow.
    if (option.state & (QStyle::State_On | QStyle::State_Sunken))
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    painter.drawItemText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, option.palette, isEnabled(),
                         caption, QPalette::ButtonText);
}
