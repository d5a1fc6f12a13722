#include "app/LetterBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

LetterBox::LetterBox(int index, QWidget *parent)
    : QLineEdit(parent)
    , m_index(index)
{
    setMaxLength(1);
    setAlignment(Qt::AlignCenter);
}

void LetterBox::keyPressEvent(QKeyEvent *event)
{
    emit keyDown(m_index, event->key(), event->modifiers().testFlag(Qt::KeypadModifier));

    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        emit carriageReturn(m_index);
        return;
    }
    // A letter key has left its capital in this box; its character (or Ctrl's paste, cut,
    // undo...) would only be refused by a full box, so it goes no further.
    if (isLetterKey(key)) {
        event->accept();
        return;
    }
    // Any other character belongs to this box, even if the focus has moved on meanwhile.
    QLineEdit::keyPressEvent(event);
}

void LetterBox::mousePressEvent(QMouseEvent *event)
{
    emit clicked(m_index);
    QLineEdit::mousePressEvent(event);
}
