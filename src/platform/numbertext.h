#pragma once

#include <QString>

// Numbers as people read them: the user's locale decides the decimal separator, trailing zeros
// are dropped and no group separators are written.
namespace NumberText {

// `value` with at most `digits` significant digits; 0 is the single digit 0.
QString significant(double value, int digits);

// A relative atomic mass: up to 15 digits, the precision of a double ("55,845", "209").
QString mass(double ar);
// An electronegativity: up to 7 digits, the precision of a 32-bit float, so 2.2 shows as 2,2
// and never with the float's binary noise.
QString electronegativity(float e);

} // namespace NumberText
