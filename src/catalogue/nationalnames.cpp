#include "nationalnames.h"

#include "catalogue/edition.h"
#include "catalogue/elements.h"

#include <QCoreApplication>

namespace NationalNames {

namespace {

struct SlovakRow
{
    int z;
    const char *name;
};

// Only the names that differ from the Czech ones, by proton number.
constexpr SlovakRow slovak[SlovakCount] = {
    {2, "Hélium"},
    {3, "Lítium"},
    {4, "Berýlium"},
    {5, "Bór"},
    {9, "Fluór"},
    {10, "Neón"},
    {12, "Horčík"},
    {14, "Kremík"},
    {17, "Chlór"},
    {18, "Argón"},
    {20, "Vápnik"},
    {22, "Titán"},
    {23, "Vanád"},
    {24, "Chróm"},
    {25, "Mangán"},
    {28, "Nikel"},
    {29, "Meď"},
    {30, "Zinok"},
    {31, "Gálium"},
    {32, "Germánium"},
    {33, "Arzén"},
    {34, "Selén"},
    {35, "Bróm"},
    {36, "Kryptón"},
    {37, "Rubídium"},
    {39, "Ytrium"},
    {40, "Zirkónium"},
    {41, "Niób"},
    {42, "Molybdén"},
    {43, "Technécium"},
    {44, "Ruténium"},
    {45, "Ródium"},
    {46, "Paládium"},
    {47, "Striebro"},
    {51, "Antimón"},
    {52, "Telúr"},
    {53, "Jód"},
    {54, "Xenón"},
    {55, "Cézium"},
    {56, "Bárium"},
    {57, "Lantán"},
    {58, "Cér"},
    {59, "Prazeodým"},
    {60, "Neodým"},
    {61, "Prométium"},
    {62, "Samárium"},
    {63, "Európium"},
    {64, "Gadolínium"},
    {66, "Dysprózium"},
    {69, "Túlium"},
    {70, "Yterbium"},
    {71, "Lutécium"},
    {74, "Wolfrám"},
    {75, "Rénium"},
    {77, "Irídium"},
    {80, "Ortuť"},
    {81, "Tálium"},
    {83, "Bizmut"},
    {84, "Polónium"},
    {85, "Astát"},
    {86, "Radón"},
    {88, "Rádium"},
    {89, "Aktínium"},
    {90, "Tórium"},
    {91, "Protaktínium"},
    {92, "Urán"},
    {93, "Neptúnium"},
    {94, "Plutónium"},
    {95, "Amerícium"},
    {97, "Berkélium"},
    {104, "Ruterfordium"},
    {107, "Bórium"},
    {108, "Hasium"},
};

// The Slovak names of the elements only the 2021 edition has, by proton number: nihónium,
// moskóvium, tenés and oganesón as the Slovak National Committee for IUPAC announced them
// (press release of 5 December 2016), kopernícium as the Slovak Academy's encyclopaedia Beliana
// gives it, fleróvium and livermórium as the Slovak Wikipedia writes them. Darmstadtium and
// roentgenium have no checked Slovak form yet and are named as in Czech.
constexpr SlovakRow slovak2021[] = {
    {112, "Kopernícium"},
    {113, "Nihónium"},
    {114, "Fleróvium"},
    {115, "Moskóvium"},
    {116, "Livermórium"},
    {117, "Tenés"},
    {118, "Oganesón"},
};

const char *slovakName2021(int z)
{
    for (const SlovakRow &r : slovak2021)
        if (r.z == z)
            return r.name;
    return nullptr;
}

const char *slovakName(int z)
{
    for (const SlovakRow &r : slovak)
        if (r.z == z)
            return r.name;
    return nullptr;
}

} // namespace

bool hasSlovakName(int z)
{
    return slovakName(z) != nullptr;
}

QString bareName(int z, Language language)
{
    if (z < 1 || z > PrvkyData::ElementCount)
        return {};
    if (language == Language::Slovak)
        if (const char *s = slovakName(z))
            return QString::fromUtf8(s);
    return PrvkyData::czechName(z);
}

QString name(int z, Language language)
{
    return QStringLiteral("  %1  ").arg(bareName(z, language));
}

bool hasSlovakName(PrvkyData::Edition edition, int z)
{
    if (z <= PrvkyData::ElementCount)
        return hasSlovakName(z);
    return edition == PrvkyData::Edition::Iupac2024 && slovakName2021(z) != nullptr;
}

QString bareName(PrvkyData::Edition edition, int z, Language language)
{
    if (z < 1 || z > PrvkyData::elementCount(edition))
        return {};
    if (z <= PrvkyData::ElementCount)
        return bareName(z, language);
    if (language == Language::Slovak)
        if (const char *s = slovakName2021(z))
            return QString::fromUtf8(s);
    return PrvkyData::czechName(edition, z);
}

QString name(PrvkyData::Edition edition, int z, Language language)
{
    return QStringLiteral("  %1  ").arg(bareName(edition, z, language));
}

QString heading(Language language)
{
    return language == Language::Slovak
        ? QCoreApplication::translate("NationalNames", "  Slovenský název  ")
        : QCoreApplication::translate("NationalNames", "  Český název  ");
}

QString placeholder(Language language)
{
    return language == Language::Slovak
        ? QCoreApplication::translate("NationalNames", "  Slovenský název")
        : QCoreApplication::translate("NationalNames", "  Český název");
}

QString switchCaption(Language inForce)
{
    return inForce == Language::Slovak ? QStringLiteral("-> CZ") : QStringLiteral("-> SK");
}

} // namespace NationalNames
