// The input field and its history, the N+1 caption and the letter-count box, and the 24
// letter boxes of the structure panel.
#include "app/Frmain.h"

#include "app/LetterBox.h"
#include "results/PickBack.h"
#include "search/InputRules.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

// --- The input field ------------------------------------------------------------------

void Frmain::SaisieCBox_TextChanged(const QString &text)
{
    // A character pasted or typed into the last place is cut in two by the field's length; a
    // letter that came decomposed (e and a combining accent) is kept composed.
    if (const QString whole = InputRules::withoutCutCharacter(InputRules::composed(text)); whole != text) {
        SaisieCBox->setEditText(whole);
        return;
    }
    followInputLength(int(text.size()));
}

void Frmain::saisie_TextChanged(const QString &text)
{
    followInputLength(int(text.size()));
}

// The N+1 caption and the letter-count box follow the length of what was typed.
void Frmain::followInputLength(int length)
{
    RCommand5->setText(InputRules::n1Caption(length));
    const InputRules::LetterCount count = InputRules::letterCountFor(length);
    nblettre->clear();
    nblettre->addItems(count.list);
    nblettre->setEditText(count.text);
}

void Frmain::nblettre_TextChanged(const QString &text)
{
    const QString corrected = InputRules::correctedLetterCount(text, int(SaisieCBox->currentText().size()));
    if (corrected != text)
        nblettre->setEditText(corrected);
}

void Frmain::ComboBox1_LostFocus()
{
    recordInHistory();
}

// The input goes to the top of its history unless it is empty or already heads it.
void Frmain::recordInHistory()
{
    const QString text = SaisieCBox->currentText();
    std::optional<QString> first;
    if (SaisieCBox->count() > 0)
        first = SaisieCBox->itemText(0);
    if (InputHistory::shouldRecord(text, first)) {
        SaisieCBox->insertItem(0, text);
        if (SaisieCBox->currentText() != text)
            SaisieCBox->setEditText(text);
    }
}

// The hidden button would ask for the history entry one past the last one, which does not
// exist: it does nothing.
void Frmain::Button1_Click()
{
}

bool Frmain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SaisieCBox && event->type() == QEvent::FocusOut) {
        // Opening its own drop-down list does not take the focus from the input field.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            ComboBox1_LostFocus();
    }
    return QWidget::eventFilter(watched, event);
}

// --- The letter boxes -------------------------------------------------------------------

template <std::size_t N>
void Frmain::letterClick(BoxArray<N> &array, int index)
{
    array.focusField = qint16(index);
}

// Only the key code counts, whatever Shift, Ctrl or Alt say: a letter key leaves its capital.
template <std::size_t N>
void Frmain::letterKeyDown(BoxArray<N> &array, int index, int key)
{
    if (LetterBox::isLetterKey(key))
        array.boxes[std::size_t(index)]->setText(QChar(key));
}

// A box that gets a character sends the focus on to the next one; an emptied box sends it to
// the box recorded last; the last box sends it back to the first.
template <std::size_t N>
void Frmain::letterTextChanged(BoxArray<N> &array, int index)
{
    const int last = int(N) - 1;
    if (index == last) {
        array.focusField = 0;
    } else if (!array.boxes[std::size_t(index)]->text().isEmpty()) {
        array.focusField = qint16(index + 1);
    }
    array.boxes[std::size_t(array.focusField)]->setFocus();
}

void Frmain::txtNumber_Click(int index)
{
    letterClick(txtNumber, index);
}

void Frmain::Oblig_Click(int index)
{
    letterClick(oblig, index);
}

void Frmain::Interdit1_Click(int index)
{
    letterClick(interdit, index);
}

void Frmain::txtNumber_KeyDown(int index, int key, bool keypad)
{
    letterKeyDown(txtNumber, index, key);
    LetterBox *box = txtNumber.boxes[std::size_t(index)];
    // The jokers of the structure: the keypad's multiply key gives "*"; the comma key, which
    // carries "?" on a French keyboard (typed with Shift), gives "?".
    if (key == Qt::Key_Asterisk && keypad)
        box->setText(QStringLiteral("*"));
    else if ((key == Qt::Key_Comma || key == Qt::Key_Question) && !keypad)
        box->setText(QStringLiteral("?"));
}

void Frmain::Oblig_KeyDown(int index, int key, bool)
{
    letterKeyDown(oblig, index, key);
}

void Frmain::Interdit1_KeyDown(int index, int key, bool)
{
    letterKeyDown(interdit, index, key);
}

// Enter in any letter box starts the structure search.
void Frmain::txtNumber_KeyPress(int)
{
    Code_RCommand2();
}

void Frmain::Oblig_KeyPress(int)
{
    Code_RCommand2();
}

void Frmain::Interdit1_KeyPress(int)
{
    Code_RCommand2();
}

void Frmain::txtNumber_TextChanged(int index)
{
    letterTextChanged(txtNumber, index);
}

void Frmain::Oblig_TextChanged(int index)
{
    letterTextChanged(oblig, index);
}

void Frmain::Interdit1_TextChanged(int index)
{
    letterTextChanged(interdit, index);
}
