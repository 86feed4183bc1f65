// Zoom benchmark: what one step of the zoom costs in the real window on a real X server, from
// the menu item to the window drawn anew at the new size (resized, every control painted and
// flushed). Budget: under 300 ms a step. Prints one line a step and the slowest; run by
// bench/zoom.sh.
#include "window/zoomcontrol.h"
#include "window/zorvan.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Zorvan w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    QTest::qWait(200);
    double slowest = 0;
    const int path[] = {125, 150, 200, 250, 200, 150, 125, 100, 250, 100};
    for (int round = 0; round < 3; ++round) {
        for (const int percent : path) {
            QAction *a = w.zoom().stepAction(percent);
            if (!a->isEnabled())
                continue;
            QElapsedTimer t;
            t.start();
            a->trigger();
            QCoreApplication::sendPostedEvents();
            w.repaint(); // painted and flushed now, at the new ratio
            QCoreApplication::processEvents();
            const double ms = t.nsecsElapsed() / 1e6;
            slowest = std::max(slowest, ms);
            std::printf("  to %3d %%: %6.1f ms\n", percent, ms);
        }
    }
    std::printf(
        "slowest step %.1f ms (budget 300 ms): %s\n", slowest, slowest < 300 ? "met" : "NOT met");
    return slowest < 300 ? 0 : 2;
}
