#pragma once

#include "catalogue/edition.h"

#include <functional>

// The arrow keys of the names and configuration modes: left and right walk by proton number,
// up and down go to the neighbour in the same column of the table.
namespace ArrowKeys {

// Virtual key codes of the arrows.
enum Key { Left = 37, Up = 38, Right = 39, Down = 40 };

// The element that the cursor starts from when nothing was selected yet.
constexpr int StartElement = 44;

// Runs the rules for one released key, in their order. `protonC` reads the element selected
// now and `select` selects a cell; every rule tests the element that the rules before it left.
// The 118-element table walks on to Og, and down from Pt…Rn to Ds…Og.
void keyUp(int keyCode, const std::function<int()> &protonC, const std::function<void(int)> &select,
    PrvkyData::Edition edition = PrvkyData::Edition::Classic109);

// Where one key leads from element z: the last cell the rules select, or z when none.
int target(int keyCode, int z, PrvkyData::Edition edition = PrvkyData::Edition::Classic109);

} // namespace ArrowKeys
