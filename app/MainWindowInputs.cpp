// The input field and its history, the N+1 caption and the letter-count box, and the 24
// letter boxes of the structure panel.
#include "app/MainWindow.h"

#include "app/LetterBox.h"
#include "results/PickBack.h"
#include "search/InputRules.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

// --- The input field ------------------------------------------------------------------

void MainWindow::SaisieCBox_TextChanged(const QString &text)
{
    // A character pasted or typed into the last place is cut in two by the field's length; a
    // letter that came decomposed (e and a combining accent) is kept composed.
    if (const QString whole = InputRules::withoutCutCharacter(InputRules::composed(text)); whole != text) {
        SaisieCBox->setEditText(whole);
        return;
    }
    followInputLength(int(text.size()));
}

void MainWindow::saisie_TextChanged(const QString &text)
{
    followInputLength(int(text.size()));
}

// The N+1 caption and the letter-count box follow the length of what was typed.
void MainWindow::followInputLength(int length)
{
    RCommand5->setText(InputRules::n1Caption(length));
    const InputRules::LetterCount count = InputRules::letterCountFor(length);
    nblettre->clear();
    nblettre->addItems(count.list);
    nblettre->setEditText(count.text);
}

void MainWindow::nblettre_TextChanged(const QString &text)
{
    const QString corrected = InputRules::correctedLetterCount(text, int(SaisieCBox->currentText().size()));
    if (corrected != text)
        nblettre->setEditText(corrected);
}

void MainWindow::ComboBox1_LostFocus()
{
    recordInHistory();
}

// The input goes to the top of its history unless it is empty or already heads it.
void MainWindow::recordInHistory()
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
void MainWindow::Button1_Click()
{
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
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
void MainWindow::letterClick(BoxArray<N> &array, int index)
{
    array.focusField = qint16(index);
}

// Only the key code counts, whatever Shift, Ctrl or Alt say: a letter key leaves its capital.
template <std::size_t N>
void MainWindow::letterKeyDown(BoxArray<N> &array, int index, int key)
{
    if (LetterBox::isLetterKey(key))
        array.boxes[std::size_t(index)]->setText(QChar(key));
}

// A box that gets a character sends the focus on to the next one; an emptied box sends it to
// the box recorded last; the last box sends it back to the first.
template <std::size_t N>
void MainWindow::letterTextChanged(BoxArray<N> &array, int index)
{
    const int last = int(N) - 1;
    if (index == last) {
        array.focusField = 0;
    } else if (!array.boxes[std::size_t(index)]->text().isEmpty()) {
        array.focusField = qint16(index + 1);
    }
    array.boxes[std::size_t(array.focusField)]->setFocus();
}

void MainWindow::txtNumber_Click(int index)
{
    letterClick(txtNumber, index);
}

void MainWindow::Oblig_Click(int index)
{
    letterClick(oblig, index);
}

void MainWindow::Interdit1_Click(int index)
{
    letterClick(interdit, index);
}

void MainWindow::txtNumber_KeyDown(int index, int key, bool keypad)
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

void MainWindow::Oblig_KeyDown(int index, int key, bool)
{
    letterKeyDown(oblig, index, key);
}

void MainWindow::Interdit1_KeyDown(int index, int key, bool)
{
    letterKeyDown(interdit, index, key);
}

// Enter in any letter box starts the structure search.
void MainWindow::txtNumber_KeyPress(int)
{
    Code_RCommand2();
}

void MainWindow::Oblig_KeyPress(int)
{
    Code_RCommand2();
}

void MainWindow::Interdit1_KeyPress(int)
{
    Code_RCommand2();
}

void MainWindow::txtNumber_TextChanged(int index)
{
    letterTextChanged(txtNumber, index);
}

void MainWindow::Oblig_TextChanged(int index)
{
    letterTextChanged(oblig, index);
}

void MainWindow::Interdit1_TextChanged(int index)
{
    letterTextChanged(interdit, index);
}
