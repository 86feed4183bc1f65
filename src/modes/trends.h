#pragma once

#include "catalogue/edition.h"

#include <QList>
#include <QString>
#include <optional>

class QLocale;

// The trends the properties mode shows beside its three fixed views, all from the element data
// sheet and none of it from the fixed class lists:
//
//   Trendy…   a numeric quantity on a gradient     dark ▕▁▂▃▄▅▆▇█▏ light   + grey "neznámá"
//             (density on a logarithmic scale: its gases and solids lie five powers of ten apart)
//   Skupenství at a temperature, 0 K … 6000 K      solid · liquid · gas · unknown
//   Doba objevu by a year, antiquity … today       the elements known by then
//
// Colours are 0x00BBGGRR, as the cells keep them. The gradient is viridis: its lightness rises
// evenly from end to end, so the order of the colours survives colour blindness and a grey
// printer, and every step of it looks as large as any other.
namespace Trends {

// --- numeric views -----------------------------------------------------------------------------

enum class Quantity {
    Electronegativity, // Pauling's scale, as the data sheet gives it
    CovalentRadius, // pm
    Ionisation, // the first ionisation energy, kJ/mol
    Affinity, // the electron affinity, kJ/mol
    Melting, // °C
    Boiling, // °C
    Density, // g/cm³ (a gas's g/l divided by 1000)
};
constexpr int QuantityCount = int(Quantity::Density) + 1;

// The name the chooser lists, and the unit of the legend ("" for electronegativity).
QString name(Quantity q);
QString unit(Quantity q);
bool logarithmic(Quantity q);

// Element z's value in the view's unit, or none where no one knows it. An atom that binds no
// further electron (its affinity is below zero) counts as 0: the lowest colour.
std::optional<double> value(Quantity q, int z);

// The span of the values over the edition's elements (1…109 or 1…118).
struct Scale
{
    double low = 0;
    double high = 1;
    bool log = false;
};
Scale scale(Quantity q, PrvkyData::Edition edition);
// Where v lies on the scale, 0 at the low end and 1 at the high end (clamped).
double position(const Scale &scale, double v);

// The gradient at t in 0…1: dark violet through teal to yellow.
quint32 gradient(double t);
// The symbol's colour on a background: black, or white where black would not stand out.
quint32 symbolColour(quint32 background);
constexpr quint32 UnknownColour = 0x00C0C0C0; // the grey of "neznámé" in the state view
constexpr quint32 Black = 0x00000000;
constexpr quint32 White = 0x00FFFFFF;

struct CellColours
{
    quint32 background;
    quint32 text;
    bool operator==(const CellColours &o) const
    {
        return background == o.background && text == o.text;
    }
};
CellColours cellColours(Quantity q, PrvkyData::Edition edition, int z);

// Element z's value with its unit in the locale's numbers, as its tooltip says it
// ("1 538 °C (1 811 K)", "0,08988 g/l (plyn)", "neznámá").
QString valueText(Quantity q, int z, const QLocale &locale);
// The legend's ends: the lowest and the highest value with the unit ("−259,14 °C"); an affinity
// below zero makes the low end "≤ 0 kJ/mol".
QString lowText(Quantity q, PrvkyData::Edition edition, const QLocale &locale);
QString highText(Quantity q, PrvkyData::Edition edition, const QLocale &locale);
// What the legend says of its scale where it is not a plain one: Pauling's, logarithmic.
QString scaleNote(Quantity q);
QString unknownCaption(); // "neznámá"

// --- the state at a temperature ----------------------------------------------------------------

// The temperature slider counts hundredths of a kelvin: 20 °C is 293,15 K exactly.
constexpr int MinCentikelvin = 0;
constexpr int MaxCentikelvin = 600000; // 6000 K
constexpr int RoomCentikelvin = 29315; // 20 °C: the fixed state view
enum class Phase { Solid, Liquid, Gas, Unknown };
Phase phaseAt(int z, double kelvin);
// "20 °C (293,15 K)"
QString temperatureText(int centikelvin, const QLocale &locale);
// The nearest whole degree Celsius within 0 K … 6000 K (a drag lands on round numbers).
int roundedToCelsius(int centikelvin);

// --- the discovery timeline --------------------------------------------------------------------

// Position 0 is antiquity; position p ≥ 1 is the year firstYear() + p − 1, up to `today`.
int firstYear(); // the earliest dated discovery
int lastPosition(int today);
std::optional<int> yearAt(int position); // none for antiquity
bool knownBy(int z, std::optional<int> year);
int knownCount(PrvkyData::Edition edition, std::optional<int> year);
// "1869: 62 prvků", "starověk: 12 prvků"
QString timelineText(PrvkyData::Edition edition, std::optional<int> year);

} // namespace Trends
