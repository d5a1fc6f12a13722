#pragma once

#include <QString>
#include <QStringList>
#include <QMessageBox>
#include <QTimer>

class QComboBox;
class QListView;
class QWidget;

// Helpers for the tests that drive a real main window on the offscreen platform.
namespace WindowTest {

// The user settings (the colour theme) go to a temporary folder for the whole test program.
void useTemporarySettings(const QString &directory);

// The name of the control that has the keyboard focus (the combo box for its line edit).
QString focusName();

// Shows the window, makes it the active one and waits until it is.
bool showActive(QWidget &window);

// The lines of a list (the visible result list, the hidden work list), in their order.
QStringList lines(const QListView *view);

// The entries of a combo box's drop-down list (the input history), in their order.
QStringList items(const QComboBox *combo);

} // namespace WindowTest

// Answers the next modal box: records its caption, text and buttons and presses the button
// asked for, else OK (or its default button). Arm it before the action that opens the box.
class ModalBoxCatcher
{
public:
    explicit ModalBoxCatcher(QMessageBox::StandardButton press = QMessageBox::NoButton);
    ~ModalBoxCatcher();

    bool caught() const { return m_caught; }
    const QString &caption() const { return m_caption; }
    const QString &text() const { return m_text; }
    const QString &informativeText() const { return m_informativeText; }
    const QStringList &buttons() const { return m_buttons; }
    // Waits for a box to be caught (when it is opened outside the test's own call stack).
    bool wait(int milliseconds = 5000);

private:
    void poll();

    QTimer m_timer;
    QMessageBox::StandardButton m_press;
    bool m_caught = false;
    QString m_caption;
    QString m_text;
    QString m_informativeText;
    QStringList m_buttons;
};
