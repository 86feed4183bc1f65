#pragma once

// What the two knowledge tests' tests expect, written out here rather than taken from the
// program: the answer colours and which cells the check boxes' groups hold.

#include "board/board.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QLocale>

namespace {

constexpr VbColor RightColour = 0x00AAFFAA; // light green
constexpr VbColor WrongColour = 0x00AAAAFF; // light red

const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);

// Ce…Lu and thorium to the end of period 7 (Mt, or Og in the 118-element table): the cells
// "včetně Lanthanoidů" and "včetně Aktinoidů" leave out.
inline bool inGroups(int z)
{
    return (z >= 58 && z <= 71) || z >= 90;
}

inline VbColor windowColour(const Zorvan &w)
{
    return background(w.board().surface());
}

} // namespace
