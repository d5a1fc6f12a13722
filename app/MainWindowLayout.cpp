// The controls of the main window at their built places, in layout units (pixels of the
// 96 DPI design; the toolkit scales them to the screen), and the tab order.
#include "app/MainWindow.h"

#include "app/LetterBox.h"
#include "app/PanelLayout.h"
#include "app/PictureBox.h"
#include "app/Pictures.h"
#include "app/TopAlignedButton.h"
#include "fonts/Fonts.h"
#include "printing/ResultListDocument.h"
#include "results/WindowResultPane.h"
#include "search/InputRules.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <utility>

namespace {

const QColor DarkRed(128, 0, 0);
const QColor ResultText(64, 0, 0);

// The palette is copied, changed and set back whole, because the one a widget returns is
// read-only. Without a colour group, the two-argument setColor covers the active, inactive and
// disabled states alike, so the colour stays the same when the window loses the focus.
void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(role, colour);
    widget->setPalette(p);
}

// The button class is a template parameter so that a subclass such as TopAlignedButton gets the
// same name, geometry and focus set-up as a plain button. The object name goes through
// QLatin1String and must stay ASCII, while captions come as QString and may carry accents.
template <class Button = QPushButton>
Button *button(QWidget *parent, const char *name, const QString &text, int x, int y, int w, int h)
{
    auto *b = new Button(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, y, w, h);
    b->setAutoDefault(false);
    // Strong focus takes the focus on a click as well as on Tab. Pressing a button therefore moves
    // it out of SaisieCBox, and eventFilter puts the typed word in the history before the button's
    // click, which comes on release, is handled.
    b->setFocusPolicy(Qt::StrongFocus);
    b->setAutoFillBackground(true); // the button paints its own background colour
    return b;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, int x, int y, int w, int h, const QFont &font,
              const QColor &colour)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, w, h);
    l->setFont(font);
    l->setFocusPolicy(Qt::NoFocus);
    setColour(l, QPalette::WindowText, colour);
    return l;
}

// setEditable must come before the completer and the text: both act on the line edit that it
// creates, and without one they change nothing.
QComboBox *comboBox(QWidget *parent, const char *name, const QString &text, int x, int y, int w, int h, const QFont &font)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert); // Enter adds nothing to the list
    c->setCompleter(nullptr);                // what is typed stays as typed
    c->setGeometry(x, y, w, h);
    c->setFont(font);
    c->setFocusPolicy(Qt::StrongFocus);
    c->setEditText(text);
    return c;
}

// N is deduced from the array, so the loop always fills it exactly. The index given to each box is
// its place in that array, the same index that the letter handlers use to find the box again.
template <std::size_t N>
void letterBoxes(QWidget *parent, std::array<LetterBox *, N> &boxes, const char *prefix, int x0, int y)
{
    for (std::size_t i = 0; i < N; ++i) {
        auto *box = new LetterBox(int(i), parent);
        box->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i));
        // Boxes are 23 wide but stand 22 apart, so neighbours share one column of border. From x0
        // = 325, box 0 covers 325 to 347, box 1 starts at 347, and box 8 starts at 325 + 176 =
        // 501.
        box->setGeometry(x0 + 22 * int(i), y, 23, 23);
        box->setFocusPolicy(Qt::StrongFocus);
        setColour(box, QPalette::Text, DarkRed);
        boxes[i] = box;
    }
}

// Takes a finished label and returns the same pointer, so the call can wrap label() in one
// expression. The explicit hide() matters: a child hidden this way stays hidden when its window is
// shown, until something shows it by name.
QLabel *sunkenLabel(QLabel *l)
{
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    l->hide();
    return l;
}

} // namespace

// The tab order comes last because it reads the pointers that the two calls before it fill in. The
// structure panel is not made here, so its members may still be null at that point.
void MainWindow::createControls()
{
    createLeftBlock();
    createSeparatorsAndHiddenControls();
    setTabOrder();
}

