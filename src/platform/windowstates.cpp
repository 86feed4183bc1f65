#include "windowstates.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

void WindowStates::refuse(QWidget *window, Qt::WindowStates refused)
{
    new WindowStates(window, refused);
}

void WindowStates::setRefused(QWidget *window, Qt::WindowStates refused)
{
    if (auto *watcher = window->findChild<WindowStates *>(QString(), Qt::FindDirectChildrenOnly))
        watcher->m_refused = refused;
}

WindowStates::WindowStates(QWidget *window, Qt::WindowStates refused)
    : QObject(window)
    , m_window(window)
    , m_refused(refused)
{
    window->installEventFilter(this);
    watchHandle();
}

void WindowStates::watchHandle()
{
    // The native window comes with the first showing, and anew after a re-creation.
    QWindow *handle = m_window->windowHandle();
    if (!handle || handle == m_handle)
        return;
    m_handle = handle;
    connect(handle, &QWindow::windowStateChanged, this, [this, handle] {
        const Qt::WindowStates now = handle->windowStates();
        if ((now & m_refused) && !m_putting) {
            m_putting = true;
            handle->setWindowStates(now & ~m_refused);
            m_putting = false;
        }
    });
}

bool WindowStates::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange) {
            watchHandle();
        } else if (event->type() == QEvent::WindowStateChange && !m_putting) {
            // Through the widget (a window manager's request, or code): the widget's own state.
            const Qt::WindowStates now = m_window->windowState();
            if (now & m_refused) {
                m_putting = true;
                m_window->setWindowState(now & ~m_refused);
                m_putting = false;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
