#include "namesmode.h"

#include "mainwin/elementcell.h"
#include "mainwin/zorvan.h"

NamesMode::NamesMode(Zorvan &window)
    : Mode(window, ModeId::Nazvy)
{ }

void NamesMode::enter()
{
    if (w.ProtonC > 0)
        w.ZClick(w.ProtonC); // show and select the element looked up last
}

bool NamesMode::cellClick(int n, const QString &)
{
    w.nPrubeh = 0; // the clicked cell is no longer the hover-lit one
    w.Z[w.nKlik]->setBackground(w.BgrS);
    w.Z[n]->setBackground(w.BgrA);
    w.nKlik = qint16(n);
    return true;
}