namespace {
// Every control in the list is dereferenced, so all of them must exist already. The names hold
// accented letters and are read as UTF-8, unlike the ASCII object names.
void nameControls(std::initializer_list<std::pair<QWidget *, const char *>> names)
{
    for (const auto &[control, name] : names)
        control->setAccessibleName(QString::fromUtf8(name));
}
} // namespace

// What a screen reader says of each control: its caption, or its role where the caption
// changes or says little.
void MainWindow::setAccessibleNames()
{
    setAccessibleName(QStringLiteral("Orlavi"));
    // The pointers are read when the list is built, so the menus must be there as well as the
    // controls. RCommand5 keeps the fixed name "N+1" although followInputLength rewrites its
    // caption at each change of length.
    nameControls({
        {MainMenu1, "Barre de menus"},
        {options, "Options"},
        {couleur, "Couleur"},
        {inte, "Aide et à propos"},
        {SaisieCBox, "Mot ou lettres à chercher"},
        {Rverifier, "Vérifier"},
        {RCommand7, "Anagrammes"},
        {RCommand5, "N+1"},
        {RCommand11, "Rallonges"},
        {RCommand10, "Pivots"},
        {result, "Liste des résultats"},
        {hidelist, "Liste de travail"},
        {nblettre, "Nombre de lettres du tirage"},
        {RCommand9, "Tirage : mots de n lettres"},
        {RImp, "Imprimer"},
        {RCommand1, "Afficher ou cacher le panneau de structure"},
        {PictureSite, "Site web d'Orlavi"},
        {nb_anag, "Nombre de mots trouvés"},
        {Label8, "Recherche en cours"},
        {Label13, "Séparateur vertical"},
        {Line2, "Séparateur horizontal"},
        {saisie, "Saisie"},
        {Button1, "Bouton sans effet"},
    });
}

// Kept apart from setAccessibleNames because the panel is built later; it may run only after
// createStructurePanel has filled these members and the three box arrays.
void MainWindow::setPanelAccessibleNames()
{
    nameControls({
        {Label7, "Nb lettres"},
        {Label5, "Mini"},
        {Combo1, "Longueur minimale"},
        {Label6, "Maxi"},
        {Combo2, "Longueur maximale"},
        {Label2, "Structure"},
        {Label3, "Lettres obligatoires"},
        {Label4, "Lettres interdites"},
        {PictureAide, "Aide de la recherche par structure"},
        {RCommand2, "Go ! Lancer la recherche par structure"},
        {RCommand3, "Effacer"},
    });
    // Spoken numbers start at 1 while indexes and object names start at 0: _txtNumber_0 is read
    // out as "Structure, lettre 1" and _txtNumber_8 as "Structure, lettre 9".
    for (std::size_t i = 0; i < txtNumber.boxes.size(); ++i)
        txtNumber.boxes[i]->setAccessibleName(QStringLiteral("Structure, lettre %1").arg(i + 1));
    for (std::size_t i = 0; i < oblig.boxes.size(); ++i)
        oblig.boxes[i]->setAccessibleName(QStringLiteral("Lettre obligatoire %1").arg(i + 1));
    for (std::size_t i = 0; i < interdit.boxes.size(); ++i)
        interdit.boxes[i]->setAccessibleName(QStringLiteral("Lettre interdite %1").arg(i + 1));
}

