#pragma once

#include <QPushButton>

// A push button whose caption is drawn at the top of the button, centred across it.
class TopAlignedButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};
