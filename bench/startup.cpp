// Start-up benchmark: prints the wall-clock time (ns since the epoch) at which the window's
// first frame is on screen (its first expose handled, that is painted and flushed), then quits.
// On standard error it also marks the steps on the way ("step name ns minor-page-faults"):
// main entered, application object made, (Zorvan: Qt's Czech texts loaded,) window built,
// shown, exposed, first frame out.
// Built three times: with the real window, with an empty QMainWindow as the yardstick, and with
// that window showing one line of text (the first text on screen makes Qt read the font
// configuration, which the empty window never does).
#include <QApplication>
#include <QMainWindow>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

#ifdef TEXT_WINDOW
#define EMPTY_WINDOW
#include <QLabel>
#endif
#ifndef EMPTY_WINDOW
#include "mainwin/zorvan.h"
#include "platform/fontwarmup.h"
#include "platform/qttranslation.h"
#endif

namespace {
void step(const char *name)
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "step %s %lld %ld\n", name,
        (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec, usage.ru_minflt);
}

class ExposeWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && !m_done) {
            m_done = true;
            step("exposed");
            // Queued: runs once the expose has been painted and flushed.
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    step("frame");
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
    step("main");
#ifndef EMPTY_WINDOW
    FontWarmUp fonts; // as main.cpp starts the program
#endif
    QApplication app(argc, argv);
    step("application");
#ifdef EMPTY_WINDOW
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("empty"));
    window.resize(606, 370);
#ifdef TEXT_WINDOW
    auto *label = new QLabel(QStringLiteral("Zorvan"), &window);
    label->move(20, 20);
#endif
#else
    QtTranslation::installCzech(app); // as main.cpp
    step("translated");
    fonts.wait();
    Zorvan window;
#endif
    step("built");
    window.winId();
    ExposeWatch watch;
    window.windowHandle()->installEventFilter(&watch);
    window.show();
    step("shown");
    return app.exec();
}
