#pragma once

#include <QString>

// What a screen reader says for the controls whose captions do not speak for themselves: the
// element cells, the places of the blanked table and the Mr keypad. Czech, as the rest of the
// window. The oxidation-number buttons and the orbital boxes are named by their own views
// (OxidationTable::spokenButton, ConfigLayout::spokenName).
namespace SpokenNames {

// What a cell shows a pupil right now.
struct CellView
{
    QString nationalName; // as the names keep it, blanks around it allowed
    QString symbol;
    bool namesShown = true; // false while a test hides the names (its cells have no tooltip)
    bool symbolShown = true; // false for a blanked cell: symbol drawn in its background colour
    bool leftOut = false; // a test leaves the cell out: it takes the window's colour
};

// "Železo, 26"; while a test hides the names, only what the pupil sees: the symbol if shown
// and the place ("Fe, perioda 4, sloupec 8"), and whether the test leaves it out ("Lanthanoidy,
// 1. místo, mimo test"), so a reader never gives the answer away.
QString cellName(int z, const CellView &view);

// The place of cell z (1…109) in words: "perioda 4, sloupec 8", "Lanthanoidy, 3. místo".
QString placeName(int z);

// The keys of the Mr keypad, 0…14 ("0" … "9", "*", "(", ")", "[", "]"), and its clear key.
QString keypadKey(int k);
QString clearKey();

} // namespace SpokenNames
