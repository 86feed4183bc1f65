#pragma once

#include "catalogue/elements.h"

// The editions of the element table: the classic 109 elements H…Mt exactly as the teaching
// materials give them (the default, served by elements.h), and today's table of 118 elements
// with the IUPAC Commission's atomic weights of 2021 and their revision of 2024 (the program
// names it "IUPAC 2024", after its newest values).
//
//   Classic109  rows 1…109 of elements.cpp, untouched
//   Iupac2024   rows 1…109: the classic electronegativities, names and configurations with
//               today's spellings, German genders and two ground states corrected, today's
//               atomic weights and mass numbers, and configurations for Db…Mt;
//               rows 110…118 (Ds…Og): names, mass numbers, configurations, no electronegativity
//
// Nothing is copied: today's rows are built once from the classic rows and today's data.
namespace PrvkyData {

enum class Edition { Classic109, Iupac2024 };

constexpr int Iupac2024Count = 118;

// How an edition's relative atomic mass was obtained.
enum class MassSource {
    Standard, // the standard atomic weight, a single value
    Conventional, // the Commission's single value for an element whose weight is an interval
    MassNumber, // no standard atomic weight: the mass number of a long-lived isotope
};

// 109 or 118.
int elementCount(Edition edition);

// Row of element z (1…elementCount(edition)). row(Edition::Classic109, z) is row(z).
const ElementRow &row(Edition edition, int z);

QString symbol(Edition edition, int z);
QString czechName(Edition edition, int z);
MassSource massSource(Edition edition, int z);

// DataPrvku for an edition, with the same contract: the proton number is always set to the
// index; outside 1…elementCount(edition) every other output keeps its previous value.
void DataPrvku(Edition edition, int index, ElementInfo &info);

} // namespace PrvkyData
