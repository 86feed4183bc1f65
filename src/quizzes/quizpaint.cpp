#include "quizpaint.h"

#include "catalogue/tablelayout.h"
#include "mainwin/elementcell.h"
#include "mainwin/zorvan.h"

namespace Quiz {

void paintCell(ElementCell *cell, Cell state, VbColor free, VbColor window, VbColor answerText)
{
    switch (state) {
    case Cell::Free:
        cell->setTextColor(free);
        cell->setBackground(free);
        break;
    case Cell::LeftOut:
        cell->setTextColor(window);
        cell->setBackground(window);
        break;
    case Cell::Right:
        cell->setTextColor(answerText);
        cell->setBackground(RightColour);
        break;
    case Cell::Wrong:
        cell->setTextColor(answerText);
        cell->setBackground(WrongColour);
        break;
    }
}

void hideNames(Zorvan &w)
{
    for (int z = 1; z < TableLayout::CellCount; ++z)
        w.Z[z]->setToolTip(QString());
}

void restoreCells(Zorvan &w)
{
    for (int z = 1; z < TableLayout::CellCount; ++z) {
        w.Z[z]->setTextColor(w.FontColorZn);
        w.Z[z]->setBackground(w.BgrS);
        w.Z[z]->setToolTip(w.NazevPrvku[z]);
    }
}

} // namespace Quiz
