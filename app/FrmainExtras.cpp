// Printing of the result list, the help, the web site and the About window.
#include "Frmain.h"

#include "PrintCommand.h"
#include "ResultListDocument.h"
#include "WindowResultPane.h"

// Prints the lines of `result` on the default printer after a confirmation.
void Frmain::RImp_Click()
{
    printResultList(this, m_pane->visibleLines(), *PrintDocument1);
}

void Frmain::aide_Click()
{
}

void Frmain::PictureBox2_Click_1()
{
}

void Frmain::PictureBox1_Click()
{
}

void Frmain::apropos_Click()
{
}
