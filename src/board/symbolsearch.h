#pragma once

#include <QString>
#include <functional>

// Typing an element symbol selects the element. The typed letters collect in a buffer of at
// most two characters, the first one upper case and the second one lower case.
namespace SymbolSearch {

enum class Outcome {
    Ignored, // a digit or one of ":;<=>?@": the buffer stays as it is
    Cleared, // any other key outside 0…z: the buffer is emptied and its box hidden
    Search, // a letter (or one of "[\]^_`") went into the buffer: search for it
};

// Whether a key types a character for the search. Tab (it moves the focus) and Delete type
// none on the desktop the program was made for, though Qt gives them one; they leave the buffer
// as it is. `key` is a Qt::Key.
bool typesCharacter(int key);

// One typed character, by its code in the 8-bit code page (letters with diacritics lie above
// 127). Updates `strBuff` and tells what the window does next.
Outcome type(QString &strBuff, int code);

// Goes through the cells 1…last (109, or 118 in the 118-element table) in order and selects
// the one whose caption equals `strBuff`.
// Before the match (and at every cell when there is none) the previous selection and hover
// colours are cleared, so a miss leaves no cell marked; H, the first cell, clears nothing.
// Returns whether a cell matched.
bool search(const QString &strBuff, const std::function<QString(int)> &caption,
    const std::function<void(int)> &select, const std::function<void()> &clearPass, int last = 109);

// The text of the clipboard box while searching: "Najít: Na".
QString boxText(const QString &strBuff);

} // namespace SymbolSearch
