#pragma once

#include "mainwin/mode.h"

// The names mode: the selected element's names, proton number, mass and electronegativity.
class NamesMode : public Mode
{
    Q_OBJECT
public:
    explicit NamesMode(Zorvan &window);

    void enter() override;
    bool cellClick(int n, const QString &strKonfig) override;
};
