#pragma once

#include "mainwin/mode.h"

// The properties mode: the table coloured by state, radioactivity or discovery.
class PropertiesMode : public Mode
{
    Q_OBJECT
public:
    explicit PropertiesMode(Zorvan &window);
};
