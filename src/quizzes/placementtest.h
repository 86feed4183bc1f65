#pragma once

#include "mainwin/mode.h"

// The placement test: the pupil places randomly drawn elements in the table.
class PlacementTest : public Mode
{
    Q_OBJECT
public:
    explicit PlacementTest(Zorvan &window);
};
