#include "truthtest.h"

TruthTest::TruthTest(Zorvan &window)
    : Mode(window, ModeId::CT)
{ }
