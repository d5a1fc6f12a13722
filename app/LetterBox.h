#pragma once

#include <QLineEdit>

// One box of a letter-box array: a one-character text box that knows its index in the array
// and reports its key-down, carriage return and click to the window.
class LetterBox : public QLineEdit
{
    Q_OBJECT

public:
    LetterBox(int index, QWidget *parent);
    int index() const { return m_index; }

    // Keys A to Z, whatever the modifiers say.
    static bool isLetterKey(int key) { return key >= Qt::Key_A && key <= Qt::Key_Z; }

signals:
    // Before the character of the key reaches the box; only the key code matters.
    void keyDown(int index, int key, bool keypad);
    // Enter or Return typed in the box.
    void carriageReturn(int index);
    void clicked(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_index;
};
