#include "app/WindowStyle.h"

#include "app/LazyIcon.h"

#include <QPointer>
#include <QStyleFactory>

WindowStyle::WindowStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QIcon WindowStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    const bool overflowButton = standardIcon == SP_ToolBarHorizontalExtensionButton
                                || standardIcon == SP_ToolBarVerticalExtensionButton;
    // With an option, the picture depends on it (its direction): it is made now. Without one,
    // the picture depends on nothing else than the application's direction.
    if (!overflowButton || option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    return LazyIcon::make([style = QPointer<QStyle>(baseStyle()), standardIcon] {
        return style ? style->standardIcon(standardIcon) : QIcon();
    });
}
