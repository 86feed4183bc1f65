#pragma once

#include <QString>

class QLocale;

// Numbers as people read them: the user's locale decides the decimal separator. Masses and
// electronegativities drop trailing zeros and take no group separators; fixed() groups digits
// as the locale does.
namespace NumberText {

// `value` with at most `digits` significant digits; 0 is the single digit 0.
QString significant(double value, int digits);
QString significant(double value, int digits, const QLocale &locale);

// A relative atomic mass: up to 15 digits, the precision of a double ("55,845", "209").
QString mass(double ar);
// An electronegativity: up to 7 digits, the precision of a 32-bit float, so 2.2 shows as 2,2
// and never with the float's binary noise.
QString electronegativity(float e);

// `value` with exactly `decimals` decimals, its digits grouped where the locale groups them
// ("2 142,260190" in Czech). The C (POSIX) locale has no group separator, though Qt writes one
// where C is the system's locale.
QString fixed(double value, int decimals, const QLocale &locale);

} // namespace NumberText
