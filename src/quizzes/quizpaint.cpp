#include "quizpaint.h"

#include "mainwin/elementcell.h"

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

} // namespace Quiz
