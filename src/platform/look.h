#pragma once

#include "platform/vbcolor.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

class QLineEdit;

// The few ways the panels set fonts and colours, so that every control takes them alike.
namespace Look {

// The installed face to draw a family with: itself, or for the design's Arial, Tahoma and
// MS Sans Serif their installed look-alike. Needs the application object.
QString face(const QString &family);

inline QFont font(const QString &family, double points, bool bold = false)
{
    QFont f(face(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The colours every control of the program's own windows starts from, whatever the desktop's
// theme: the light grey of the classic controls, black text, white boxes. Given to the main
// window and the About dialog, whose controls inherit it role by role where the design gives
// them no colour of their own, so that a dark desktop palette changes nothing there. Qt's
// dialogs (choosers, message boxes, printing) and menus are windows of their own and follow
// the desktop.
QPalette designPalette();

// Text of labels (WindowText) and of text boxes (Text).
inline void setTextColor(QWidget *w, VbColor c)
{
    const QPalette now = w->palette();
    QPalette p = now;
    p.setColor(QPalette::WindowText, toQColor(c));
    p.setColor(QPalette::Text, toQColor(c));
    if (w->testAttribute(Qt::WA_SetPalette) && p == now && p.resolveMask() == now.resolveMask())
        return; // its own colour already: Qt would find that out only after costly resolving
    w->setPalette(p);
}

// Background of labels, frames and text boxes.
inline void setBackground(QWidget *w, VbColor c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(c));
    p.setColor(QPalette::Base, toQColor(c));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Face of a push button. A button given its own colour here is drawn by the window's style
// (ZorvanStyle) as the classic raised button with a flat face in exactly this colour.
inline void setButtonColor(QWidget *button, VbColor c)
{
    QPalette p = button->palette();
    p.setColor(QPalette::Button, toQColor(c));
    button->setPalette(p);
}

// `font`, or it made smaller in steps of half a point down to `smallest`, until `text` takes at
// most `room` pixels: a long value shows whole in its box, a short one keeps the box's font.
QFont fitted(const QFont &font, const QString &text, int room, double smallest = 6);

// The pixels a frameless text box has for its text: inside its text margins, less the two
// pixels Qt keeps free on either side.
int textRoom(const QLineEdit *box);

} // namespace Look
