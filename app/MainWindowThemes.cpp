// The five colour themes: the window background, the ten buttons and the captions. The
// choice is ticked in the menu and kept in the user's settings (cpanel / cdesk / asd).
#include "app/MainWindow.h"

#include "app/ColourThemes.h"
#include "app/ThemeSetting.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

void setRole(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(role, colour);
    widget->setPalette(p);
}

} // namespace

void MainWindow::col0()
{
    applyColours(0);
}

void MainWindow::col1()
{
    applyColours(1);
}

void MainWindow::col2()
{
    applyColours(2);
}

void MainWindow::col3()
{
    applyColours(3);
}

void MainWindow::col4()
{
    applyColours(4);
}

void MainWindow::applyColours(int number)
{
    m_theme = number;
    const ColourThemes::Theme theme = ColourThemes::theme(number);
    setRole(this, QPalette::Window, theme.window);
    for (QPushButton *b : {Rverifier, RCommand7, RCommand5, RCommand11, RCommand10, RCommand9, RImp, RCommand1})
        setRole(b, QPalette::Button, theme.buttons);
    setRole(Label8, QPalette::WindowText, theme.busyAndCountText);
    setRole(nb_anag, QPalette::WindowText, theme.busyAndCountText);
    if (Label7)
        applyPanelColours(number);
}

void MainWindow::applyPanelColours(int number)
{
    const ColourThemes::Theme theme = ColourThemes::theme(number);
    for (QPushButton *b : {RCommand2, RCommand3})
        setRole(b, QPalette::Button, theme.buttons);
    const std::array<QLabel *, 6> captions = {Label7, Label5, Label6, Label2, Label3, Label4};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        QLabel *caption = captions[i];
        setRole(caption, QPalette::WindowText, theme.captionText[i]);
        caption->setAutoFillBackground(theme.captionBackground.has_value());
        if (theme.captionBackground)
            setRole(caption, QPalette::Window, *theme.captionBackground);
    }
}

// Exactly one theme item carries the check mark.
void MainWindow::tickTheme(int number)
{
    for (int i = 0; i < ColourThemes::Count; ++i) {
        if (i != number)
            aaa[std::size_t(i)]->setChecked(false);
    }
    aaa[std::size_t(number)]->setChecked(true);
}

void MainWindow::aaa_Click(int index)
{
    tickTheme(index);
    applyTheme(index);
    storeTheme(index);
}

void MainWindow::applyTheme(int number)
{
    switch (number) {
    case 0: col0(); break;
    case 1: col1(); break;
    case 2: col2(); break;
    case 4: col4(); break;
    default: col3(); break;
    }
}

// A stored value other than "0" to "4" gives theme 3 and stays as it is; so does a settings
// file that cannot be one of ours.
void MainWindow::loadTheme()
{
    const int number = ColourThemes::fromStored(ThemeSetting::read(ThemeSetting::file()));
    tickTheme(number);
    applyTheme(number);
}

// A theme that cannot be stored stays for the session; the player is told once.
void MainWindow::storeTheme(int number)
{
    const QString file = ThemeSetting::file();
    const ThemeSetting::WriteResult result = ThemeSetting::write(file, number);
    if (result == ThemeSetting::WriteResult::Written || m_themeStoreFailureTold)
        return;
    m_themeStoreFailureTold = true;
    const QString shown = QDir::toNativeSeparators(file);
    showMessage(result == ThemeSetting::WriteResult::NotSettings
                    ? QStringLiteral("« %1 » n'est pas un fichier de réglages d'Orlavi : il est laissé tel quel. Le jeu de "
                                     "couleurs choisi reste appliqué jusqu'à la fermeture d'Orlavi, sans être enregistré.")
                          .arg(shown)
                    : QStringLiteral("Le jeu de couleurs choisi n'a pas pu être enregistré dans « %1 » : "
                                     "il reste appliqué jusqu'à la fermeture d'Orlavi.")
                          .arg(shown),
                BoxIcon::Warning);
}
