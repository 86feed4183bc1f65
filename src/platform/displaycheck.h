#pragma once

#include <QString>
#include <QStringList>

// Whether the window can be shown at all, asked before Qt is: Qt ends a program that finds no
// display with an abort and a hint to reinstall it.
//
//   platform chosen (-platform, QT_QPA_PLATFORM)   xcb: the X display; wayland: its socket;
//                                                  a list: one of them; anything else: Qt's
//   none chosen, WAYLAND_DISPLAY set               its socket; when nothing answers there but
//                                                  the X display does, the program starts on
//                                                  X11 (QT_QPA_PLATFORM=xcb for this process)
//   none chosen, no WAYLAND_DISPLAY                the X display
//
// Qt's offscreen platform (the tests) is never checked.
namespace DisplayCheck {

// Empty when the window can be opened; else a Czech line for stderr naming the display tried.
// `arguments` are main()'s, with Qt's own -platform and -display among them.
QString problem(const QStringList &arguments);
// Closes the display connection that problem() opened, once Qt has its own, and takes back
// the platform it chose, so that programs started from this one choose their own.
void release();

// Whether a Wayland compositor accepts connections at `display` (a name in XDG_RUNTIME_DIR,
// or a path); an empty name is Wayland's default, "wayland-0".
bool waylandAnswers(const QString &display);

} // namespace DisplayCheck
