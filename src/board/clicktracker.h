#pragma once

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

// Clicks as a button takes them, for the controls that draw themselves: the left button pressed
// and released over the control.
//
//   press ─ release here ───────────────────────────────► a click
//   press ─ release ─ double-click ─ release            ► one click: the double-click is the
//                     (after this control's release)       second press of the first
//   double-click ─ release (nothing released here first) ► a click: a touch screen's quick tap
//                                                          on this control after one elsewhere
//                                                          comes as a double-click too
class ClickTracker
{
public:
    void press(const QMouseEvent *e) { m_pressed = e->button() == Qt::LeftButton; }

    void doubleClick(const QMouseEvent *e)
    {
        const ulong interval = ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        const bool secondPress = m_released && e->timestamp() >= m_releasedAt
            && e->timestamp() - m_releasedAt <= interval;
        m_pressed = !secondPress && e->button() == Qt::LeftButton;
    }

    // Whether this release ends a click inside `area`.
    bool release(const QMouseEvent *e, const QRect &area)
    {
        const bool click
            = m_pressed && e->button() == Qt::LeftButton && area.contains(e->position().toPoint());
        m_pressed = false;
        if (e->button() == Qt::LeftButton) {
            m_released = true;
            m_releasedAt = e->timestamp();
        }
        return click;
    }

private:
    bool m_pressed = false;
    bool m_released = false;
    ulong m_releasedAt = 0;
};
