#pragma once

#include <QtGlobal>

class QColor;
class QPainter;
class QRect;

// The colour bar of a legend, left to right from 0 to 1: one colour per pixel column inside a
// one-pixel frame.
//
//   ┌──────────────────────────┐
//   │▓▓▓▓▒▒▒▒░░░░    ░░░░▒▒▒▒▓▓│  colourAt(0) … colourAt(1), 0x00BBGGRR
//   └──────────────────────────┘  frame
namespace ScaleBar {

void paint(QPainter &p, const QRect &bar, quint32 (*colourAt)(double), const QColor &frame);

} // namespace ScaleBar
