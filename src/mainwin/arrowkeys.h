#pragma once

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
void keyUp(
    int keyCode, const std::function<int()> &protonC, const std::function<void(int)> &select);

// Where one key leads from element z: the last cell the rules select, or z when none.
int target(int keyCode, int z);

} // namespace ArrowKeys
