#pragma once

#include "mainwin/mode.h"

// The oxidation-number mode: twelve buttons paint the elements that show a number.
class OxMode : public Mode
{
    Q_OBJECT
public:
    explicit OxMode(Zorvan &window);
};
