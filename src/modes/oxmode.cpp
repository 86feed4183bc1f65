#include "oxmode.h"

OxMode::OxMode(Zorvan &window)
    : Mode(window, ModeId::Ox)
{ }
