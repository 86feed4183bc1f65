#include "elements.h"

namespace PrvkyData {

namespace {

// Every value exactly as the teaching materials give it, also where newer tables differ
// (oxygen's electronegativity is 3.05).
constexpr ElementRow rows[ElementCount] = {
    // symbol, Czech, Latin, English, German, Ar, E, configuration
    {"H", "Vodík", "Hydrogenium", "Hydrogen", "r Wasserstoff", 1.00794, 2.15f, " : :1s:1:"}, // 1
    {"He", "Helium", "Helium", "Helium", "s Helium", 4.002602, 0.0f, " : :1s:2:"}, // 2
    {"Li", "Lithium", "Lithium", "Lithium", "s Lithium", 6.941, 0.95f, "2:He:2s:1:"}, // 3
    {"Be", "Beryllium", "Beryllium", "Beryllium", "s Beryllium", 9.012182, 1.45f,
        "2:He:2s:2:"}, // 4
    {"B", "Bor", "Borum", "Boron", "r Bor", 10.811, 1.95f, "2:He:2s:2:2p:1:"}, // 5
    {"C", "Uhlík", "Carboneum", "Carbon", "r Kohlenstoff", 12.0107, 2.5f, "2:He:2s:2:2p:2:"}, // 6
    {"N", "Dusík", "Nitrogenium", "Nitrogen", "r Stickstoff", 14.0067, 3.0f,
        "2:He:2s:2:2p:3:"}, // 7
    {"O", "Kyslík", "Oxygenium", "Oxygen", "r Sauerstoff", 15.9994, 3.05f, "2:He:2s:2:2p:4:"}, // 8
    {"F", "Fluor", "Fluorum", "Fluorine", "r Fluor", 18.9984032, 4.0f, "2:He:2s:2:2p:5:"}, // 9
    {"Ne", "Neon", "Neon", "Neon", "r Neon", 20.1797, 0.0f, "2:He:2s:2:2p:6:"}, // 10
    {"Na", "Sodík", "Natrium", "Sodium", "r Natrium", 22.98977, 0.9f, "10:Ne:3s:1:"}, // 11
    {"Mg", "Hořčík", "Magnesium", "Magnesium", "r Magnesium", 24.305, 1.25f, "10:Ne:3s:2:"}, // 12
    {"Al", "Hliník", "Aluminium", "Aluminium", "r Aluminium", 26.981538, 1.5f,
        "10:Ne:3s:2:3p:1:"}, // 13
    {"Si", "Křemík", "Silicium", "Silicon", "r Silizium", 28.0855, 2.25f, "10:Ne:3s:2:3p:2:"}, // 14
    {"P", "Fosfor", "Phosphorum", "Phosphorus", "r Phosphor", 30.973761, 2.15f,
        "10:Ne:3s:2:3p:3:"}, // 15
    {"S", "Síra", "Sulfur", "Sulfur", "e Schwefel", 32.065, 2.6f, "10:Ne:3s:2:3p:4:"}, // 16
    {"Cl", "Chlor", "Chlorum", "Chlorine", "r Chlor", 35.453, 3.0f, "10:Ne:3s:2:3p:5:"}, // 17
    {"Ar", "Argon", "Argon", "Argon", "r Argon", 39.948, 0.0f, "10:Ne:3s:2:3p:6:"}, // 18
    {"K", "Draslík", "Kalium", "Potassium", "s Kalium", 39.0983, 0.85f, "18:Ar:4s:1:"}, // 19
    {"Ca", "Vápník", "Calcium", "Calcium", "r Kalzium", 40.078, 1.0f, "18:Ar:4s:2:"}, // 20
    {"Sc", "Skandium", "Scandium", "Scandium", "s Scandium", 44.95591, 1.35f,
        "18:Ar:4s:2:3d:1:"}, // 21
    {"Ti", "Titan", "Titanium", "Titanium", "r Titan", 47.867, 1.6f, "18:Ar:4s:2:3d:2:"}, // 22
    {"V", "Vanad", "Vanadium", "Vanadium", "r Vanadin", 50.9415, 1.9f, "18:Ar:4s:2:3d:3:"}, // 23
    {"Cr", "Chrom", "Chromium", "Chromium", "r Chrom", 51.9961, 2.2f, "18:Ar:4s:1:3d:5:"}, // 24
    {"Mn", "Mangan", "Manganum", "Manganese", "r Mangan", 54.938049, 2.5f,
        "18:Ar:4s:2:3d:5:"}, // 25
    {"Fe", "Železo", "Ferrum", "Iron", "s Eisen", 55.845, 1.8f, "18:Ar:4s:2:3d:6:"}, // 26
    {"Co", "Kobalt", "Cobaltum", "Cobalt", "r Kobalt", 58.9332, 1.8f, "18:Ar:4s:2:3d:7:"}, // 27
    {"Ni", "Nikl", "Niccolum", "Nickel", "r Nickel", 58.6934, 1.8f, "18:Ar:4s:2:3d:8:"}, // 28
    {"Cu", "Měď", "Cuprum", "Copper", "e Kupfer", 63.546, 2.0f, "18:Ar:4s:1:3d:10:"}, // 29
    {"Zn", "Zinek", "Zincum", "Zinc", "r Zink", 65.409, 1.6f, "18:Ar:4s:2:3d:10:"}, // 30
    {"Ga", "Gallium", "Gallium", "Gallium", "r Gallium", 69.723, 1.6f,
        "18:Ar:4s:2:3d:10:4p:1:"}, // 31
    {"Ge", "Germanium", "Germanium", "Germanium", "s Germanium", 72.64, 2.0f,
        "18:Ar:4s:2:3d:10:4p:2:"}, // 32
    {"As", "Arsen", "Arsenicum", "Arsenic", "r Arsenic", 74.9216, 2.0f,
        "18:Ar:4s:2:3d:10:4p:3:"}, // 33
    {"Se", "Selen", "Selenium", "Selenium", "r Selen", 78.96, 2.4f, "18:Ar:4s:2:3d:10:4p:4:"}, // 34
    {"Br", "Brom", "Bromum", "Bromine", "r Brom", 79.904, 2.8f, "18:Ar:4s:2:3d:10:4p:5:"}, // 35
    {"Kr", "Krypton", "Krypton", "Krypton", "r Krypton", 83.798, 0.0f,
        "18:Ar:4s:2:3d:10:4p:6:"}, // 36
    {"Rb", "Rubidium", "Rubidium", "Rubidium", "s Rubidium", 85.4678, 0.8f, "36:Kr:5s:1:"}, // 37
    {"Sr", "Stroncium", "Strontium", "Strontium", "s Strontium", 87.62, 0.95f, "36:Kr:5s:2:"}, // 38
    {"Y", "Yttrium", "Yttrium", "Yttrium", "s Yttrium", 88.90585, 1.25f, "36:Kr:5s:2:4d:1:"}, // 39
    {"Zr", "Zirkonium", "Zirconium", "Zirconium", "s Zirkonium", 91.224, 1.5f,
        "36:Kr:5s:2:4d:2:"}, // 40
    {"Nb", "Niob", "Niobium", "Niobium", "r Niob", 92.90638, 1.8f, "36:Kr:5s:1:4d:4:"}, // 41
    {"Mo", "Molybden", "Molybdenum", "Molybdenum", "r Molybdän", 95.94, 2.1f,
        "36:Kr:5s:1:4d:5:"}, // 42
    {"Tc", "Technecium", "Technetium", "Technetium", "s Technetium", 98.0, 2.1f,
        "36:Kr:5s:2:4d:5:"}, // 43
    {"Ru", "Ruthenium", "Ruthenium", "Ruthenium", "s Ruthenium", 101.07, 2.0f,
        "36:Kr:5s:1:4d:7:"}, // 44
    {"Rh", "Rhodium", "Rhodium", "Rhodium", "s Rhodium", 102.9055, 2.1f, "36:Kr:5s:1:4d:8:"}, // 45
    {"Pd", "Palladium", "Palladium", "Palladium", "s Palladium", 106.42, 2.1f,
        "36:Kr:5s:0:4d:10:"}, // 46
    {"Ag", "Stříbro", "Argentum", "Silver", "s Silber", 107.8682, 1.9f, "36:Kr:5s:1:4d:10:"}, // 47
    {"Cd", "Kadmium", "Cadmium", "Cadmium", "s Cadmium", 112.411, 1.7f, "36:Kr:5s:2:4d:10:"}, // 48
    {"In", "Indium", "Indium", "Indium", "s Indium", 114.818, 1.7f, "36:Kr:5s:2:4d:10:5p:1:"}, // 49
    {"Sn", "Cín", "Stannum", "Tin", "r Zinn", 118.71, 1.9f, "36:Kr:5s:2:4d:10:5p:2:"}, // 50
    {"Sb", "Antimon", "Stibium", "Antimony", "r Antimon", 121.76, 2.1f,
        "36:Kr:5s:2:4d:10:5p:3:"}, // 51
    {"Te", "Tellur", "Tellurium", "Tellurium", "r Tellur", 127.6, 2.1f,
        "36:Kr:5s:2:4d:10:5p:4:"}, // 52
    {"I", "Jod", "Iodum", "Iodine", "r Jod", 126.90447, 2.45f, "36:Kr:5s:2:4d:10:5p:5:"}, // 53
    {"Xe", "Xenon", "Xenon", "Xenon", "s Xenon", 131.293, 0.0f, "36:Kr:5s:2:4d:10:5p:6:"}, // 54
    {"Cs", "Cesium", "Cesium", "Cesium", "s Zäsium", 132.90545, 0.75f, "54:Xe:6s:1:"}, // 55
    {"Ba", "Baryum", "Baryum", "Barium", "s Barium", 137.327, 0.9f, "54:Xe:6s:2:"}, // 56
    {"La", "Lanthan", "Lanthanum", "Lanthanum", "r Lanthan", 138.9055, 1.2f,
        "54:Xe:6s:2:5d:1:"}, // 57
    {"Ce", "Cer", "Cerium", "Cerium", "r Zer", 140.116, 1.3f, "54:Xe:6s:2:4f:2:"}, // 58
    {"Pr", "Praseodym", "Praseodymium", "Praseodymium", "r Praseodym", 140.90765, 1.3f,
        "54:Xe:6s:2:4f:3:"}, // 59
    {"Nd", "Neodym", "Neodymium", "Neodymum", "r Neodym", 144.24, 1.3f, "54:Xe:6s:2:4f:4:"}, // 60
    {"Pm", "Promethium", "Promethium", "Promethium", "s Promethium", 145.0, 1.3f,
        "54:Xe:6s:2:4f:5:"}, // 61
    {"Sm", "Samarium", "Samarium", "Samarium", "s Samarium", 150.36, 1.3f,
        "54:Xe:6s:2:4f:6:"}, // 62
    {"Eu", "Europium", "Europium", "Europium", "s Europium", 151.964, 1.3f,
        "54:Xe:6s:2:4f:7:"}, // 63
    {"Gd", "Gadolinium", "Gadolinium", "Gadolinium", "s Gadolinium", 157.25, 1.3f,
        "54:Xe:6s:2:4f:7:5d:1:"}, // 64
    {"Tb", "Terbium", "Terbium", "Terbium", "s Terbium", 158.92534, 1.3f, "54:Xe:6s:2:4f:9:"}, // 65
    {"Dy", "Dysprosium", "Dysprosium", "Dysprosium", "s Dysprosium", 162.5, 1.3f,
        "54:Xe:6s:2:4f:10:"}, // 66
    {"Ho", "Holmium", "Holmium", "Holmium", "s Holmium", 164.93032, 1.3f,
        "54:Xe:6s:2:4f:11:"}, // 67
    {"Er", "Erbium", "Erbium", "Erbium", "s Erbium", 167.259, 1.3f, "54:Xe:6s:2:4f:12:"}, // 68
    {"Tm", "Thulium", "Thulium", "Thulium", "s Thulium", 168.93421, 1.3f,
        "54:Xe:6s:2:4f:13:"}, // 69
    {"Yb", "Ytterbium", "Ytterbium", "Ytterbium", "s Ytterbium", 173.04, 1.3f,
        "54:Xe:6s:2:4f:14:"}, // 70
    {"Lu", "Lutecium", "Lutecium", "Lutetium", "s Lutetium", 174.967, 1.3f,
        "54:Xe:6s:2:4f:14:5d:1:"}, // 71
    {"Hf", "Hafnium", "Hafnium", "Hafnium", "s Hafnium", 178.49, 1.4f,
        "54:Xe:6s:2:4f:14:5d:2:"}, // 72
    {"Ta", "Tantal", "Tantalum", "Tantalum", "r Tantal", 180.9479, 1.7f,
        "54:Xe:6s:2:4f:14:5d:3:"}, // 73
    {"W", "Wolfram", "Wolframium", "Tungsten", "r Wolfram", 183.84, 2.0f,
        "54:Xe:6s:2:4f:14:5d:4:"}, // 74
    {"Re", "Rhenium", "Rhenium", "Rhenium", "s Rhenium", 186.207, 2.2f,
        "54:Xe:6s:2:4f:14:5d:5:"}, // 75
    {"Os", "Osmium", "Osmium", "Osmium", "s Osmium", 190.23, 2.1f, "54:Xe:6s:2:4f:14:5d:6:"}, // 76
    {"Ir", "Iridium", "Iridium", "Iridium", "s Iridium", 192.217, 2.1f,
        "54:Xe:6s:2:4f:14:5d:7:"}, // 77
    {"Pt", "Platina", "Platinum", "Platinum", "e Platin", 195.078, 2.2f,
        "54:Xe:6s:1:4f:14:5d:9:"}, // 78
    {"Au", "Zlato", "Aurum", "Gold", "s Gold", 196.96655, 2.3f, "54:Xe:6s:1:4f:14:5d:10:"}, // 79
    {"Hg", "Rtuť", "Hydrargyrum", "Mercury", "e Quecksilber", 200.59, 1.8f,
        "54:Xe:6s:2:4f:14:5d:10:"}, // 80
    {"Tl", "Thallium", "Thallium", "Thallium", "s Thallium", 204.3833, 1.9f,
        "54:Xe:6s:2:4f:14:5d:10:6p:1:"}, // 81
    {"Pb", "Olovo", "Plumbum", "Lead", "s Blei", 207.2, 1.8f, "54:Xe:6s:2:4f:14:5d:10:6p:2:"}, // 82
    {"Bi", "Bismut", "Bismuthum", "Bismuth", "r Wismut", 208.98038, 1.8f,
        "54:Xe:6s:2:4f:14:5d:10:6p:3:"}, // 83
    {"Po", "Polonium", "Polonium", "Polonium", "s Polonium", 209.0, 2.0f,
        "54:Xe:6s:2:4f:14:5d:10:6p:4:"}, // 84
    {"At", "Astat", "Astatium", "Astatine", "r Astatin", 210.0, 2.2f,
        "54:Xe:6s:2:4f:14:5d:10:6p:5:"}, // 85
    {"Rn", "Radon", "Radon", "Radon", "r Radon", 222.0, 0.0f, "54:Xe:6s:2:4f:14:5d:10:6p:6:"}, // 86
    {"Fr", "Francium", "Francium", "Francium", "s Francium", 223.0, 0.7f, "86:Rn:7s:1:"}, // 87
    {"Ra", "Radium", "Radium", "Radium", "s Radium", 226.0, 0.9f, "86:Rn:7s:2:"}, // 88
    {"Ac", "Aktinium", "Actinium", "Actinium", "s Akinium", 227.0, 1.1f, "86:Rn:7s:2:6d:1:"}, // 89
    {"Th", "Thorium", "Thorium", "Thorium", "s Thorium", 232.0381, 1.3f,
        "86:Rn:7s:2:5f:0:6d:2:"}, // 90
    {"Pa", "Protaktinium", "Protactinium", "Protactinium", "s Protaktiniu", 231.03588, 1.3f,
        "86:Rn:7s:2:5f:2:6d:1:"}, // 91
    {"U", "Uran", "Uranium", "Uranium", "r Uran", 238.02891, 1.3f, "86:Rn:7s:2:5f:3:6d:1:"}, // 92
    {"Np", "Neptunium", "Neptunium", "Neptunium", "s Neptunium", 237.0, 1.3f,
        "86:Rn:7s:2:5f:4:6d:1:"}, // 93
    {"Pu", "Plutonium", "Plutonium", "Plutonium", "s Plutonium", 244.0, 1.3f,
        "86:Rn:7s:2:5f:6:"}, // 94
    {"Am", "Americium", "Americium", "Americium", "s Amerizium", 243.0, 1.3f,
        "86:Rn:7s:2:5f:7:"}, // 95
    {"Cm", "Curium", "Curium", "Curium", "s Curium", 247.0, 1.3f, "86:Rn:7s:2:5f:7:6d:1:"}, // 96
    {"Bk", "Berkelium", "Berkelium", "Berkelium", "s Berkelium", 247.0, 1.3f,
        "86:Rn:7s:2:5f:9:"}, // 97
    {"Cf", "Kalifornium", "Californium", "Californium", "s Californium", 251.0, 1.3f,
        "86:Rn:7s:2:5f:10:"}, // 98
    {"Es", "Einsteinium", "Einsteinium", "Einsteinium", "s Einsteinium", 252.0, 1.3f,
        "86:Rn:7s:2:5f:11:"}, // 99
    {"Fm", "Fermium", "Fermium", "Fermium", "s Fermium", 257.0, 1.3f, "86:Rn:7s:2:5f:12:"}, // 100
    {"Md", "Mendelevium", "Mendelevium", "Mendelevium", "s Mendelevium", 258.0, 1.3f,
        "86:Rn:7s:2:5f:13:"}, // 101
    {"No", "Nobelium", "Nobelium", "Nobelium", "s Nobelium", 259.0, 1.3f,
        "86:Rn:7s:2:5f:14:"}, // 102
    {"Lr", "Lawrencium", "Laurentium", "Laurentium", "s Laurentium", 262.0, 0.0f,
        "86:Rn:7s:2:5f:14:6d:1:"}, // 103
    {"Rf", "Rutherfordium", "Rutherfordium", "Rutherfordium", "s Rutherfordium", 261.0, 0.0f,
        "86:Rn:7s:2:5f:14:6d:2:"}, // 104
    {"Db", "Dubnium", "Dubnium", "Dubnium", "s Dubnium", 262.0, 0.0f, ""}, // 105
    {"Sg", "Seaborgium", "Seaborgium", "Seaborgium", "s Seaborgium", 263.0, 0.0f, ""}, // 106
    {"Bh", "Bohrium", "Bohrium", "Bohrium", "s Bohrium", 262.0, 0.0f, ""}, // 107
    {"Hs", "Hassium", "Hassium", "Hassium", "s Hassium", 265.0, 0.0f, ""}, // 108
    {"Mt", "Meitnerium", "Meitnerium", "Meitnerium", "s Meitnerium", 266.0, 0.0f, ""}, // 109
};

} // namespace

const ElementRow &row(int z)
{
    Q_ASSERT(z >= 1 && z <= ElementCount);
    return rows[z - 1];
}

QString symbol(int z)
{
    return QString::fromLatin1(row(z).symbol);
}

QString czechName(int z)
{
    return QString::fromUtf8(row(z).czech);
}

void DataPrvku(int index, QString &Lat, QString &Eng, QString &Ger, double &Ar, QString *strKonfig,
    float *E, qint16 *ProtonC)
{
    if (ProtonC)
        *ProtonC = qint16(index);
    if (index < 1 || index > ElementCount)
        return; // the empty cell: everything else stays as it was
    const ElementRow &r = rows[index - 1];
    Lat = QString::fromUtf8(r.latin);
    Eng = QString::fromUtf8(r.english);
    Ger = QString::fromUtf8(r.german);
    Ar = r.ar;
    if (strKonfig)
        *strKonfig = QString::fromLatin1(r.konfig);
    if (E)
        *E = r.e;
}

void DataPrvku(int index, ElementInfo &info)
{
    DataPrvku(
        index, info.Lat, info.Eng, info.Ger, info.Ar, &info.strKonfig, &info.E, &info.ProtonC);
}

} // namespace PrvkyData
