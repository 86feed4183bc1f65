#include "screenzoom.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <QtGui/qpa/qplatformscreen.h>
#include <QtGui/qpa/qplatformwindow.h>
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
#include <QtGui/private/qwindow_p.h>
#endif

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace ScreenZoom {

namespace {

// The factors set, by screen; a screen that goes away takes its entry with it.
QHash<const QScreen *, double> &factors()
{
    static QHash<const QScreen *, double> f;
    return f;
}

} // namespace

double factor(const QScreen *screen)
{
    return factors().value(screen, 1.0);
}

QRect unzoomed(const QScreen *screen, Area area)
{
    // From the device's pixels: the logical geometry at a zoom was rounded, differently at
    // each zoom, and fit would come out differently after each.
    const QPlatformScreen *native = screen->handle();
    if (!native)
        return area == Area::Free ? screen->availableGeometry() : screen->geometry();
    const QRect r = area == Area::Free ? native->availableGeometry() : native->geometry();
    const double base = QHighDpiScaling::factor(screen) / factor(screen); // Qt's own scaling
    const auto logical = [base](int pixels) { return int(std::floor(pixels / base)); };
    return QRect(logical(r.x()), logical(r.y()), logical(r.width()), logical(r.height()));
}

void apply(QWidget *window, double f)
{
    QScreen *screen = window->screen();
    if (!screen || std::abs(factor(screen) - f) < 1e-9)
        return;
    if (!factors().contains(screen)) {
        QObject::connect(
            screen, &QObject::destroyed, screen, [screen] { factors().remove(screen); });
    }
    factors().insert(screen, f);
    QHighDpiScaling::setScreenFactor(screen, f);

    QWindow *handle = window->windowHandle();
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Qt 6.6 on keeps each window's ratio and asks again only when the platform reports a
    // change; the window and its controls hear of it as a ratio change.
    if (handle)
        qt_window_private(handle)->updateDevicePixelRatio();
#endif
    if (!handle || !window->isVisible())
        return; // the first showing makes the native window at the new factor
    // The logical size stays, so Qt sees no change of its own: the native window is resized
    // through a size it does not have, and the backing store is made anew for the new ratio.
    const QSize size = window->size();
    handle->resize(size + QSize(1, 1));
    handle->resize(size);
    if (QBackingStore *store = window->backingStore())
        store->resize(size);
    // Fonts, style metrics and cached pictures ask the new ratio.
    QEvent changed(QEvent::ScreenChangeInternal);
    QCoreApplication::sendEvent(handle, &changed);
    // Every control paints itself anew at the new ratio: a control Qt thinks unchanged would
    // keep the old pixels, now a quarter of its place at 200 %.
    window->update();
    for (QWidget *w : window->findChildren<QWidget *>())
        w->update();
}

namespace {

void place(QWidget *window, bool always)
{
    const QWindow *handle = window->windowHandle();
    QPlatformWindow *native = handle ? handle->handle() : nullptr;
    if (!native || !handle->screen() || !handle->screen()->handle())
        return;
    const QRect free = handle->screen()->handle()->availableGeometry();
    const QMargins margins = native->frameMargins();
    QRect frame = native->geometry().marginsAdded(margins);
    if (!always && free.contains(frame))
        return;
    frame.moveCenter(free.center());
    // A window larger than the room keeps its title bar on the screen.
    frame.moveTopLeft(
        QPoint(std::max(frame.left(), free.left()), std::max(frame.top(), free.top())));
    native->setGeometry(frame.marginsRemoved(margins));
}

} // namespace

void keepOnScreen(QWidget *window)
{
    place(window, false);
}

void centre(QWidget *window)
{
    place(window, true);
}

} // namespace ScreenZoom
