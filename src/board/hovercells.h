#pragma once

#include "catalogue/edition.h"

#include <QList>

// Which cells a hovered label lights. The periods are proton-number ranges that take in the
// lanthanoid and actinoid rows; a group is its column of the long table, where group 3 holds
// lanthanum and actinium and the two separate rows belong to no group. Under the CAS and old
// IUPAC notations (and with no notation chosen) groups 8, 9 and 10 are one triad of eleven.
namespace HoverCells {

struct Range
{
    int first = 0;
    int last = -1;
};

Range period(int p); // 1…7; an empty range outside
QList<int> group(int g, bool iupac); // 1…18; empty outside
// The same in an edition: the 118-element table runs period 7 to 118 and adds Ds…Og to groups
// 10…18 (Ds to the triad too); the classic table is the above.
Range period(PrvkyData::Edition edition, int p);
QList<int> group(PrvkyData::Edition edition, int g, bool iupac);
Range lanthanoids(); // 58…71, lit by "Lanthanoidy" while lanthanum blinks
Range actinoids(); // 90…103, lit by "Aktinoidy" while actinium blinks

constexpr int Lanthanum = 57;
constexpr int Actinium = 89;

} // namespace HoverCells
