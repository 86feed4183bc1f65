#pragma once

#include <QtGlobal>

// What the two knowledge tests know of a cell, and the colours of an answer. Both tests keep
// their cells this way and paint them from it (quizpaint.h).
//
//   Free     not asked yet          blank: the symbol in the cell's own colour
//   LeftOut  a group left out       blank in the window's colour
//   Right    answered right         on light green
//   Wrong    answered wrong         on light red
namespace Quiz {

enum class Cell : quint8 { Free, LeftOut, Right, Wrong };

constexpr quint32 RightColour = 0x00AAFFAA; // light green, also of the counter Dobre
constexpr quint32 WrongColour = 0x00AAAAFF; // light red, also of Spatne and of a lost test

} // namespace Quiz
