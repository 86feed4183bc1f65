#include "elementsheet.h"

#include "catalogue/bodrtable.h"

#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace ElementSheet {

namespace {

using F = Field;

// Where bodr (version 10, as Debian ships it) is out of date or wrong. One row per field.
const Correction corrections[] = {
    // Helium does not freeze at normal pressure; bodr's 0.95 K is its melting point at about
    // 2.5 MPa (CRC Handbook of Chemistry and Physics, 97th ed., 2016, section 4).
    {2, F::Melting, nullptr, "CRC Handbook, 97th ed.: helium has no melting point at 101.325 kPa"},
    // The configuration 1s² puts helium in the s-block, whatever column it stands in.
    {2, F::Block, "s", "IUPAC Red Book 2005 (IR-3.5): the blocks follow the last subshell filled"},
    // bodr's 0 would read as "binds no electron"; hafnium's anion is bound, by an amount not
    // yet measured (experiments give only lower limits above 0).
    {72, F::Affinity, nullptr, "L. Pan, D. R. Beck, J. Phys. B 43 (2010) 025002: not determined"},
    // Astatine's first ionisation energy was measured by laser spectroscopy in 2013; its
    // electron affinity in 2020.
    {85, F::Ionisation, "9.31751", "S. Rothe et al., Nat. Commun. 4 (2013) 1835"},
    {85, F::Affinity, "2.41578", "D. Leimbach et al., Nat. Commun. 11 (2020) 3824"},
    // Arsenic sublimes at 887 K; it melts (at bodr's 1090 K) only under 3.7 MPa and never boils.
    {33, F::Boiling, nullptr,
        "CRC Handbook, 97th ed.: arsenic sublimes at 616 °C, no boiling point"},
    {84, F::Boiling, "1235", "CRC Handbook, 97th ed.: polonium boils at 962 °C"},
    // bodr gives berkelium a boiling point below its melting point and californium one a
    // kelvin above it; neither has been measured.
    {97, F::Boiling, nullptr, "bodr's 983 K lies below its own melting point; none measured"},
    {98, F::Boiling, nullptr, "bodr's 1173 K is its melting point plus one; none measured"},
    // No one has had a weighable piece of fermium or anything heavier, so none has been seen to
    // melt: bodr's melting points of Fm…Lr are estimates (the properties view counts their state
    // as unknown for the same reason).
    {100, F::Melting, nullptr, "estimate only: no weighable amount of fermium was ever made"},
    {101, F::Melting, nullptr, "estimate only: no weighable amount of mendelevium was ever made"},
    {102, F::Melting, nullptr, "estimate only: no weighable amount of nobelium was ever made"},
    {103, F::Melting, nullptr, "estimate only: no weighable amount of lawrencium was ever made"},
    // Ionisation energies measured atom by atom since bodr's values were written.
    {102, F::Ionisation, "6.626", "P. Chhetri et al., Phys. Rev. Lett. 120 (2018) 263003"},
    {103, F::Ionisation, "4.96", "T. K. Sato et al., Nature 520 (2015) 209"},
    // The names of 113, 115, 117 and 118 given in 2016 (the table's names come from the
    // catalogue; the symbols here keep bodr's check honest).
    {113, F::Symbol, "Nh", "IUPAC, Pure Appl. Chem. 88 (2016) 1225: nihonium, Nh"},
    {115, F::Symbol, "Mc", "IUPAC, Pure Appl. Chem. 88 (2016) 1225: moscovium, Mc"},
    {117, F::Symbol, "Ts", "IUPAC, Pure Appl. Chem. 88 (2016) 1225: tennessine, Ts"},
    {118, F::Symbol, "Og", "IUPAC, Pure Appl. Chem. 88 (2016) 1225: oganesson, Og"},
    // The discoveries IUPAC and IUPAP credited: 113 to RIKEN, 115 and 117 to Dubna with
    // Livermore and Oak Ridge, 118 to Dubna with Livermore (bodr names two countries' scientists).
    {113, F::DiscoveryDate, "2004", "IUPAC/IUPAP JWP, Pure Appl. Chem. 88 (2016) 139"},
    {113, F::DiscoveryCountry, "jp", "IUPAC/IUPAP JWP, Pure Appl. Chem. 88 (2016) 139"},
    {113, F::Discoverers, "K. Morita et al. (RIKEN)",
        "K. Morita et al., J. Phys. Soc. Jpn. 73 (2004) 2593"},
    {117, F::DiscoveryDate, "2010",
        "Yu. Ts. Oganessian et al., Phys. Rev. Lett. 104 (2010) 142502"},
    {117, F::DiscoveryCountry, "ru,us",
        "Yu. Ts. Oganessian et al., Phys. Rev. Lett. 104 (2010) 142502"},
    {115, F::Discoverers, "Yu. Ts. Oganessian et al. (JINR, LLNL, ORNL)",
        "IUPAC/IUPAP JWP, Pure Appl. Chem. 88 (2016) 155"},
    {117, F::Discoverers, "Yu. Ts. Oganessian et al. (JINR, LLNL, ORNL)",
        "IUPAC/IUPAP JWP, Pure Appl. Chem. 88 (2016) 155"},
    {118, F::Discoverers, "Yu. Ts. Oganessian et al. (JINR, LLNL)",
        "IUPAC/IUPAP JWP, Pure Appl. Chem. 88 (2016) 155; Phys. Rev. C 74 (2006) 044602"},
    // Misspelt discoverers, as their papers sign.
    {91, F::Discoverers, "O. Hahn;L. Meitner;K. Fajans",
        "O. Hahn, L. Meitner, Phys. Z. 19 (1918) 208; K. Fajans, O. Göhring 1913"},
    {93, F::Discoverers, "E. M. McMillan;P. H. Abelson",
        "E. McMillan, P. H. Abelson, Phys. Rev. 57 (1940) 1185"},
    {95, F::Discoverers, "Glenn T. Seaborg;L. O. Morgan;R. A. James;A. Ghiorso",
        "G. T. Seaborg et al., Nucleonics 5 (1949) 16"},
    {96, F::Discoverers, "Glenn T. Seaborg;R. A. James;A. Ghiorso",
        "G. T. Seaborg, R. A. James, A. Ghiorso, Natl. Nucl. Energy Ser. IV 14B (1949) 1554"},
    {97, F::Discoverers, "Glenn T. Seaborg;A. Ghiorso;S. G. Thompson",
        "S. G. Thompson, A. Ghiorso, G. T. Seaborg, Phys. Rev. 77 (1950) 838"},
    {98, F::Discoverers, "Glenn T. Seaborg;A. Ghiorso;S. G. Thompson;K. Street",
        "S. G. Thompson, K. Street, A. Ghiorso, G. T. Seaborg, Phys. Rev. 78 (1950) 298"},
};

// Densities: bodr has none. Solids and liquids in g/cm³ at 20 °C, the gases in g/l at 0 °C and
// 101.325 kPa: the value Wikipedia's "Densities of the elements (data page)" recommends for each
// (its "use" column: Lange's Handbook of Chemistry at 20 °C where it has one, else the CRC
// Handbook of Chemistry and Physics near room temperature; the gases the CRC's); where an
// element has several forms, the one stable at 20 °C. Astatine, francium and Fm…Og: never made
// in an amount whose density could be measured.
struct DensityRow
{
    const char *text;
    bool gas;
};
constexpr const char *DensitySource = "Wikipedia, Densities of the elements (data page), use";
const DensityRow densities[ElementCount] = {
    {"0.08988", true}, {"0.1786", true}, // H He
    {"0.534", false}, {"1.85", false}, {"2.34", false}, // Li Be B
    {"2.267", false}, // C, graphite
    {"1.2506", true}, {"1.429", true}, {"1.696", true}, {"0.9002", true}, // N O F Ne
    {"0.968", false}, {"1.738", false}, {"2.70", false}, {"2.3290", false}, // Na … Si
    {"1.823", false}, // P, white
    {"2.08", false}, // S, orthorhombic (α)
    {"3.214", true}, {"1.784", true}, // Cl Ar
    {"0.89", false}, {"1.55", false}, {"2.985", false}, {"4.506", false}, // K … Ti
    {"6.11", false}, {"7.19", false}, {"7.21", false}, {"7.874", false}, // V … Fe
    {"8.90", false}, {"8.908", false}, {"8.96", false}, {"7.14", false}, // Co … Zn
    {"5.91", false}, {"5.323", false}, // Ga Ge
    {"5.727", false}, // As, grey
    {"4.81", false}, // Se, grey
    {"3.1028", false}, {"3.749", true}, // Br (liquid) Kr
    {"1.532", false}, {"2.64", false}, {"4.472", false}, {"6.52", false}, // Rb … Zr
    {"8.57", false}, {"10.28", false}, {"11", false}, {"12.45", false}, // Nb … Ru
    {"12.41", false}, {"12.023", false}, {"10.49", false}, {"8.65", false}, // Rh … Cd
    {"7.31", false}, // In
    {"7.265", false}, // Sn, white
    {"6.697", false}, {"6.24", false}, {"4.933", false}, {"5.894", true}, // Sb … Xe
    {"1.93", false}, {"3.51", false}, {"6.162", false}, {"6.770", false}, // Cs … Ce
    {"6.77", false}, {"7.01", false}, {"7.26", false}, {"7.52", false}, // Pr … Sm
    {"5.264", false}, {"7.90", false}, {"8.23", false}, {"8.540", false}, // Eu … Dy
    {"8.79", false}, {"9.066", false}, {"9.32", false}, {"6.90", false}, // Ho … Yb
    {"9.841", false}, {"13.31", false}, {"16.69", false}, {"19.25", false}, // Lu … W
    {"21.02", false}, {"22.59", false}, {"22.56", false}, {"21.45", false}, // Re … Pt
    {"19.30", false}, {"13.534", false}, {"11.85", false}, {"11.34", false}, // Au … Pb
    {"9.78", false}, // Bi
    {"9.196", false}, // Po, α
    {nullptr, false}, {"9.73", true}, {nullptr, false}, {"5.5", false}, // At Rn Fr Ra
    {"10", false}, {"11.7", false}, {"15.37", false}, {"19.1", false}, // Ac … U
    {"20.45", false}, // Np
    {"19.85", false}, // Pu, α
    {"12", false}, {"13.51", false}, // Am Cm
    {"14.78", false}, // Bk, α
    {"15.1", false}, {"8.84", false}, // Cf Es
    // Fm … Og: unknown
};

const char *BodrTable::Row::*const columns[FieldCount] = {
    &BodrTable::Row::symbol,
    &BodrTable::Row::meltingK,
    &BodrTable::Row::boilingK,
    &BodrTable::Row::ionisationEv,
    &BodrTable::Row::affinityEv,
    &BodrTable::Row::covalentAngstrom,
    &BodrTable::Row::vanDerWaalsAngstrom,
    &BodrTable::Row::pauling,
    &BodrTable::Row::block,
    &BodrTable::Row::discoveryDate,
    &BodrTable::Row::discoveryCountry,
    &BodrTable::Row::discoverers,
};

std::optional<Quantity> quantity(const char *text)
{
    if (!text)
        return std::nullopt;
    const QByteArray t(text);
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const int point = t.indexOf('.');
    return Quantity {v, point < 0 ? 0 : int(t.size() - point - 1)};
}

// A quantity that bodr writes 0 for when nothing is known.
std::optional<Quantity> known(const char *text)
{
    std::optional<Quantity> q = quantity(text);
    if (q && q->value == 0)
        return std::nullopt;
    return q;
}

std::optional<Quantity> picometres(const char *angstrom)
{
    std::optional<Quantity> q = known(angstrom);
    if (q) {
        q->value = std::round(q->value * 100 * std::pow(10, std::max(0, q->decimals - 2)))
            / std::pow(10, std::max(0, q->decimals - 2));
        q->decimals = std::max(0, q->decimals - 2);
    }
    return q;
}

template <int N> bool among(int z, const int (&list)[N])
{
    return std::find(std::begin(list), std::end(list), z) != std::end(list);
}

Category category(int z)
{
    // IUPAC's collective names (Red Book 2005, IR-3.5); the metalloids as textbooks list them.
    static const int alkali[] = {3, 11, 19, 37, 55, 87};
    static const int alkalineEarth[] = {4, 12, 20, 38, 56, 88};
    static const int noble[] = {2, 10, 18, 36, 54, 86};
    static const int halogen[] = {9, 17, 35, 53, 85};
    static const int metalloid[] = {5, 14, 32, 33, 51, 52};
    static const int nonmetal[] = {1, 6, 7, 8, 15, 16, 34};
    static const int otherMetal[] = {13, 31, 49, 50, 81, 82, 83, 84};
    if (z >= 109)
        return Category::Unknown;
    if (z >= 57 && z <= 71)
        return Category::Lanthanoid;
    if (z >= 89 && z <= 103)
        return Category::Actinoid;
    if (among(z, alkali))
        return Category::AlkaliMetal;
    if (among(z, alkalineEarth))
        return Category::AlkalineEarthMetal;
    if (among(z, noble))
        return Category::NobleGas;
    if (among(z, halogen))
        return Category::Halogen;
    if (among(z, metalloid))
        return Category::Metalloid;
    if (among(z, nonmetal))
        return Category::Nonmetal;
    if (among(z, otherMetal))
        return Category::OtherMetal;
    return Category::TransitionMetal;
}

State state(const std::optional<Quantity> &melting, const std::optional<Quantity> &boiling)
{
    constexpr double Room = 293.15; // 20 °C
    if (boiling && boiling->value < Room)
        return State::Gas;
    if (!melting)
        return State::Unknown;
    return melting->value < Room ? State::Liquid : State::Solid;
}

} // namespace

