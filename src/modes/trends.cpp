#include "trends.h"

#include "catalogue/elementsheet.h"
#include "platform/numbertext.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>

namespace Trends {

namespace {

constexpr double EvToKjPerMol = 96.485332; // 1 eV per atom
constexpr double ZeroCelsius = 273.15;
constexpr int ZeroCelsiusCentikelvin = 27315;

// A value and the decimals its source wrote it with.
struct Datum
{
    std::optional<double> value;
    int decimals = 0;
};

Datum datum(Quantity q, const ElementSheet::Sheet &s)
{
    const auto from
        = [](const std::optional<ElementSheet::Quantity> &x, double factor = 1, double offset = 0) {
              return x ? Datum {x->value * factor + offset, x->decimals} : Datum {};
          };
    switch (q) {
    case Quantity::Electronegativity:
        return from(s.pauling);
    case Quantity::CovalentRadius:
        return from(s.covalentPm);
    case Quantity::Ionisation:
        return from(s.ionisationEv, EvToKjPerMol);
    case Quantity::Affinity:
        if (s.noStableAnion)
            return {0.0, 0};
        return from(s.affinityEv, EvToKjPerMol);
    case Quantity::Melting:
        return from(s.meltingK, 1, -ZeroCelsius);
    case Quantity::Boiling:
        return from(s.boilingK, 1, -ZeroCelsius);
    case Quantity::Density:
        if (!s.density)
            return {};
        return {s.density->value.value / (s.density->gas ? 1000 : 1), s.density->value.decimals};
    }
    return {};
}

// Every value of every quantity, read from the data sheet once.
using Column = std::array<std::optional<double>, ElementSheet::ElementCount + 1>;
const Column &column(Quantity q)
{
    static const std::array<Column, QuantityCount> columns = [] {
        std::array<Column, QuantityCount> c {};
        for (int z = 1; z <= ElementSheet::ElementCount; ++z) {
            const ElementSheet::Sheet s = ElementSheet::sheet(z);
            for (int i = 0; i < QuantityCount; ++i)
                c[size_t(i)][size_t(z)] = datum(Quantity(i), s).value;
        }
        return c;
    }();
    return columns[size_t(q)];
}

// A number to a few significant digits without an exponent: 0,0000899 rather than 8,99e-05.
QString plain(double v, int digits, const QLocale &locale)
{
    if (v == 0)
        return NumberText::fixed(0, 0, locale);
    const int magnitude = int(std::floor(std::log10(std::abs(v))));
    return NumberText::fixed(v, std::max(0, digits - 1 - magnitude), locale);
}

// A value of the data as written there (its decimals), in the view's unit.
QString number(Quantity q, int z, const QLocale &locale)
{
    const Datum d = datum(q, ElementSheet::sheet(z));
    if (!d.value)
        return {};
    if (q == Quantity::Density)
        return plain(*d.value, 4, locale);
    if (q == Quantity::Ionisation || q == Quantity::Affinity)
        return NumberText::fixed(*d.value, 1, locale);
    return NumberText::fixed(*d.value, d.decimals, locale);
}

// The element holding the lowest or the highest value of an edition.
int extreme(Quantity q, PrvkyData::Edition edition, bool highest)
{
    const Column &c = column(q);
    int found = 0;
    for (int z = 1; z <= PrvkyData::elementCount(edition); ++z) {
        if (!c[size_t(z)])
            continue;
        if (!found
            || (highest ? *c[size_t(z)] > *c[size_t(found)] : *c[size_t(z)] < *c[size_t(found)]))
            found = z;
    }
    return found;
}

QString withUnit(Quantity q, const QString &number)
{
    return unit(q).isEmpty() ? number : number + QLatin1Char(' ') + unit(q);
}

// Hundredths as a number with no trailing zeros among its two decimals.
QString hundredths(int centi, const QLocale &locale)
{
    const int decimals = centi % 100 == 0 ? 0 : (centi % 10 == 0 ? 1 : 2);
    return NumberText::fixed(centi / 100.0, decimals, locale);
}

} // namespace

QString name(Quantity q)
{
    static const char *const names[QuantityCount] = {
        QT_TRANSLATE_NOOP("Trends", "Elektronegativita"),
        QT_TRANSLATE_NOOP("Trends", "Kovalentní poloměr"),
        QT_TRANSLATE_NOOP("Trends", "1. ionizační energie"),
        QT_TRANSLATE_NOOP("Trends", "Elektronová afinita"),
        QT_TRANSLATE_NOOP("Trends", "Teplota tání"),
        QT_TRANSLATE_NOOP("Trends", "Teplota varu"),
        QT_TRANSLATE_NOOP("Trends", "Hustota"),
    };
    return QCoreApplication::translate("Trends", names[int(q)]);
}

QString unit(Quantity q)
{
    switch (q) {
    case Quantity::Electronegativity:
        return {};
    case Quantity::CovalentRadius:
        return QCoreApplication::translate("Trends", "pm");
    case Quantity::Ionisation:
    case Quantity::Affinity:
        return QCoreApplication::translate("Trends", "kJ/mol");
    case Quantity::Melting:
    case Quantity::Boiling:
        return QCoreApplication::translate("Trends", "°C");
    case Quantity::Density:
        return QCoreApplication::translate("Trends", "g/cm³");
    }
    return {};
}

bool logarithmic(Quantity q)
{
    return q == Quantity::Density;
}

std::optional<double> value(Quantity q, int z)
{
    if (z < 1 || z > ElementSheet::ElementCount)
        return std::nullopt;
    return column(q)[size_t(z)];
}

Scale scale(Quantity q, PrvkyData::Edition edition)
{
    const Column &c = column(q);
    Scale s;
    s.log = logarithmic(q);
    s.low = *c[size_t(extreme(q, edition, false))];
    s.high = *c[size_t(extreme(q, edition, true))];
    return s;
}

double position(const Scale &scale, double v)
{
    double t = 0;
    if (scale.log)
        t = (std::log(v) - std::log(scale.low)) / (std::log(scale.high) - std::log(scale.low));
    else
        t = (v - scale.low) / (scale.high - scale.low);
    return std::clamp(t, 0.0, 1.0);
}

quint32 gradient(double t)
{
    // viridis at 0, 0,1 … 1 (RGB); between them the colour runs straight, within a step of the
    // continuous map.
    static constexpr std::array<quint32, 11> stops = {0x440154, 0x482475, 0x414487, 0x355F8D,
        0x2A788E, 0x21918C, 0x22A884, 0x44BF70, 0x7AD151, 0xBDDF26, 0xFDE725};
    const double x = std::clamp(t, 0.0, 1.0) * (stops.size() - 1);
    const size_t i = std::min(size_t(x), stops.size() - 2);
    const double f = x - double(i);
    const auto channel = [&](int shift) {
        const double a = (stops[i] >> shift) & 0xFF;
        const double b = (stops[i + 1] >> shift) & 0xFF;
        return quint32(std::lround(a + (b - a) * f));
    };
    return channel(16) | (channel(8) << 8) | (channel(0) << 16); // to 0x00BBGGRR
}

quint32 symbolColour(quint32 background)
{
    // The relative luminance of the sRGB colour; black or white, whichever differs more.
    const auto linear = [](quint32 c) {
        const double s = c / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * linear(background & 0xFF) + 0.7152 * linear((background >> 8) & 0xFF)
        + 0.0722 * linear((background >> 16) & 0xFF);
    const double onBlack = (l + 0.05) / 0.05;
    const double onWhite = 1.05 / (l + 0.05);
    return onBlack >= onWhite ? Black : White;
}

CellColours cellColours(Quantity q, PrvkyData::Edition edition, int z)
{
    const std::optional<double> v = value(q, z);
    if (!v)
        return {UnknownColour, Black};
    const quint32 background = gradient(position(scale(q, edition), *v));
    return {background, symbolColour(background)};
}

QString valueText(Quantity q, int z, const QLocale &locale)
{
    const ElementSheet::Sheet s = ElementSheet::sheet(z);
    if (q == Quantity::Affinity && s.noStableAnion)
        return QCoreApplication::translate("Trends", "záporná (stálý anion netvoří)");
    const QString n = number(q, z, locale);
    if (n.isEmpty())
        return unknownCaption();
    switch (q) {
    case Quantity::Ionisation:
    case Quantity::Affinity: {
        const auto &ev = q == Quantity::Ionisation ? s.ionisationEv : s.affinityEv;
        return QCoreApplication::translate("Trends", "%1 kJ/mol (%2 eV)")
            .arg(n, NumberText::fixed(ev->value, ev->decimals, locale));
    }
    case Quantity::Melting:
    case Quantity::Boiling: {
        const auto &k = q == Quantity::Melting ? s.meltingK : s.boilingK;
        return QCoreApplication::translate("Trends", "%1 °C (%2 K)")
            .arg(n, NumberText::fixed(k->value, k->decimals, locale));
    }
    case Quantity::Density:
        if (s.density->gas)
            return QCoreApplication::translate("Trends", "%1 g/l (plyn)")
                .arg(NumberText::fixed(s.density->value.value, s.density->value.decimals, locale));
        return withUnit(
            q, NumberText::fixed(s.density->value.value, s.density->value.decimals, locale));
    default:
        return withUnit(q, n);
    }
}

QString lowText(Quantity q, PrvkyData::Edition edition, const QLocale &locale)
{
    const int z = extreme(q, edition, false);
    if (q == Quantity::Affinity && ElementSheet::sheet(z).noStableAnion)
        return withUnit(q, QCoreApplication::translate("Trends", "≤ 0"));
    return withUnit(q, number(q, z, locale));
}

QString highText(Quantity q, PrvkyData::Edition edition, const QLocale &locale)
{
    return withUnit(q, number(q, extreme(q, edition, true), locale));
}

QString scaleNote(Quantity q)
{
    switch (q) {
    case Quantity::Electronegativity:
        return QCoreApplication::translate("Trends", "Paulingova stupnice");
    case Quantity::Density:
        return QCoreApplication::translate("Trends", "logaritmická škála");
    default:
        return {};
    }
}

QString unknownCaption()
{
    return QCoreApplication::translate("Trends", "neznámá");
}

// --- the state at a temperature ----------------------------------------------------------------

Phase phaseAt(int z, double kelvin)
{
    // The melting and boiling points in kelvins, read once: a slider step asks for them all.
    struct Points
    {
        std::optional<double> melting, boiling;
    };
    static const auto points = [] {
        std::array<Points, ElementSheet::ElementCount + 1> p {};
        for (int n = 1; n <= ElementSheet::ElementCount; ++n) {
            const ElementSheet::Sheet s = ElementSheet::sheet(n);
            if (s.meltingK)
                p[size_t(n)].melting = s.meltingK->value;
            if (s.boilingK)
                p[size_t(n)].boiling = s.boilingK->value;
        }
        return p;
    }();
    if (z < 1 || z > ElementSheet::ElementCount)
        return Phase::Unknown;
    const Points &p = points[size_t(z)];
    // Helium does not freeze at normal pressure, however cold.
    if (z == 2)
        return kelvin < *p.boiling ? Phase::Liquid : Phase::Gas;
    // Arsenic sublimes at 616 °C (CRC Handbook, 97th ed.); it melts only under pressure.
    if (z == 33)
        return kelvin < 616 + ZeroCelsius ? Phase::Solid : Phase::Gas;
    if (!p.melting)
        return Phase::Unknown;
    if (kelvin < *p.melting)
        return Phase::Solid;
    if (!p.boiling)
        return Phase::Unknown;
    return kelvin < *p.boiling ? Phase::Liquid : Phase::Gas;
}

QString temperatureText(int centikelvin, const QLocale &locale)
{
    return QCoreApplication::translate("Trends", "%1 °C (%2 K)")
        .arg(hundredths(centikelvin - ZeroCelsiusCentikelvin, locale),
            hundredths(centikelvin, locale));
}

int roundedToCelsius(int centikelvin)
{
    if (centikelvin <= MinCentikelvin || centikelvin >= MaxCentikelvin)
        return std::clamp(centikelvin, MinCentikelvin, MaxCentikelvin);
    const int celsius = int(std::lround((centikelvin - ZeroCelsiusCentikelvin) / 100.0));
    return std::clamp(celsius * 100 + ZeroCelsiusCentikelvin, MinCentikelvin, MaxCentikelvin);
}

// --- the discovery timeline --------------------------------------------------------------------

int firstYear()
{
    static const int first = [] {
        int year = 9999;
        for (int z = 1; z <= ElementSheet::ElementCount; ++z)
            if (const std::optional<int> y = ElementSheet::sheet(z).discoveryYear)
                year = std::min(year, *y);
        return year;
    }();
    return first;
}

int lastPosition(int today)
{
    return std::max(1, today - firstYear() + 1);
}

std::optional<int> yearAt(int position)
{
    if (position <= 0)
        return std::nullopt;
    return firstYear() + position - 1;
}

bool knownBy(int z, std::optional<int> year)
{
    static const auto discovered = [] {
        // The year of each discovery; 0 for antiquity, and for a year no one recorded.
        std::array<int, ElementSheet::ElementCount + 1> years {};
        for (int n = 1; n <= ElementSheet::ElementCount; ++n)
            years[size_t(n)] = ElementSheet::sheet(n).discoveryYear.value_or(0);
        return years;
    }();
    if (z < 1 || z > ElementSheet::ElementCount)
        return false;
    const int found = discovered[size_t(z)];
    return found == 0 || (year && found <= *year);
}

int knownCount(PrvkyData::Edition edition, std::optional<int> year)
{
    int count = 0;
    for (int z = 1; z <= PrvkyData::elementCount(edition); ++z)
        count += knownBy(z, year) ? 1 : 0;
    return count;
}

QString timelineText(PrvkyData::Edition edition, std::optional<int> year)
{
    // Antiquity alone knew a dozen elements: the count never falls below the five from which
    // Czech says "prvků".
    const int count = knownCount(edition, year);
    if (!year)
        return QCoreApplication::translate("Trends", "starověk: %1 prvků").arg(count);
    return QCoreApplication::translate("Trends", "%1: %2 prvků").arg(*year).arg(count);
}

} // namespace Trends