void MainWindow::createLeftBlock()
{
    SaisieCBox = comboBox(this, "SaisieCBox", QString(), 6, 28, 106, 26, Fonts::arial(12));
    // The limit counts UTF-16 units, so a character made of two units can be cut in half at the
    // end; SaisieCBox_TextChanged removes such a half.
    SaisieCBox->lineEdit()->setMaxLength(InputRules::InputFieldLength);

    Rverifier = button(this, "Rverifier", QStringLiteral("Vérifier"), 6, 58, 106, 23);
    setColour(Rverifier, QPalette::Button, QColor(253, 251, 244));
    RCommand7 = button<TopAlignedButton>(this, "RCommand7", QStringLiteral("Anagrammes"), 6, 85, 106, 24);
    RCommand5 = button(this, "RCommand5", QStringLiteral("N+1"), 6, 112, 106, 23);
    RCommand11 = button(this, "RCommand11", QStringLiteral("Rallonges"), 6, 139, 106, 24);
    RCommand10 = button(this, "RCommand10", QStringLiteral("Pivots"), 6, 167, 106, 23);

    // The work list lies under the visible list, inside its rectangle: never seen, yet a real
    // control that takes the focus.
    hidelist = new QListView(this);
    hidelist->setObjectName(QStringLiteral("hidelist"));
    hidelist->setGeometry(236, 89, 19, 4);
    hidelist->setFocusPolicy(Qt::StrongFocus);
    hidelist->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hidelist->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Siblings created later are stacked on top, so this list has to be made after hidelist to
    // cover it. Its rectangle, 118 to 286 across and 28 to 190 down, contains the whole of the
    // work list at 236 to 255 and 89 to 93.
    result = new QListView(this);
    result->setObjectName(QStringLiteral("result"));
    result->setGeometry(118, 28, 168, 162);
    result->setFont(Fonts::courierNew(12));
    result->setFrameShape(QFrame::NoFrame);
    result->setSelectionMode(QAbstractItemView::SingleSelection);
    result->setEditTriggers(QAbstractItemView::NoEditTriggers);
    result->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded); // for a line wider than the list
    result->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    result->setFocusPolicy(Qt::StrongFocus);
    setColour(result, QPalette::Text, ResultText);

    // The "n" is only a starting text: followInputLength clears the box and fills in the counts
    // that suit the input as soon as its length is followed.
    nblettre = comboBox(this, "nblettre", QStringLiteral("n"), 6, 197, 41, 21, Fonts::verdana(8.25));
    RCommand9 = button(this, "RCommand9", QStringLiteral("lettres"), 50, 196, 61, 23);
    RImp = button(this, "RImp", QStringLiteral("Imprimer"), 118, 196, 77, 23);
    RCommand1 = button(this, "RCommand1", QStringLiteral("Plus >>"), 201, 196, 85, 23);

    PictureSite = new PictureBox(this);
    PictureSite->setObjectName(QStringLiteral("PictureSite"));
    PictureSite->setGeometry(13, 222, 29, 29);
    PictureSite->setPixmap(Pictures::pixmap(QStringLiteral("globe"), 30, 30, devicePixelRatioF()));
    PictureSite->setScaledContents(true); // the 30 x 30 globe stretched to the box
    PictureSite->setCursor(Qt::PointingHandCursor);
    PictureSite->setFocusPolicy(Qt::NoFocus);

    // The count and the busy label share one strip: this one covers 229 to 249 down, and Label8
    // covers 224 to 252 over nearly the same width. Both start hidden, and Label8, made second,
    // lies on top if both are shown.
    nb_anag = sunkenLabel(label(this, "nb_anag", QStringLiteral("nb_anag"), 53, 229, 233, 20, Fonts::verdana(9, true),
                                QColor(139, 0, 139)));
    Label8 = sunkenLabel(label(this, "Label8", QStringLiteral("Recherche en cours...veuillez patienter SVP"), 56, 224, 230,
                               28, Fonts::verdana(8), QColor(128, 64, 0)));

    // The pane works on these four widgets, so it can only be made once they all exist. RImp_Click
    // dereferences both the pane and the print document, which must therefore be in place before a
    // click can arrive.
    m_pane = std::make_unique<WindowResultPane>(result, hidelist, nb_anag, Label8);
    PrintDocument1 = new ResultListDocument(this);
}

