// The panel toggle (compact, wide, tall layouts) and the clearing of the results and of the
// letter boxes.
#include "app/MainWindow.h"

#include "app/LetterBox.h"
#include "app/PanelLayout.h"
#include "results/WindowResultPane.h"

#include <QComboBox>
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

void MainWindow::placePanel(int originX, int originY)
{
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
