#pragma once

#include "mainwin/mode.h"

class QKeyEvent;

// The relative-molecular-mass mode: a formula built by clicking cells and keypad keys.
class FormulaMode : public Mode
{
    Q_OBJECT
public:
    explicit FormulaMode(Zorvan &window);

    // Positions of the formula now; cell clicks reach the mode only below the limit.
    int formulaLength() const { return 0; }
    static constexpr int MaxPositions = 20;

    // The window's key preview while the mode is active; true swallows the key.
    bool keyDown(QKeyEvent *) { return false; }
    bool keyPress(QKeyEvent *) { return false; }
    bool keyUp(QKeyEvent *) { return false; }
};
