#include "edition.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <iterator>

namespace PrvkyData {

namespace {

using S = MassSource;

struct MassRow
{
    const char *symbol; // the row's own symbol: a misaligned row fails the tests at once
    double ar;
    MassSource source;
};

// Relative atomic masses of the 118-element edition.
//
// Standard and conventional values: IUPAC Commission on Isotopic Abundances and Atomic
// Weights (CIAAW), T. Prohaska et al., "Standard atomic weights of the elements 2021 (IUPAC
// Technical Report)", Pure Appl. Chem. 94 (2022) 573-600, doi:10.1515/pac-2019-0603, Table 1,
// and the Commission's element pages on ciaaw.org.
// - Standard: the single standard atomic weight of Table 1 in all its digits, without its
//   uncertainty.
// - Conventional: the fourteen elements whose standard atomic weight is an interval
//   (H, Li, B, C, N, O, Mg, Si, S, Cl, Ar, Br, Tl, Pb) take the single value the Commission
//   gives for everyday use, its abridged value (H 1.0080 is written 1.008); argon became an
//   interval in 2017 (39.95), lead in 2020 (207.2). Tl 204.38 is its interval to two decimals.
// - MassNumber: no standard atomic weight; the mass number of the element's longest-lived
//   known isotope, as current periodic tables print it (not a value of the Commission), from
//   the half-lives of NUBASE2020 (F. G. Kondev et al., Chinese Phys. C 45 (2021) 030001) as
//   the IAEA's Live Chart of Nuclides shows them. Tc…No keep the classic table's numbers, which
//   are those isotopes already (Tc 98 beside 97Tc of nearly the same half-life, as tables
//   print it); Lr…Mt take theirs (the classic 262…266 are short-lived isotopes known when that
//   table was drawn; Mt 266 lives milliseconds). Hs 271 is the longest-lived measured isotope,
//   though from few decays; the single decay of 277mHs counts as unconfirmed.
// The revision of 2024: CIAAW, standard atomic weights revised 2024 (Zr, Gd, Lu; the
// Commission's pages at ciaaw.org). The table is named by that year, its newest values.
constexpr MassRow masses[Iupac2024Count] = {
    {"H", 1.008, S::Conventional}, // [1.00784, 1.00811]
    {"He", 4.002602, S::Standard},
    {"Li", 6.94, S::Conventional}, // [6.938, 6.997]
    {"Be", 9.0121831, S::Standard},
    {"B", 10.81, S::Conventional}, // [10.806, 10.821]
    {"C", 12.011, S::Conventional}, // [12.0096, 12.0116]
    {"N", 14.007, S::Conventional}, // [14.00643, 14.00728]
    {"O", 15.999, S::Conventional}, // [15.99903, 15.99977]
    {"F", 18.998403162, S::Standard},
    {"Ne", 20.1797, S::Standard},
    {"Na", 22.98976928, S::Standard},
    {"Mg", 24.305, S::Conventional}, // [24.304, 24.307]
    {"Al", 26.9815384, S::Standard},
    {"Si", 28.085, S::Conventional}, // [28.084, 28.086]
    {"P", 30.973761998, S::Standard},
    {"S", 32.06, S::Conventional}, // [32.059, 32.076]
    {"Cl", 35.45, S::Conventional}, // [35.446, 35.457]
    {"Ar", 39.95, S::Conventional}, // [39.792, 39.963]
    {"K", 39.0983, S::Standard},
    {"Ca", 40.078, S::Standard},
    {"Sc", 44.955907, S::Standard},
    {"Ti", 47.867, S::Standard},
    {"V", 50.9415, S::Standard},
    {"Cr", 51.9961, S::Standard},
    {"Mn", 54.938043, S::Standard},
    {"Fe", 55.845, S::Standard},
    {"Co", 58.933194, S::Standard},
    {"Ni", 58.6934, S::Standard},
    {"Cu", 63.546, S::Standard},
    {"Zn", 65.38, S::Standard},
    {"Ga", 69.723, S::Standard},
    {"Ge", 72.630, S::Standard},
    {"As", 74.921595, S::Standard},
    {"Se", 78.971, S::Standard},
    {"Br", 79.904, S::Conventional}, // [79.901, 79.907]
    {"Kr", 83.798, S::Standard},
    {"Rb", 85.4678, S::Standard},
    {"Sr", 87.62, S::Standard},
    {"Y", 88.905838, S::Standard},
    {"Zr", 91.222, S::Standard}, // 2024
    {"Nb", 92.90637, S::Standard},
    {"Mo", 95.95, S::Standard},
    {"Tc", 98.0, S::MassNumber},
    {"Ru", 101.07, S::Standard},
    {"Rh", 102.90549, S::Standard},
    {"Pd", 106.42, S::Standard},
    {"Ag", 107.8682, S::Standard},
    {"Cd", 112.414, S::Standard},
    {"In", 114.818, S::Standard},
    {"Sn", 118.710, S::Standard},
    {"Sb", 121.760, S::Standard},
    {"Te", 127.60, S::Standard},
    {"I", 126.90447, S::Standard},
    {"Xe", 131.293, S::Standard},
    {"Cs", 132.90545196, S::Standard},
    {"Ba", 137.327, S::Standard},
    {"La", 138.90547, S::Standard},
    {"Ce", 140.116, S::Standard},
    {"Pr", 140.90766, S::Standard},
    {"Nd", 144.242, S::Standard},
    {"Pm", 145.0, S::MassNumber},
    {"Sm", 150.36, S::Standard},
    {"Eu", 151.964, S::Standard},
    {"Gd", 157.249, S::Standard}, // 2024
    {"Tb", 158.925354, S::Standard},
    {"Dy", 162.500, S::Standard},
    {"Ho", 164.930329, S::Standard},
    {"Er", 167.259, S::Standard},
    {"Tm", 168.934219, S::Standard},
    {"Yb", 173.045, S::Standard},
    {"Lu", 174.96669, S::Standard}, // 2024
    {"Hf", 178.486, S::Standard},
    {"Ta", 180.94788, S::Standard},
    {"W", 183.84, S::Standard},
    {"Re", 186.207, S::Standard},
    {"Os", 190.23, S::Standard},
    {"Ir", 192.217, S::Standard},
    {"Pt", 195.084, S::Standard},
    {"Au", 196.966570, S::Standard},
    {"Hg", 200.592, S::Standard},
    {"Tl", 204.38, S::Conventional}, // [204.382, 204.385]
    {"Pb", 207.2, S::Conventional}, // [206.14, 207.94]
    {"Bi", 208.98040, S::Standard},
    {"Po", 209.0, S::MassNumber},
    {"At", 210.0, S::MassNumber},
    {"Rn", 222.0, S::MassNumber},
    {"Fr", 223.0, S::MassNumber},
    {"Ra", 226.0, S::MassNumber},
    {"Ac", 227.0, S::MassNumber},
    {"Th", 232.0377, S::Standard},
    {"Pa", 231.03588, S::Standard},
    {"U", 238.02891, S::Standard},
    {"Np", 237.0, S::MassNumber},
    {"Pu", 244.0, S::MassNumber},
    {"Am", 243.0, S::MassNumber},
    {"Cm", 247.0, S::MassNumber},
    {"Bk", 247.0, S::MassNumber},
    {"Cf", 251.0, S::MassNumber},
    {"Es", 252.0, S::MassNumber},
    {"Fm", 257.0, S::MassNumber},
    {"Md", 258.0, S::MassNumber},
    {"No", 259.0, S::MassNumber},
    {"Lr", 266.0, S::MassNumber},
    {"Rf", 267.0, S::MassNumber},
    {"Db", 268.0, S::MassNumber},
    {"Sg", 269.0, S::MassNumber},
    {"Bh", 270.0, S::MassNumber},
    {"Hs", 271.0, S::MassNumber}, // 46 s, before 269Hs with 13 s
    {"Mt", 278.0, S::MassNumber},
    {"Ds", 281.0, S::MassNumber},
    {"Rg", 282.0, S::MassNumber},
    {"Cn", 285.0, S::MassNumber},
    {"Nh", 286.0, S::MassNumber},
    {"Fl", 289.0, S::MassNumber},
    {"Mc", 290.0, S::MassNumber},
    {"Lv", 293.0, S::MassNumber},
    {"Ts", 294.0, S::MassNumber},
    {"Og", 294.0, S::MassNumber},
};

// The ground states the textbooks give where the classic table has none: 6d filling for
// Db…Cn, then 7p for Nh…Og, written in the classic rows' period-7 order (7s, 5f, 6d, 7p).
// These are predictions, not measurements; Ds and Rg are often predicted as 6d9 7s1 and 6d10
// 7s1, but tables for pupils keep the plain filling.
constexpr const char *configurations[] = {
    "86:Rn:7s:2:5f:14:6d:3:", // 105 Db
    "86:Rn:7s:2:5f:14:6d:4:", // 106 Sg
    "86:Rn:7s:2:5f:14:6d:5:", // 107 Bh
    "86:Rn:7s:2:5f:14:6d:6:", // 108 Hs
    "86:Rn:7s:2:5f:14:6d:7:", // 109 Mt
    "86:Rn:7s:2:5f:14:6d:8:", // 110 Ds
    "86:Rn:7s:2:5f:14:6d:9:", // 111 Rg
    "86:Rn:7s:2:5f:14:6d:10:", // 112 Cn
    "86:Rn:7s:2:5f:14:6d:10:7p:1:", // 113 Nh
    "86:Rn:7s:2:5f:14:6d:10:7p:2:", // 114 Fl
    "86:Rn:7s:2:5f:14:6d:10:7p:3:", // 115 Mc
    "86:Rn:7s:2:5f:14:6d:10:7p:4:", // 116 Lv
    "86:Rn:7s:2:5f:14:6d:10:7p:5:", // 117 Ts
    "86:Rn:7s:2:5f:14:6d:10:7p:6:", // 118 Og
};
constexpr int FirstNewConfiguration = 105;
static_assert(std::size(configurations) == Iupac2024Count - FirstNewConfiguration + 1);

// Where today's table writes a classic row differently: names misspelt in the classic table,
// German articles, and two configurations. nullptr keeps the classic value.
// - English: the IUPAC names, IUPAC Red Book 2005 (Nomenclature of Inorganic Chemistry,
//   IUPAC Recommendations 2005), Table I ("caesium", "aluminium", "sulfur").
// - Latin: the Neo-Latin names in the spelling of the IUPAC names they are the source of
//   (Caesium from caesius, Lutetium from Lutetia; Baryum and Lutecium are the Czech and older
//   French spellings, Phosphorum no Latin word).
// - German: the names and genders of Duden (Die deutsche Rechtschreibung), where GDCh names
//   differ in spelling only (Kalzium/Calcium, Jod/Iod, Wismut/Bismut) the classic spelling
//   stays. The elements are neuter but for r Wasserstoff, r Kohlenstoff, r Stickstoff,
//   r Sauerstoff, r Phosphor and r Schwefel.
// - Configurations: ground states of NIST Atomic Spectra Database (Ground Levels and
//   Ionization Energies for the Neutral Atoms): Ce 4f1 5d1 6s2, and Lr 7s2 7p1 (which its
//   measured ionization energy bears out, T. K. Sato et al., Nature 520 (2015) 209), written
//   in the classic rows' order (outer s, then f, then d or p).
struct Correction
{
    const char *symbol; // the row's own symbol: a misaligned row fails the tests at once
    const char *latin;
    const char *english;
    const char *german;
    const char *konfig;
};

constexpr Correction corrections[] = {
    {"B", nullptr, nullptr, "s Bor", nullptr},
    {"F", nullptr, nullptr, "s Fluor", nullptr},
    {"Ne", nullptr, nullptr, "s Neon", nullptr},
    {"Na", nullptr, nullptr, "s Natrium", nullptr},
    {"Mg", nullptr, nullptr, "s Magnesium", nullptr},
    {"Al", nullptr, nullptr, "s Aluminium", nullptr},
    {"Si", nullptr, nullptr, "s Silizium", nullptr},
    {"P", "Phosphorus", nullptr, nullptr, nullptr},
    {"S", nullptr, nullptr, "r Schwefel", nullptr},
    {"Cl", nullptr, nullptr, "s Chlor", nullptr},
    {"Ar", nullptr, nullptr, "s Argon", nullptr},
    {"Ca", nullptr, nullptr, "s Kalzium", nullptr},
    {"Ti", nullptr, nullptr, "s Titan", nullptr},
    {"V", nullptr, nullptr, "s Vanadin", nullptr},
    {"Cr", nullptr, nullptr, "s Chrom", nullptr},
    {"Mn", nullptr, nullptr, "s Mangan", nullptr},
    {"Co", nullptr, nullptr, "s Kobalt", nullptr},
    {"Ni", nullptr, nullptr, "s Nickel", nullptr},
    {"Cu", nullptr, nullptr, "s Kupfer", nullptr},
    {"Zn", nullptr, nullptr, "s Zink", nullptr},
    {"Ga", nullptr, nullptr, "s Gallium", nullptr},
    {"As", nullptr, nullptr, "s Arsen", nullptr},
    {"Se", nullptr, nullptr, "s Selen", nullptr},
    {"Br", nullptr, nullptr, "s Brom", nullptr},
    {"Kr", nullptr, nullptr, "s Krypton", nullptr},
    {"Nb", nullptr, nullptr, "s Niob", nullptr},
    {"Mo", nullptr, nullptr, "s Molybdän", nullptr},
    {"Sn", nullptr, nullptr, "s Zinn", nullptr},
    {"Sb", nullptr, nullptr, "s Antimon", nullptr},
    {"Te", nullptr, nullptr, "s Tellur", nullptr},
    {"I", nullptr, nullptr, "s Jod", nullptr},
    {"Cs", "Caesium", "Caesium", "s Cäsium", nullptr},
    {"Ba", "Barium", nullptr, nullptr, nullptr},
    {"La", nullptr, nullptr, "s Lanthan", nullptr},
    {"Ce", nullptr, nullptr, "s Cer", "54:Xe:6s:2:4f:1:5d:1:"},
    {"Pr", nullptr, nullptr, "s Praseodym", nullptr},
    {"Nd", nullptr, "Neodymium", "s Neodym", nullptr},
    {"Lu", "Lutetium", nullptr, nullptr, nullptr},
    {"Ta", nullptr, nullptr, "s Tantal", nullptr},
    {"W", nullptr, nullptr, "s Wolfram", nullptr},
    {"Pt", nullptr, nullptr, "s Platin", nullptr},
    {"Hg", nullptr, nullptr, "s Quecksilber", nullptr},
    {"Bi", nullptr, nullptr, "s Wismut", nullptr},
    {"At", nullptr, nullptr, "s Astat", nullptr},
    {"Rn", nullptr, nullptr, "s Radon", nullptr},
    {"Ac", nullptr, nullptr, "s Actinium", nullptr},
    {"Pa", nullptr, nullptr, "s Protactinium", nullptr},
    {"U", nullptr, nullptr, "s Uran", nullptr},
    {"Am", nullptr, nullptr, "s Americium", nullptr},
    {"Lr", "Lawrencium", "Lawrencium", "s Lawrencium", "86:Rn:7s:2:5f:14:7p:1:"},
};

// The elements the classic table does not have. Czech names as the Czech chemical
// nomenclature gives them; English as IUPAC named them; German as the German Chemical Society
// (GDCh) gives them, all neuter ("Tenness" is the German form of tennessine). Latin: the
// names in -ium are Latin already; where no Latin form is established (Ts and Og, whose
// endings -ine and -on IUPAC chose after their groups, Pure Appl. Chem. 88 (2016) 1225), the
// IUPAC name stands as it is, as it does for Neon…Radon. No electronegativity is established
// (0); the mass and the configuration come from the tables above.
constexpr ElementRow newRows[] = {
    {"Ds", "Darmstadtium", "Darmstadtium", "Darmstadtium", "s Darmstadtium", 0, 0.0f, ""},
    {"Rg", "Roentgenium", "Roentgenium", "Roentgenium", "s Roentgenium", 0, 0.0f, ""},
    {"Cn", "Kopernicium", "Copernicium", "Copernicium", "s Copernicium", 0, 0.0f, ""},
    {"Nh", "Nihonium", "Nihonium", "Nihonium", "s Nihonium", 0, 0.0f, ""},
    {"Fl", "Flerovium", "Flerovium", "Flerovium", "s Flerovium", 0, 0.0f, ""},
    {"Mc", "Moscovium", "Moscovium", "Moscovium", "s Moscovium", 0, 0.0f, ""},
    {"Lv", "Livermorium", "Livermorium", "Livermorium", "s Livermorium", 0, 0.0f, ""},
    {"Ts", "Tennessin", "Tennessine", "Tennessine", "s Tenness", 0, 0.0f, ""},
    {"Og", "Oganesson", "Oganesson", "Oganesson", "s Oganesson", 0, 0.0f, ""},
};
static_assert(std::size(newRows) == Iupac2024Count - ElementCount);

using Rows2021 = std::array<ElementRow, Iupac2024Count>;

// Built on first use: the classic rows with today's masses and the added configurations, then
// the new rows; then the corrections.
Rows2021 buildRows2021()
{
    Rows2021 rows {};
    for (int z = 1; z <= Iupac2024Count; ++z) {
        ElementRow r = z <= ElementCount ? row(z) : newRows[z - ElementCount - 1];
        // Compiled-in constants: a shifted mass row is a programming error, caught by any test.
        if (qstrcmp(masses[z - 1].symbol, r.symbol) != 0)
            qFatal(
                "The 2021 mass row %d is %s, the element is %s", z, masses[z - 1].symbol, r.symbol);
        r.ar = masses[z - 1].ar;
        if (z >= FirstNewConfiguration)
            r.konfig = configurations[z - FirstNewConfiguration];
        rows[z - 1] = r;
    }
    for (const Correction &c : corrections) {
        const auto at = std::find_if(rows.begin(), rows.end(),
            [&c](const ElementRow &r) { return qstrcmp(r.symbol, c.symbol) == 0; });
        if (at == rows.end())
            qFatal("The correction of %s names no element", c.symbol);
        for (auto [to, from] : {std::pair {&at->latin, c.latin}, {&at->english, c.english},
                 {&at->german, c.german}, {&at->konfig, c.konfig}})
            if (from)
                *to = from;
    }
    return rows;
}

const Rows2021 &rows2021()
{
    static const Rows2021 rows = buildRows2021();
    return rows;
}

} // namespace

int elementCount(Edition edition)
{
    return edition == Edition::Iupac2024 ? Iupac2024Count : ElementCount;
}

const ElementRow &row(Edition edition, int z)
{
    if (edition == Edition::Classic109)
        return row(z);
    Q_ASSERT(z >= 1 && z <= Iupac2024Count);
    return rows2021()[z - 1];
}

QString symbol(Edition edition, int z)
{
    return QString::fromLatin1(row(edition, z).symbol);
}

QString czechName(Edition edition, int z)
{
    return QString::fromUtf8(row(edition, z).czech);
}

MassSource massSource(Edition edition, int z)
{
    if (edition == Edition::Iupac2024) {
        Q_ASSERT(z >= 1 && z <= Iupac2024Count);
        return masses[z - 1].source;
    }
    // The classic table predates the intervals; its whole numbers are mass numbers.
    const double ar = row(z).ar;
    return ar == double(qint64(ar)) ? MassSource::MassNumber : MassSource::Standard;
}

void DataPrvku(Edition edition, int index, ElementInfo &info)
{
    if (edition == Edition::Classic109) {
        DataPrvku(index, info);
        return;
    }
    info.ProtonC = qint16(index);
    if (index < 1 || index > Iupac2024Count)
        return; // the empty cell: everything else stays as it was
    const ElementRow &r = row(edition, index);
    info.Lat = QString::fromUtf8(r.latin);
    info.Eng = QString::fromUtf8(r.english);
    info.Ger = QString::fromUtf8(r.german);
    info.Ar = r.ar;
    info.strKonfig = QString::fromLatin1(r.konfig);
    info.E = r.e;
}

} // namespace PrvkyData
