#include "formulamode.h"

FormulaMode::FormulaMode(Zorvan &window)
    : Mode(window, ModeId::Mr)
{ }
