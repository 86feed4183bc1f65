#include "quizpaint.h"

#include "board/board.h"
#include "board/elementcell.h"
#include "catalogue/tablelayout.h"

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

void hideNames(Board &b)
{
    for (int z = 1; z < b.cellCount(); ++z)
        b.Z[z]->setToolTip(QString());
}

void restoreCells(Board &b)
{
    for (int z = 1; z < b.cellCount(); ++z) {
        b.Z[z]->setTextColor(b.FontColorZn);
        b.Z[z]->setBackground(b.BgrS);
        b.Z[z]->setToolTip(b.NazevPrvku[z]);
    }
}

} // namespace Quiz
