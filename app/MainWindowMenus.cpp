// The menu strip along the top edge: Options > Couleur with the five themes, and "?" with
// the help and the About window. Menu pictures are shown at their own size.
#include "app/MainWindow.h"

#include "app/Pictures.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>

namespace {

// Lets a menu show its pictures at their own size: the icon room of its items is as large as
// its largest picture, and a smaller picture is not stretched to it.
class MenuPictureStyle : public QProxyStyle
{
public:
    MenuPictureStyle(int pictureExtent, QObject *owner)
        : m_extent(pictureExtent)
    {
        setParent(owner);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_SmallIconSize)
            return m_extent;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int m_extent;
};

QMenu *menu(QWidget *parent, const char *name, const QString &title)
{
    auto *m = new QMenu(title, parent);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}

} // namespace

void MainWindow::createMenus()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    MainMenu1->setGeometry(0, 0, 668, 22);
    MainMenu1->setMaximumHeight(22);
    MainMenu1->setContentsMargins(7, 2, 0, 2);
    MainMenu1->setAutoFillBackground(true);
    QPalette white = MainMenu1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Button, Qt::white);
    MainMenu1->setPalette(white);
    MainMenu1->setFocusPolicy(Qt::NoFocus);
    MainMenu1->raise(); // above the top of the vertical separator

    options = menu(this, "options", QStringLiteral("&Options"));
    options->setStyle(new MenuPictureStyle(32, options));
    couleur = menu(options, "couleur", QStringLiteral("&Couleur"));
    const QStringList themeNames = {QStringLiteral("&Saumon"), QStringLiteral("&Marron"), QStringLiteral("&Bois"),
                                    QStringLiteral("&Gris"), QStringLiteral("B&leu gris")};
    for (int i = 0; i < 5; ++i) {
        aaa[i] = couleur->addAction(themeNames.at(i));
        aaa[i]->setObjectName(QStringLiteral("_aaa_%1").arg(i));
        aaa[i]->setCheckable(true);
    }
    options->addMenu(couleur);
    MainMenu1->addMenu(options);

    inte = menu(this, "inte", QStringLiteral("&?"));
    inte->setStyle(new MenuPictureStyle(27, inte));
    aide = inte->addAction(QStringLiteral("&Aide"));
    aide->setObjectName(QStringLiteral("aide"));
    sep1 = inte->addSeparator();
    sep1->setObjectName(QStringLiteral("sep1"));
    apropos = inte->addAction(QStringLiteral("A &propos"));
    apropos->setObjectName(QStringLiteral("apropos"));
    MainMenu1->addMenu(inte);

    for (QMenu *m : {options, inte})
        connect(m, &QMenu::aboutToShow, this, &MainWindow::setMenuPictures);
}

// The menus' pictures, rendered once the window's first paint is on screen (afterFirstPaint),
// or when a menu opens before that.
void MainWindow::setMenuPictures()
{
    if (m_menuPicturesSet)
        return;
    m_menuPicturesSet = true;
    const qreal dpr = devicePixelRatioF();
    couleur->menuAction()->setIcon(Pictures::icon(QStringLiteral("couleur"), 32, 32, dpr));
    aide->setIcon(Pictures::icon(QStringLiteral("aide"), 25, 25, dpr));
    apropos->setIcon(Pictures::icon(QStringLiteral("apropos"), 22, 27, dpr));
}
