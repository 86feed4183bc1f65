#pragma once

// The zoom as Qt draws it: the screen's scale factor, which Qt multiplies into the device pixel
// ratio of every window on that screen. The logical layout stays as it is (every control at its
// place in logical pixels) and Qt draws text, frames and pictures for the device at the larger
// size, crisp as on a high-density screen. The one use of Qt's private API is kept here.
//
//   apply      sets the factor and draws the window anew at it, its native size following
//   factor     the zoom in force on a screen, 1 by default
//   unzoomed   the screen's free area, or the whole, in logical pixels as they are at 100 %
//   keepOnScreen  a window grown past the screen's edge is put in its middle (centre), placed
//              in the device's pixels (logical pixels at 125 % lie 1.25 device pixels apart)

#include <QRect>

class QScreen;
class QWidget;

namespace ScreenZoom {

// Sets the factor of the screen `window` lies on; a window already shown is resized and drawn
// anew at it. Menus, tooltips and dialogs opened on that screen later come at the same factor.
void apply(QWidget *window, double factor);
double factor(const QScreen *screen);
enum class Area { Free, Whole };
QRect unzoomed(const QScreen *screen, Area area);
void keepOnScreen(QWidget *window);
void centre(QWidget *window);

} // namespace ScreenZoom
