// The search handlers and the one way they all run a search; the pick-back of a result line
// into the input field.
#include "Frmain.h"

#include "AnagramSearch.h"
#include "LetterBox.h"
#include "PickBack.h"
#include "SearchText.h"
#include "StoreError.h"
#include "WindowResultPane.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>

// --- Running a search -------------------------------------------------------------------

void Frmain::setInputText(const QString &text)
{
    if (SaisieCBox->currentText() != text)
        SaisieCBox->setEditText(text); // the input's change rules follow
}

void Frmain::runInputSearch(const InputSearch &search)
{
    const QString cleaned = SearchText::clean(SaisieCBox->currentText());
    setInputText(cleaned);
    runSearch([&](ResultPane &pane) {
        SearchOutcome outcome = search(cleaned, pane);
        if (!outcome.cleaned.isNull())
            setInputText(outcome.cleaned);
        return outcome;
    });
}

void Frmain::runSearch(const PanelSearch &search)
{
    SearchOutcome outcome;
    try {
        outcome = search(*m_pane);
    } catch (const StoreError &error) {
        m_pane->hideBusy();
        m_pane->flush();
        showMessage(error.message(), QMessageBox::Warning);
        return;
    }
    m_pane->flush();
    if (!outcome.message.isEmpty())
        showMessage(outcome.message);
}

void Frmain::showMessage(const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, QStringLiteral("Orlavi"), text, QMessageBox::Ok, this);
    box.exec();
    // Back to the window, as the desktop does for the owner of a closed box.
    activateWindow();
    SaisieCBox->setFocus();
}

// --- The searches -------------------------------------------------------------------------

void Frmain::RCommand7_Click()
{
    runInputSearch([this](const QString &cleaned, ResultPane &pane) { return AnagramSearch(m_store).run(cleaned, pane); });
}

void Frmain::RCommand2_Click()
{
    Code_RCommand2();
}

// The structure search reads the 26 boxes of the panel.
void Frmain::Code_RCommand2()
{
    const StructurePanelTexts texts = structurePanelTexts();
    Q_UNUSED(texts);
}

StructurePanelTexts Frmain::structurePanelTexts() const
{
    StructurePanelTexts texts;
    for (const LetterBox *box : txtNumber.boxes)
        texts.positions.append(box->text());
    for (const LetterBox *box : oblig.boxes)
        texts.required.append(box->text());
    for (const LetterBox *box : interdit.boxes)
        texts.forbidden.append(box->text());
    texts.mini = Combo1->currentText();
    texts.maxi = Combo2->currentText();
    return texts;
}

void Frmain::writeStarInFirstPosition()
{
    txtNumber.boxes[0]->setText(QStringLiteral("*"));
}

// --- Pick-back --------------------------------------------------------------------------

void Frmain::result_SelectedIndexChanged()
{
    const QModelIndexList selected = result->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    setInputText(PickBack::inputFromLine(selected.first().data().toString()));
    recordInHistory();
}
