#include "configmode.h"

ConfigMode::ConfigMode(Zorvan &window)
    : Mode(window, ModeId::Eln)
{ }
