#pragma once

#include "mainwin/mode.h"

// The electron configuration mode: the selected element's configuration as orbital boxes.
class ConfigMode : public Mode
{
    Q_OBJECT
public:
    explicit ConfigMode(Zorvan &window);

    // The name language was switched while element z is the selected one: rename the heading.
    void languageSwitched(int z) { Q_UNUSED(z); }
};
