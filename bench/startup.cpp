// Start-up benchmark: prints the wall-clock time (ns since the epoch) at which the window is
// first exposed on screen, then quits. Built twice: with the real window, and with an empty
// QMainWindow as the yardstick.
#include <QApplication>
#include <QMainWindow>
#include <QWindow>
#include <cstdio>
#include <ctime>

#ifndef EMPTY_WINDOW
#include "mainwin/zorvan.h"
#include "platform/fontwarmup.h"
#endif

namespace {
class ExposeWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && !m_done) {
            m_done = true;
            timespec ts;
            clock_gettime(CLOCK_REALTIME, &ts);
            std::printf("%lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_done = false;
};
} // namespace

int main(int argc, char *argv[])
{
#ifndef EMPTY_WINDOW
    FontWarmUp fonts; // as main.cpp starts the program
#endif
    QApplication app(argc, argv);
#ifdef EMPTY_WINDOW
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("empty"));
    window.resize(606, 370);
#else
    fonts.wait();
    Zorvan window;
#endif
    window.winId();
    ExposeWatch watch;
    window.windowHandle()->installEventFilter(&watch);
    window.show();
    return app.exec();
}
