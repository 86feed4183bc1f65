#include "placementtest.h"

PlacementTest::PlacementTest(Zorvan &window)
    : Mode(window, ModeId::Pozice)
{ }