namespace {
// Placements are asked for at origin 0, 0, so the x returned is an offset within the panel and
// does not depend on where the panel stands. A name that is not found gives 0, the same value as a
// control at the panel's left edge.
int panelOffsetX(const QString &name)
{
    for (const PanelLayout::Placement &p : PanelLayout::placements(0, 0)) {
        if (p.name == name)
            return p.x;
    }
    return 0;
}

// The room is the distance between the left edges of the two labels, not the heading's own width,
// since the next label may start before the heading's rectangle ends.
void fitBefore(QLabel *heading, const QLabel *next)
{
    const int room = panelOffsetX(next->objectName()) - panelOffsetX(heading->objectName());
    QFont font = heading->font();
    const QString text = heading->text();
    const int width = QFontMetrics(font).horizontalAdvance(text);
    // A heading that fits keeps its font untouched. The length test also protects the division
    // below, which would be by zero for a single character.
    if (width <= room || text.size() < 2)
        return;
    // The excess is spread over the gaps between characters as negative spacing in pixels. "Nb
    // lettres  :" has 13 characters and so 12 gaps: a width of 94 in a room of 82 would give -12 /
    // 12, one pixel less per gap.
    font.setLetterSpacing(QFont::AbsoluteSpacing, -qreal(width - room) / qreal(text.size() - 1));
    heading->setFont(font);
}
} // namespace

// "Mini" starts a little before the end of "Nb lettres  :": where the font found is wider than
// the space the panel leaves between them, the heading's letters are drawn a little closer so
// that its colon shows. Done when the panel first comes into the window: measuring the bold
// heading loads its font, which the compact window does not show.
void MainWindow::fitPanelHeading()
{
    // Label7 and Label5 are dereferenced below, so the panel must have been built before the first
    // call. Later calls return here without measuring anything.
    if (m_panelHeadingFitted)
        return;
    m_panelHeadingFitted = true;
    fitBefore(Label7, Label5);
}

// The controls are direct children of the window, with no container of their own. Qt keeps a child
// added to an already visible window hidden until it is shown, so building the panel after the
// first paint does not by itself make it appear.
void MainWindow::createStructurePanel()
{
    Label7 = label(this, "Label7", QStringLiteral("Nb lettres  :"), 321, 34, 86, 18, Fonts::verdana(9, true),
                   QColor(210, 105, 30));
    Label5 = label(this, "Label5", QStringLiteral("Mini"), 403, 34, 59, 20, Fonts::verdana(9), QColor(237, 213, 180));
    Combo1 = comboBox(this, "Combo1", QStringLiteral("2"), 432, 30, 33, 22, Fonts::verdana(9));
    Label6 = label(this, "Label6", QStringLiteral("Maxi"), 467, 34, 38, 17, Fonts::verdana(9), QColor(237, 213, 180));
    Combo2 = comboBox(this, "Combo2", QString(), 499, 30, 33, 22, Fonts::verdana(9));
    // The length boxes lie over the end of the captions before them.
    Combo1->raise();
    // "Mini" runs from 403 to 462 while Combo1 starts at 432, and "Maxi" runs from 467 to 505
    // while Combo2 starts at 499. Without the raise, the later "Maxi" label could never cover
    // Combo1, but stacking would rest on creation order alone.
    Combo2->raise();

    Label2 = label(this, "Label2", QStringLiteral("Structure"), 325, 63, 147, 17, Fonts::verdana(9, true),
                   QColor(184, 134, 11));
    letterBoxes(this, txtNumber.boxes, "_txtNumber_", 325, 79);
    Label3 = label(this, "Label3", QStringLiteral("Lettres obligatoires"), 325, 113, 147, 17, Fonts::verdana(9, true),
                   QColor(34, 139, 34));
    letterBoxes(this, oblig.boxes, "_oblig_", 325, 129);
    Label4 = label(this, "Label4", QStringLiteral("Lettres interdites"), 323, 163, 147, 17, Fonts::verdana(9, true),
                   QColor(123, 104, 238));
    // Six boxes from 326 end at 326 + 110 + 23 = 459, which leaves the space to their right free
    // for the help picture at 485.
    letterBoxes(this, interdit.boxes, "_interdit_", 326, 180);

    PictureAide = new PictureBox(this);
    PictureAide->setObjectName(QStringLiteral("PictureAide"));
    PictureAide->setGeometry(485, 177, 38, 35);
    PictureAide->setPixmap(Pictures::pixmap(QStringLiteral("aide"), 28, 28, devicePixelRatioF()));
    PictureAide->setAlignment(Qt::AlignLeft | Qt::AlignTop); // at its own size, top-left
    PictureAide->setCursor(Qt::PointingHandCursor);
    PictureAide->setFocusPolicy(Qt::NoFocus);

    RCommand2 = button(this, "RCommand2", QStringLiteral("Go !"), 325, 221, 112, 23);
    RCommand3 = button(this, "RCommand3", QStringLiteral("Effacer"), 457, 221, 72, 23);
}

