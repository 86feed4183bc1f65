#include "propertiesmode.h"

PropertiesMode::PropertiesMode(Zorvan &window)
    : Mode(window, ModeId::Vl)
{ }
