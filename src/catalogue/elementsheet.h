#pragma once

#include <QString>
#include <optional>

// What the data sheet knows of an element beyond the table's own data, for 1…118:
//
//   bodr's elements.xml ──scripts/bodrtable──► BodrTable (bodr's text, verbatim)
//                                                   │
//   corrections (each with its source) ─────────────┤  a corrected field reads the correction
//   densities (each with its source) ───────────────┤
//                                                   ▼
//   Sheet: numbers with the precision they were written with; a value no one knows is
//   absent (never 0); the state at 20 °C and the category follow from the rows by rule.
//
// bodr writes 0 for "none" in places: a discovery date of 0 is antiquity where its country
// reads "ancient" and unknown elsewhere; an electron affinity of 0 is an atom that binds no
// further electron (no stable anion), as a negative one does; an ionisation energy of 0 is
// unknown.
namespace ElementSheet {

constexpr int ElementCount = 118;

// A number as its source writes it: 1808 has no decimals, 20.28 two.
struct Quantity
{
    double value = 0;
    int decimals = 0;
};

enum class State { Solid, Liquid, Gas, Unknown };

enum class Category {
    AlkaliMetal,
    AlkalineEarthMetal,
    TransitionMetal,
    Lanthanoid,
    Actinoid,
    OtherMetal, // the metals of the p-block
    Metalloid,
    Nonmetal,
    Halogen,
    NobleGas,
    Unknown, // Mt…Og: made a few atoms at a time, their chemistry unexplored
};

struct Density
{
    Quantity value; // g/cm³ at 20 °C, or g/l at 0 °C and 101.325 kPa for a gas
    bool gas = false;
};

struct Sheet
{
    int z = 0;
    std::optional<Quantity> meltingK;
    std::optional<Quantity> boilingK;
    std::optional<Density> density;
    std::optional<Quantity> ionisationEv;
    std::optional<Quantity> affinityEv;
    bool noStableAnion = false; // the affinity is known to be below zero
    std::optional<Quantity> covalentPm;
    std::optional<Quantity> vanDerWaalsPm;
    std::optional<Quantity> pauling;
    QString block; // "s", "p", "d", "f"
    Category category = Category::Unknown;
    State state = State::Unknown; // at 20 °C and normal pressure
    bool antiquity = false; // known since antiquity
    std::optional<int> discoveryYear;
    QString discoverers; // ", " between names; empty when unknown
};

// The sheet of element z (1…118).
Sheet sheet(int z);

// --- where the values come from ----------------------------------------------------------------

// The fields of bodr's row that a correction may override.
enum class Field {
    Symbol,
    Melting,
    Boiling,
    Ionisation,
    Affinity,
    Covalent,
    VanDerWaals,
    Pauling,
    Block,
    DiscoveryDate,
    DiscoveryCountry,
    Discoverers,
};
constexpr int FieldCount = int(Field::Discoverers) + 1;

// bodr's text of a field, as bodrtable.cpp holds it; nullptr where bodr has none.
const char *bodrText(int z, Field field);
// The correction of a field and its source, or nullptr when the field is bodr's. A correction
// may take a value away (text nullptr): bodr's is wrong and no one has measured a better one.
struct Correction
{
    int z;
    Field field;
    const char *text; // the value in bodr's notation, or nullptr for none
    const char *source;
};
const Correction *correction(int z, Field field);
// Every correction, for the checks.
int correctionCount();
const Correction &correctionAt(int i);
// The text the sheet uses: the correction's, else bodr's.
const char *text(int z, Field field);

// The source of element z's density, or nullptr where none is known.
const char *densitySource(int z);

} // namespace ElementSheet
