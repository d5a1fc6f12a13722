// The panel toggle (compact, wide, tall layouts) and the clearing of the results and of the
// letter boxes.
#include "app/MainWindow.h"

#include "app/LetterBox.h"
#include "app/PanelLayout.h"
#include "results/WindowResultPane.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>

int MainWindow::pixelsH(int units) const
{
    return PanelLayout::toPixels(units, UNITE_H);
}

int MainWindow::pixelsV(int units) const
{
    return PanelLayout::toPixels(units, UNITE_V);
}

void MainWindow::ensurePanel()
{
    if (Label7)
        return;
    const int before = int(children().size());
    createStructurePanel();
    // Built after the rest, the panel still lies under the separators, the two controls outside
    // every layout and the menu strip, as if it had been built between them.
    const QObjectList all = children();
    for (int i = before; i < int(all.size()); ++i) {
        if (auto *control = qobject_cast<QWidget *>(all.at(i))) {
            control->stackUnder(Label13);
            if (isVisible())
                control->show();
        }
    }
    const QStringList lengths = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                 QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")};
    Combo1->addItems(lengths);
    Combo2->addItems(lengths);
    // Filling a list selects its first entry: the texts are set afterwards.
    Combo1->setEditText(QStringLiteral("2"));
    Combo2->setEditText(QStringLiteral("9"));
    connectPanelHandlers();
    setPanelAccessibleNames();
    applyPanelColours(m_theme);
    setTabOrder();
}

void MainWindow::placePanel(int originX, int originY)
{
    ensurePanel();
    fitPanelHeading();
    for (const PanelLayout::Placement &p : PanelLayout::placements(originX, originY)) {
        if (QWidget *control = findChild<QWidget *>(p.name, Qt::FindDirectChildrenOnly))
            control->move(pixelsH(p.x), pixelsV(p.y));
    }
}

// The current layout is read from the client size each time: one step along
// compact -> wide -> tall -> compact.
void MainWindow::RCommand1_Click()
{
    hidelist->setFocus();
    const QSize client = size();
    switch (PanelLayout::stepFrom(client.width(), client.height(), UNITE_H, UNITE_V)) {
    case PanelLayout::Step::ToWide:
        RCommand1->setText(QStringLiteral("Moins <<"));
        placePanel(PanelLayout::WideOriginX, PanelLayout::WideOriginY);
        setClientSize(pixelsH(PanelLayout::WideWidth), client.height());
        txtNumber.boxes[0]->setFocus();
        break;
    case PanelLayout::Step::ToTall:
        RCommand1->setText(QStringLiteral("Moins <<"));
        placePanel(PanelLayout::TallOriginX, PanelLayout::TallOriginY);
        setClientSize(pixelsH(PanelLayout::TallWidth), pixelsV(PanelLayout::TallHeight));
        txtNumber.boxes[0]->setFocus();
        break;
    case PanelLayout::Step::ToCompact:
        // The panel keeps its places, outside the compact window.
        setClientSize(pixelsH(PanelLayout::CompactWidth), pixelsV(PanelLayout::CompactHeight));
        SaisieCBox->setFocus();
        RCommand1->setText(QStringLiteral("Plus >>"));
        break;
    case PanelLayout::Step::Nothing:
        break;
    }
}

void MainWindow::RCommand3_Click()
{
    m_pane->clearBoth();
    m_pane->emptyCount();
    // Each emptied box runs its text-change rule, which moves the focus.
    for (LetterBox *box : txtNumber.boxes)
        box->clear();
    for (LetterBox *box : oblig.boxes)
        box->clear();
    for (LetterBox *box : interdit.boxes)
        box->clear();
    txtNumber.boxes[0]->setFocus();
}