void MainWindow::createSeparatorsAndHiddenControls()
{
    // Two engraved lines: a vertical one beside the result list, a horizontal one under the
    // left block.
    const QColor menuBar = palette().color(QPalette::Button);
    // Each tuple carries the address of the member pointer, not its value, so the loop can store
    // the new label in Label13 or Line2 itself. Line2 starts at -1, which puts its left frame edge
    // just outside the window.
    for (auto [separator, name, x, y, w, h] :
         {std::tuple{&Label13, "Label13", 293, 8, 4, 523}, std::tuple{&Line2, "Line2", -1, 257, 900, 4}}) {
        *separator = new QLabel(this);
        (*separator)->setObjectName(QLatin1String(name));
        (*separator)->setGeometry(x, y, w, h);
        (*separator)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        (*separator)->setAutoFillBackground(true);
        (*separator)->setFocusPolicy(Qt::NoFocus);
        // A label fills its background from the Window role, and only because autofill is on; the
        // colour was read once from the window's palette before the loop.
        setColour(*separator, QPalette::Window, menuBar);
    }

    saisie = new QLineEdit(this);
    saisie->setObjectName(QStringLiteral("saisie"));
    saisie->setGeometry(365, 375, 105, 26);
    saisie->setFont(Fonts::arial(12));
    // The same limit as the input field, because both lengths feed followInputLength.
    saisie->setMaxLength(InputRules::InputFieldLength);
    saisie->setAlignment(Qt::AlignCenter);
    saisie->setFocusPolicy(Qt::StrongFocus);
    setColour(saisie, QPalette::Text, ResultText);

    Button1 = button(this, "Button1", QStringLiteral("Button1"), 391, 326, 61, 13);
    // Undoes the autofill that button() turns on for the buttons it makes.
    Button1->setAutoFillBackground(false); // the system look
}

// The panel's controls take their places in the order once it is built.
void MainWindow::setTabOrder()
{
    std::vector<QWidget *> order = {saisie, nblettre, Combo1, Combo2};
    for (LetterBox *box : txtNumber.boxes)
        order.push_back(box);
    for (LetterBox *box : oblig.boxes)
        order.push_back(box);
    for (LetterBox *box : interdit.boxes)
        order.push_back(box);
    // The list's type is spelled out because its elements are pointers to different widget
    // classes, from which no common type could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{hidelist, result, Rverifier, RCommand7, RCommand5, RCommand11,
                                                       RCommand10, RCommand9, RImp, RCommand1, RCommand2, RCommand3,
                                                       SaisieCBox, Button1})
        order.push_back(w);
    // Members not yet built are null and must not reach QWidget::setTabOrder. Before the panel
    // exists, 28 of the 42 entries drop out and 14 remain; a call made once it is built keeps all
    // 42, with the panel's controls in their places.
    std::erase(order, nullptr);
    // Each call puts one control right after another, so the pairs must be linked from first to
    // last: a then b, b then c. Starting at 1 keeps i - 1 in range, and 14 controls take 13 calls.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
