// Construction of the main window and its lifecycle: load, first show, activation, closing,
// and the client size that every layout is given in.
#include "app/MainWindow.h"

#include "app/PanelLayout.h"
#include "app/PictureBox.h"
#include "app/Pictures.h"
#include "dictionary/StoreError.h"
#include "dictionary/StoreCheck.h"
#include "fonts/Fonts.h"
#include "results/WindowResultPane.h"
#include "search/InputRules.h"

#include <QComboBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QShowEvent>
#include <QTimer>

MainWindow::MainWindow(StoreConfig store, QWidget *parent)
    : QWidget(parent)
    , m_store(std::move(store))
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Orlavi"));
    // The structure panel, the menus' pictures, the program icon and the dictionary check come
    // after the first paint (see event()): building controls the compact window does not show,
    // rendering pictures it does not show or opening the store would hold the window back.
    // A fixed single border: minimise and close, no maximise; always above other windows.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFont(Fonts::verdana(9.75));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(234, 234, 234));
    setPalette(background);
    setAutoFillBackground(true);
    setFixedSize(668, 524); // the designed client area; the load step sets the compact size

    createControls();
    createMenus();
    connectHandlers();
    setAccessibleNames();
}

MainWindow::~MainWindow() = default;

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        di_Activated();
    if (event->type() == QEvent::Paint && !m_firstPainted) {
        m_firstPainted = true;
        QTimer::singleShot(0, this, &MainWindow::afterFirstPaint);
    }
    return QWidget::event(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    if (!m_loaded && !event->spontaneous()) {
        m_loaded = true;
        di_Load();
        QTimer::singleShot(0, this, &MainWindow::MainWindow_Shown);
    }
    QWidget::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    di_FormClosing(event);
    if (event->isAccepted())
        di_FormClosed();
}

// Closing is never refused, and nothing is saved: the colour theme is stored when chosen.
void MainWindow::di_FormClosing(QCloseEvent *event)
{
    event->accept();
}

void MainWindow::di_FormClosed()
{
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (MainMenu1)
        MainMenu1->setGeometry(0, 0, width(), 22); // the menu strip follows the top edge
}

void MainWindow::di_Load()
{
    LARGEUR_REF = qint16(PictureSite->width());
    HAUTEUR_REF = qint16(PictureSite->height());
    UNITE_H = float(LARGEUR_REF) / 29.0f;
    UNITE_V = float(HAUTEUR_REF) / 29.0f;

    loadTheme();

    SaisieCBox->lineEdit()->setMaxLength(InputRules::InputFieldLength);

    setClientSize(pixelsH(PanelLayout::CompactWidth), pixelsV(PanelLayout::CompactHeight));
}

void MainWindow::MainWindow_Shown()
{
    SaisieCBox->setFocus();
}

// From the event loop once the window's first paint is on screen: what that paint does not
// show. The start-up check runs here so that opening the dictionary never holds the window
// back; a failure is still told in its box, over the open window.
void MainWindow::afterFirstPaint()
{
    ensurePanel();
    setMenuPictures();
    setWindowIcon(Pictures::programIcon());
    checkDictionary();
}

// The dictionary opens and answers; a failure is told in a box, and the window goes on.
void MainWindow::checkDictionary()
{
    try {
        StoreCheck::run(m_store);
    } catch (const StoreError &error) {
        showMessage(QStringLiteral("Le dictionnaire n'a pas pu être ouvert au démarrage. La fenêtre reste ouverte, "
                                   "mais chaque recherche signalera ce problème tant que le dictionnaire "
                                   "restera inaccessible.\n\n")
                        + error.message(),
                    BoxIcon::Warning);
    }
}

void MainWindow::di_Activated()
{
    SaisieCBox->setFocus();
}

// The client area is what the layouts count on; the window manager adds its frame around it,
// and the window keeps that size (the user cannot resize it).
void MainWindow::setClientSize(int width, int height)
{
    setFixedSize(width, height);
}
