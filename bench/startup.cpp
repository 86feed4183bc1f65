// Start-up benchmark: prints the wall-clock time (ns since the epoch) at which the window's
// first frame is on screen (its first expose handled, that is painted and flushed), then quits.
// Built three times: with the real window, with an empty QMainWindow as the yardstick, and with
// that window showing one line of text (the first text on screen makes Qt read the font
// configuration, which the empty window never does).
#include <QApplication>
#include <QMainWindow>
#include <QWindow>
#include <cstdio>
#include <ctime>

#ifdef TEXT_WINDOW
#define EMPTY_WINDOW
#include <QLabel>
#endif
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
            // Queued: runs once the expose has been painted and flushed.
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    timespec ts;
                    clock_gettime(CLOCK_REALTIME, &ts);
                    std::printf("%lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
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
#ifdef TEXT_WINDOW
    auto *label = new QLabel(QStringLiteral("Zorvan"), &window);
    label->move(20, 20);
#endif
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