const char *bodrText(int z, Field field)
{
    return BodrTable::row(z).*columns[int(field)];
}

const Correction *correction(int z, Field field)
{
    for (const Correction &c : corrections)
        if (c.z == z && c.field == field)
            return &c;
    return nullptr;
}

int correctionCount()
{
    return int(std::size(corrections));
}

const Correction &correctionAt(int i)
{
    return corrections[i];
}

const char *text(int z, Field field)
{
    const Correction *c = correction(z, field);
    return c ? c->text : bodrText(z, field);
}

const char *densitySource(int z)
{
    return densities[z - 1].text ? DensitySource : nullptr;
}

Sheet sheet(int z)
{
    Sheet s;
    if (z < 1 || z > ElementCount)
        return s;
    s.z = z;
    s.meltingK = known(text(z, F::Melting));
    s.boilingK = known(text(z, F::Boiling));
    if (const std::optional<Quantity> d = quantity(densities[z - 1].text))
        s.density = Density {*d, densities[z - 1].gas};
    s.ionisationEv = known(text(z, F::Ionisation));
    // bodr writes a negative affinity (nitrogen's) or 0 where the anion falls apart.
    const std::optional<Quantity> affinity = quantity(text(z, F::Affinity));
    s.noStableAnion = affinity && affinity->value <= 0;
    if (!s.noStableAnion)
        s.affinityEv = affinity;
    s.covalentPm = picometres(text(z, F::Covalent));
    s.vanDerWaalsPm = picometres(text(z, F::VanDerWaals));
    s.pauling = known(text(z, F::Pauling));
    s.block = QString::fromLatin1(text(z, F::Block));
    s.category = category(z);
    s.state = state(s.meltingK, s.boilingK);

    const std::optional<Quantity> year = known(text(z, F::DiscoveryDate));
    const char *country = text(z, F::DiscoveryCountry);
    s.antiquity = !year && country && qstrcmp(country, "ancient") == 0;
    if (year)
        s.discoveryYear = int(year->value);
    if (const char *names = text(z, F::Discoverers))
        s.discoverers = QString::fromUtf8(names).split(QLatin1Char(';'));
    return s;
}

} // namespace ElementSheet
