#include "numbertext.h"

#include <QLocale>

namespace NumberText {

QString significant(double value, int digits)
{
    QLocale locale; // the default locale: the user's, or what a test pinned
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    if (value == 0)
        return locale.toString(0); // also for -0
    return locale.toString(value, 'g', digits);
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
