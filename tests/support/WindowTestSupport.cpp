/*
 * Lets a test drive real windows: it redirects their settings, waits for activation, reads focus
 * and list contents, and answers message boxes. ModalBoxCatcher works from a timer, because a
 * modal box blocks the code that opened it while its own event loop still delivers timeouts.
 */
#include "tests/support/WindowTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

namespace WindowTest {

void useTemporarySettings(const QString &directory)
{
    // Settings objects that already exist keep their path, so this must run before the first one
    // is created.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, directory);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(directory)); // where the window looks for it
}

QString focusName()
{
    QWidget *w = QApplication::focusWidget();
    if (!w)
        return QString();
    // An unnamed child of a combo box is reported under the combo's name; a child with a name of
    // its own keeps it.
    if (auto *combo = qobject_cast<QComboBox *>(w->parentWidget()); combo && w->objectName().isEmpty())
        return combo->objectName();
    return w->objectName();
}

bool showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    QCoreApplication::processEvents(); // the first-shown handler runs from the event loop
    return true;
}

QStringList lines(const QListView *view)
{
    QStringList all;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        all.append(view->model()->index(r, 0).data().toString());
    return all;
}

QStringList items(const QComboBox *combo)
{
    QStringList all;
    for (int i = 0; i < combo->count(); ++i)
        all.append(combo->itemText(i));
    return all;
}

} // namespace WindowTest

// Polling starts at once, every 20 ms. The callback holds `this`, which is sound because the timer
// is a member and stops with the object.
ModalBoxCatcher::ModalBoxCatcher(QMessageBox::StandardButton press) : m_press(press)
{
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

ModalBoxCatcher::~ModalBoxCatcher() = default;

// Does nothing while no modal widget is active or the active one is not a message box, so the
// timer simply tries again.
void ModalBoxCatcher::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
        return;
    // Stopped before the click, so one catcher answers one box and its record is not overwritten
    // by a later one.
    m_timer.stop();
    m_caught = true;
    m_caption = box->windowTitle();
    m_text = box->text();
    m_informativeText = box->informativeText();
    for (QAbstractButton *b : box->buttons())
        m_buttons.append(b->text());
    // With Yes asked for on a box that has only OK, button() gives null and OK is pressed. A box
    // with neither falls back to its default button, and one without a default is rejected, so the
    // test does not hang.
    if (QAbstractButton *asked = m_press != QMessageBox::NoButton ? box->button(m_press) : nullptr)
        asked->click();
    else if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        ok->click();
    else if (box->defaultButton())
        box->defaultButton()->click();
    else
        box->reject();
}

// Runs the event loop while waiting, which lets the timer poll. Returns true at once when a box
// was caught earlier, false when the time runs out.
bool ModalBoxCatcher::wait(int milliseconds)
{
    return QTest::qWaitFor([this] { return m_caught; }, milliseconds);
}
