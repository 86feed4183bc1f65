#pragma once

#include "clicktracker.h"

#include <QLabel>

// A label that takes clicks as a button does: the left button pressed and released over it.
// The second press of a double-click starts no new click. Used where a label is clickable: the
// ownership notice, the discovery legend, the hour-of-truth test's picture.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Whether a click does something: a screen reader then names the label a button.
    bool isButton() const { return m_button; }
    void setButton(bool button) { m_button = button; }

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    ClickTracker m_click;
    bool m_button = true;
};
