// Which handler each event of the window's controls reaches.
#include "app/Frmain.h"

#include "app/LetterBox.h"
#include "app/PictureBox.h"

#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

// Needs the controls, the letter boxes and the menu actions to exist already, since their pointers
// are used here unchecked. Call it once per window: a second call would make each handler run
// twice per event.
void Frmain::connectHandlers()
{
    // This signal also fires when code sets the text, so a handler that corrects the field is
    // entered again with the corrected text. The length followers then run on that text.
    connect(SaisieCBox, &QComboBox::editTextChanged, this, &Frmain::SaisieCBox_TextChanged);
    SaisieCBox->installEventFilter(this); // focus lost: ComboBox1_LostFocus
    connect(saisie, &QLineEdit::textChanged, this, &Frmain::saisie_TextChanged);
    // Refilling this box after a change of input fires the signal too. The handler writes back
    // only a differing value, which ends the recursion.
    connect(nblettre, &QComboBox::editTextChanged, this, &Frmain::nblettre_TextChanged);

    for (LetterBox *box : txtNumber.boxes) {
        // Emitted before the box handles the key: for A, the handler sets "A", which fires
        // textChanged and moves the focus on, all before keyDown returns.
        connect(box, &LetterBox::keyDown, this, &Frmain::txtNumber_KeyDown);
        connect(box, &LetterBox::carriageReturn, this, &Frmain::txtNumber_KeyPress);
        connect(box, &LetterBox::clicked, this, &Frmain::txtNumber_Click);
        // textChanged carries the text but no index, so the lambda keeps a copy of the box's
        // index.
        connect(box, &QLineEdit::textChanged, this, [this, i = box->index()] { txtNumber_TextChanged(i); });
    }
    for (LetterBox *box : oblig.boxes) {
        connect(box, &LetterBox::keyDown, this, &Frmain::Oblig_KeyDown);
        connect(box, &LetterBox::carriageReturn, this, &Frmain::Oblig_KeyPress);
        connect(box, &LetterBox::clicked, this, &Frmain::Oblig_Click);
        connect(box, &QLineEdit::textChanged, this, [this, i = box->index()] { Oblig_TextChanged(i); });
    }
    for (LetterBox *box : interdit.boxes) {
        connect(box, &LetterBox::keyDown, this, &Frmain::Interdit1_KeyDown);
        connect(box, &LetterBox::carriageReturn, this, &Frmain::Interdit1_KeyPress);
        connect(box, &LetterBox::clicked, this, &Frmain::Interdit1_Click);
        connect(box, &QLineEdit::textChanged, this, [this, i = box->index()] { Interdit1_TextChanged(i); });
    }
    connect(Button1, &QPushButton::clicked, this, &Frmain::Button1_Click);

    connect(RCommand1, &QPushButton::clicked, this, &Frmain::RCommand1_Click);
    connect(RCommand3, &QPushButton::clicked, this, &Frmain::RCommand3_Click);
    // The position in aaa is handed on as the theme number, so the actions must stand in theme
    // order 0 to 4.
    for (int i = 0; i < int(aaa.size()); ++i)
        connect(aaa[std::size_t(i)], &QAction::triggered, this, [this, i] { aaa_Click(i); });

    connect(RCommand7, &QPushButton::clicked, this, &Frmain::RCommand7_Click);
    connect(RCommand5, &QPushButton::clicked, this, &Frmain::RCommand5_Click);
    connect(RCommand10, &QPushButton::clicked, this, &Frmain::RCommand10_Click);
    connect(RCommand11, &QPushButton::clicked, this, &Frmain::RCommand11_Click);
    connect(RCommand9, &QPushButton::clicked, this, &Frmain::RCommand9_Click);
    connect(Rverifier, &QPushButton::clicked, this, &Frmain::Rverifier_Click);
    connect(RCommand2, &QPushButton::clicked, this, &Frmain::RCommand2_Click);
    // The selection model exists only once the list has a model, and setting another model
    // replaces it, so the list's model must be in place before this line and stay.
    connect(result->selectionModel(), &QItemSelectionModel::selectionChanged, this, &Frmain::result_SelectedIndexChanged);

    connect(RImp, &QPushButton::clicked, this, &Frmain::RImp_Click);
    connect(aide, &QAction::triggered, this, &Frmain::aide_Click);
    connect(PictureAide, &PictureBox::clicked, this, &Frmain::PictureBox2_Click_1);
    connect(PictureSite, &PictureBox::clicked, this, &Frmain::PictureBox1_Click);
    connect(apropos, &QAction::triggered, this, &Frmain::apropos_Click);
}
