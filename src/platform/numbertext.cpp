#include "numbertext.h"

#include <QLocale>

namespace NumberText {

QString significant(double value, int digits)
{
    return significant(value, digits, QLocale()); // the user's locale, or what a test pinned
}

QString significant(double value, int digits, const QLocale &locale)
{
    QLocale l = locale;
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    if (value == 0)
        return l.toString(0); // also for -0
    return l.toString(value, 'g', digits);
}

QString mass(double ar)
{
    return significant(ar, 15);
}

QString electronegativity(float e)
{
    return significant(double(e), 7);
}

QString fixed(double value, int decimals, const QLocale &locale)
{
    if (locale.language() != QLocale::C)
        return locale.toString(value, 'f', decimals);
    QLocale c = locale;
    c.setNumberOptions(c.numberOptions() | QLocale::OmitGroupSeparator);
    return c.toString(value, 'f', decimals);
}

} // namespace NumberText
