// Printing of the result list, the help, the web site and the About window.
#include "Frmain.h"

void Frmain::RImp_Click()
{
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
