#pragma once

// The Blue Obelisk data repository's values for the elements 1…118, as its elements.xml
// (Debian package bodr) gives them: text exactly as written there, nullptr where it gives none.
// bodrtable.cpp is made by scripts/bodrtable; the data sheet reads these through ElementSheet,
// which knows what they mean and where they are wrong.
namespace BodrTable {

struct Row
{
    const char *symbol;
    const char *meltingK;
    const char *boilingK;
    const char *ionisationEv;
    const char *affinityEv;
    const char *covalentAngstrom;
    const char *vanDerWaalsAngstrom;
    const char *pauling;
    const char *block; // "s", "p", "d" or "f"
    const char *discoveryDate; // a year; "0" for antiquity and for unknown alike
    const char *discoveryCountry; // "ancient" for antiquity, else country codes
    const char *discoverers; // names separated by ';'
};

// Row of element z (1…118).
const Row &row(int z);

} // namespace BodrTable
