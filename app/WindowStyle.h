#pragma once

#include <QProxyStyle>

// The program's style: Fusion, whose buttons paint their own colours, with the pictures of
// the toolbars' overflow buttons made on first use. The menu bar builds such a button that
// shows only when its menus do not fit; reading its pictures would load every image format
// plugin before the window's first paint.
class WindowStyle : public QProxyStyle
{
    Q_OBJECT

public:
    WindowStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
