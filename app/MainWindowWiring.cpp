// Which handler each event of the window's controls reaches.
#include "app/MainWindow.h"

#include "app/LetterBox.h"
#include "app/PictureBox.h"

#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>

// The menus, the input controls and the result list with its model must exist before this runs,
// because it dereferences them. Run it once: a second pass would connect every signal again and
// each click would act twice. The buttons and boxes of the structure panel are left to
// connectPanelHandlers, since ensurePanel builds them only on demand.
void MainWindow::connectHandlers()
{
    // This signal also fires for text set by code, so setInputText sets off the same change rules
    // as typing does.
    connect(SaisieCBox, &QComboBox::editTextChanged, this, &MainWindow::SaisieCBox_TextChanged);
    SaisieCBox->installEventFilter(this); // focus lost: ComboBox1_LostFocus
    connect(saisie, &QLineEdit::textChanged, this, &MainWindow::saisie_TextChanged);
    connect(nblettre, &QComboBox::editTextChanged, this, &MainWindow::nblettre_TextChanged);
    connect(Button1, &QPushButton::clicked, this, &MainWindow::Button1_Click);

    connect(RCommand1, &QPushButton::clicked, this, &MainWindow::RCommand1_Click);
    // Each lambda keeps its own copy of i. The signal is triggered rather than toggled, so the
    // setChecked calls in tickTheme do not lead back into aaa_Click.
    for (int i = 0; i < int(aaa.size()); ++i)
        connect(aaa[std::size_t(i)], &QAction::triggered, this, [this, i] { aaa_Click(i); });

    connect(RCommand7, &QPushButton::clicked, this, &MainWindow::RCommand7_Click);
    connect(RCommand5, &QPushButton::clicked, this, &MainWindow::RCommand5_Click);
    connect(RCommand10, &QPushButton::clicked, this, &MainWindow::RCommand10_Click);
    connect(RCommand11, &QPushButton::clicked, this, &MainWindow::RCommand11_Click);
    connect(RCommand9, &QPushButton::clicked, this, &MainWindow::RCommand9_Click);
    connect(Rverifier, &QPushButton::clicked, this, &MainWindow::Rverifier_Click);
    // The connection belongs to the selection model the list has now; giving the list another
    // model would replace that object and leave picks unheard.
    connect(result->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MainWindow::result_SelectedIndexChanged);

    connect(RImp, &QPushButton::clicked, this, &MainWindow::RImp_Click);
    connect(aide, &QAction::triggered, this, &MainWindow::aide_Click);
    connect(PictureSite, &PictureBox::clicked, this, &MainWindow::PictureBox1_Click);
    connect(apropos, &QAction::triggered, this, &MainWindow::apropos_Click);

    // F1 opens the help at the page of the search last asked for.
    connectHelpPages({{RCommand7, "html/anagrammes.htm"}, {RCommand5, "html/nplus1.htm"}, {RCommand10, "html/pivots.htm"},
                      {RCommand11, "html/rallonges.htm"}, {RCommand9, "html/tirage.htm"}, {Rverifier, "html/verifier.htm"}});
    auto *helpKey = new QShortcut(QKeySequence::HelpContents, this);
    connect(helpKey, &QShortcut::activated, this, &MainWindow::showHelpAtCurrentPage);
}

// ensurePanel calls this right after building the panel, and its Label7 test keeps it to one run.
void MainWindow::connectPanelHandlers()
{
    for (LetterBox *box : txtNumber.boxes) {
        connect(box, &LetterBox::keyDown, this, &MainWindow::txtNumber_KeyDown);
        connect(box, &LetterBox::carriageReturn, this, &MainWindow::txtNumber_KeyPress);
        connect(box, &LetterBox::clicked, this, &MainWindow::txtNumber_Click);
        // The index is read once, here. Text changed by code counts too: RCommand3_Click emptying
        // a filled box runs this rule, while clearing an already empty box emits nothing.
        connect(box, &QLineEdit::textChanged, this, [this, i = box->index()] { txtNumber_TextChanged(i); });
    }
    for (LetterBox *box : oblig.boxes) {
        connect(box, &LetterBox::keyDown, this, &MainWindow::Oblig_KeyDown);
        connect(box, &LetterBox::carriageReturn, this, &MainWindow::Oblig_KeyPress);
        connect(box, &LetterBox::clicked, this, &MainWindow::Oblig_Click);
        connect(box, &QLineEdit::textChanged, this, [this, i = box->index()] { Oblig_TextChanged(i); });
    }
    for (LetterBox *box : interdit.boxes) {
        connect(box, &LetterBox::keyDown, this, &MainWindow::Interdit1_KeyDown);
        connect(box, &LetterBox::carriageReturn, this, &MainWindow::Interdit1_KeyPress);
        connect(box, &LetterBox::clicked, this, &MainWindow::Interdit1_Click);
        connect(box, &QLineEdit::textChanged, this, [this, i = box->index()] { Interdit1_TextChanged(i); });
    }
    connect(RCommand3, &QPushButton::clicked, this, &MainWindow::RCommand3_Click);
    connect(RCommand2, &QPushButton::clicked, this, &MainWindow::RCommand2_Click);
    connect(PictureAide, &PictureBox::clicked, this, &MainWindow::PictureBox2_Click_1);
    // Slots run in connection order, so the search, with any message box it shows, ends before the
    // help page changes.
    connectHelpPages({{RCommand2, "html/rtf202er.htm"}});
}

// The lambdas keep only the pointer to the page name, so pass string literals, which outlive the
// buttons.
void MainWindow::connectHelpPages(std::initializer_list<std::pair<QPushButton *, const char *>> pages)
{
    for (const auto &[button, page] : pages)
        connect(button, &QPushButton::clicked, this, [this, page = page] { m_helpPage = QLatin1String(page); });
}
