#pragma once

#include <QLabel>

// A picture box: a picture that can be clicked (with the hand cursor).
class PictureBox : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
