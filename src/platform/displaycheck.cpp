#include "displaycheck.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace DisplayCheck {

namespace {

// Held until Qt has its own connection: a server without -noreset would reset when its only
// client left, just as Qt connects.
xcb_connection_t *probe = nullptr;
bool choseX11 = false; // QT_QPA_PLATFORM was set here

// The value of a Qt option given as "-name value" or "--name value".
QString option(const QStringList &arguments, QLatin1String name)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        QStringView a = arguments.at(i);
        if (a.startsWith(QLatin1String("--")))
            a = a.sliced(1);
        if (a.size() == name.size() + 1 && a.sliced(1) == name && a.front() == QLatin1Char('-'))
            return arguments.at(i + 1);
    }
    return {};
}

QString cannotOpen(const QString &display)
{
    return QStringLiteral("zorvan: displej „%1“ nelze otevřít, okno nelze zobrazit\n").arg(display);
}

QString waylandName()
{
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    return name.isEmpty() ? QStringLiteral("wayland-0") : name;
}

// Empty when the X display opens (the connection is kept for release()).
QString x11Problem(const QStringList &arguments)
{
    QString display = option(arguments, QLatin1String("display"));
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) {
        return QStringLiteral("zorvan: není k dispozici žádný displej (proměnná DISPLAY není "
                              "nastavena), okno nelze otevřít\n");
    }
    if (!probe)
        probe = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(probe) != 0) {
        xcb_disconnect(probe);
        probe = nullptr;
        return cannotOpen(display);
    }
    return {};
}

} // namespace

bool waylandAnswers(const QString &display)
{
    QString path = display.isEmpty() ? QStringLiteral("wayland-0") : display;
    if (!path.startsWith(QLatin1Char('/'))) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false; // Wayland's library finds no socket either
        path = runtime + QLatin1Char('/') + path;
    }
    const QByteArray local = path.toLocal8Bit();
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (size_t(local.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, local.constData(), size_t(local.size()));
    // Never waits: a compositor too busy to take the connection now (its queue full) is there.
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0)
        return false;
    const bool answers
        = ::connect(s, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
        || errno == EAGAIN;
    ::close(s);
    return answers;
}

QString problem(const QStringList &arguments)
{
    QString platform = option(arguments, QLatin1String("platform"));
    if (platform.isEmpty())
        platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty()) {
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            return x11Problem(arguments);
        if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET") || waylandAnswers(waylandName()))
            return {}; // Wayland, or X11 through Xwayland: Qt picks
        // Qt would try the dead socket and give up; the X display, when it answers, serves.
        if (x11Problem(arguments).isEmpty()) {
            qputenv("QT_QPA_PLATFORM", "xcb");
            choseX11 = true;
            return {};
        }
        return cannotOpen(waylandName());
    }
    // A list ("wayland;xcb") is tried in its order; the first problem is the one told.
    QString first;
    for (const QString &entry : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        QString trouble;
        if (name == QLatin1String("xcb"))
            trouble = x11Problem(arguments);
        else if (name == QLatin1String("wayland") || name.startsWith(QLatin1String("wayland-")))
            trouble = waylandAnswers(waylandName()) ? QString() : cannotOpen(waylandName());
        else
            return {}; // offscreen, a VNC server and the like: Qt's to judge
        if (trouble.isEmpty())
            return {};
        if (first.isEmpty())
            first = trouble;
    }
    return first;
}

void release()
{
    if (probe)
        xcb_disconnect(probe);
    probe = nullptr;
    if (choseX11)
        qunsetenv("QT_QPA_PLATFORM");
    choseX11 = false;
}

} // namespace DisplayCheck
