#pragma once

#include "mainwin/mode.h"

// The hour-of-truth test: a mass is shown, the pupil names the element and clicks its cell.
class TruthTest : public Mode
{
    Q_OBJECT
public:
    explicit TruthTest(Zorvan &window);

    // The test's picture `CT_obr`, shown before and after a run; while it shows, no other mode
    // can be entered.
    bool pictureShown() const { return false; }
};
