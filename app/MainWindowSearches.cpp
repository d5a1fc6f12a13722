// The search handlers and the one way they all run a search; the pick-back of a result line
// into the input field.
#include "app/MainWindow.h"

#include "app/LetterBox.h"
#include "dictionary/StoreError.h"
#include "results/PickBack.h"
#include "results/WindowResultPane.h"
#include "search/AnagramSearch.h"
#include "search/ExtensionSearch.h"
#include "search/LetterDrawSearch.h"
#include "search/NPlusOneSearch.h"
#include "search/PivotSearch.h"
#include "search/SearchText.h"
#include "search/StructureSearch.h"
#include "search/WordCheck.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>

// --- Running a search -------------------------------------------------------------------

void MainWindow::setInputText(const QString &text)
{
    if (SaisieCBox->currentText() != text)
        SaisieCBox->setEditText(text); // the input's change rules follow
}

void MainWindow::runInputSearch(const InputSearch &search)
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

void MainWindow::runSearch(const PanelSearch &search)
{
    if (m_followsStoreLocation)
        m_store = StoreConfig::located(QString(), m_programDirectory);
    SearchOutcome outcome;
    try {
        outcome = search(*m_pane);
    } catch (const StoreError &error) {
        // A search that failed shows no part of an answer, nor the lines of the one before.
        m_pane->clearBoth();
        m_pane->hideBusy();
        m_pane->flush();
        showMessage(error.message(), BoxIcon::Warning);
        return;
    }
    m_pane->flush();
    if (!outcome.message.isEmpty())
        showMessage(outcome.message);
}

void MainWindow::showMessage(const QString &text, BoxIcon icon)
{
    QMessageBox box(icon == BoxIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, QStringLiteral("Orlavi"), text,
                    QMessageBox::Ok, this);
    box.exec();
    // Back to the window, as the desktop does for the owner of a closed box.
    activateWindow();
    SaisieCBox->setFocus();
}

// --- The searches -------------------------------------------------------------------------

void MainWindow::RCommand7_Click()
{
    runInputSearch([this](const QString &cleaned, ResultPane &pane) { return AnagramSearch(m_store).run(cleaned, pane); });
}

void MainWindow::RCommand5_Click()
{
    runInputSearch([this](const QString &cleaned, ResultPane &pane) { return NPlusOneSearch(m_store).run(cleaned, pane); });
}

void MainWindow::RCommand10_Click()
{
    runInputSearch([this](const QString &cleaned, ResultPane &pane) { return PivotSearch(m_store).run(cleaned, pane); });
}

void MainWindow::RCommand11_Click()
{
    runInputSearch([this](const QString &cleaned, ResultPane &pane) { return ExtensionSearch(m_store).run(cleaned, pane); });
}

// The letter draw reads the letter count once the cleaned input is back in the input field,
// whose change rules have refilled `nblettre` from the new length.
void MainWindow::RCommand9_Click()
{
    runInputSearch([this](const QString &cleaned, ResultPane &pane) {
        return LetterDrawSearch(m_store).run(cleaned, nblettre->currentText(), pane);
    });
}

void MainWindow::Rverifier_Click()
{
    runInputSearch([this](const QString &cleaned, ResultPane &pane) { return WordCheck(m_store).run(cleaned, pane); });
}

void MainWindow::RCommand2_Click()
{
    Code_RCommand2();
}

// The structure search reads the 26 boxes of the panel, never the input field.
void MainWindow::Code_RCommand2()
{
    runSearch([this](ResultPane &pane) { return StructureSearch(m_store).run(structureInputs(), pane); });
}

StructureInputs MainWindow::structureInputs()
{
    ensurePanel();
    StructureInputs inputs;
    for (std::size_t i = 0; i < txtNumber.boxes.size(); ++i)
        inputs.positions[i] = txtNumber.boxes[i]->text();
    for (std::size_t i = 0; i < oblig.boxes.size(); ++i)
        inputs.required[i] = oblig.boxes[i]->text();
    for (std::size_t i = 0; i < interdit.boxes.size(); ++i)
        inputs.forbidden[i] = interdit.boxes[i]->text();
    inputs.mini = Combo1->currentText();
    inputs.maxi = Combo2->currentText();
    inputs.writeStarIntoFirstPosition = [this] { writeStarInFirstPosition(); };
    return inputs;
}

void MainWindow::writeStarInFirstPosition()
{
    txtNumber.boxes[0]->setText(QStringLiteral("*"));
}

// --- Pick-back --------------------------------------------------------------------------

void MainWindow::result_SelectedIndexChanged()
{
    const QModelIndexList selected = result->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    setInputText(PickBack::inputFromLine(selected.first().data().toString()));
    recordInHistory();
}
