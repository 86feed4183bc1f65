#pragma once

#include <QObject>

class QWidget;
class QWindow;

// Keeps a fixed-size window out of the states it must not take. The window's hints leave out
// the buttons for them, and its equal minimum and maximum size tell a compositor that it
// cannot be maximised; but a title bar drawn by Qt itself on Wayland draws minimise and
// maximise whatever the hints say, and its buttons set the state straight on the window. The
// state is put back at once, before anything is painted, so a press changes nothing, not even
// the button's icon.
//
//   main window     refuses maximised and full screen
//   About dialog    refuses those and minimised as well
class WindowStates : public QObject
{
    Q_OBJECT
public:
    // Watches `window` (a top-level widget) for its lifetime.
    static void refuse(QWidget *window, Qt::WindowStates refused);
    // Changes what a watched window refuses: full screen is the window's own to take (F11).
    static void setRefused(QWidget *window, Qt::WindowStates refused);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowStates(QWidget *window, Qt::WindowStates refused);
    void watchHandle();

    QWidget *m_window;
    Qt::WindowStates m_refused;
    QWindow *m_handle = nullptr; // the native window whose state changes are watched
    bool m_putting = false; // putting a state back
};
