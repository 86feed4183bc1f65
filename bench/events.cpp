// Event benchmark: what one user event costs in the real window, measured with QBENCHMARK on the
// offscreen platform (the same raster painting as on a screen, without the flush). Budget:
// every event under 2 ms on the project's machines. Run: build/bench/bench_events -platform
// offscreen.

#include "board/board.h"
#include "board/elementcell.h"
#include "modes/propertiesmode.h"
#include "modes/trendpanel.h"
#include "modes/trends.h"
#include "quizzes/placementtest.h"
#include "quizzes/truthtest.h"
#include "settings/appearancemenu.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <algorithm>
#include <functional>

class BenchEvents : public QObject
{
    Q_OBJECT
    std::unique_ptr<TempCwd> cwd;
    RecordingDesktop *desktop = nullptr;
    std::unique_ptr<Zorvan> w;

    // Sends the key to the focused control, as the keyboard does, and lets the window paint.
    void type(char c)
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keyClick(target, c);
    }
    // What the event loop does next: the queued work, then painting what changed.
    void paint() { QCoreApplication::sendPostedEvents(); }

private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        cwd = std::make_unique<TempCwd>();
        desktop = RecordingDesktop::install();
        w = std::make_unique<Zorvan>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void cleanup()
    {
        w.reset();
        cwd.reset();
    }

    // The worst key of the search: a symbol that names nothing clears at every one of 109 cells.
    void symbolSearchOverTheWholeTable()
    {
        QBENCHMARK
        {
            type('X');
            type('q');
            paint();
        }
    }

    void cellClickInTheNamesMode()
    {
        int z = 1;
        QBENCHMARK
        {
            QTest::mouseClick(w->board().Z[z], Qt::LeftButton);
            z = z % 109 + 1;
            paint();
        }
    }

    void propertiesViewsAndLegend_data()
    {
        QTest::addColumn<int>("what"); // 0…2 a view, 5…9 a legend
        QTest::newRow("state view") << 0;
        QTest::newRow("radioactivity view") << 1;
        QTest::newRow("discovery view") << 2;
        QTest::newRow("legend 1850-1899") << 7;
        QTest::newRow("legend do 1800") << 5;
    }
    void propertiesViewsAndLegend()
    {
        QFETCH(int, what);
        w->menu().mnuVl->trigger();
        // Every other time another view or legend, so that each event changes most cells.
        const int other = what <= 2 ? (what + 1) % 3 : (what == 5 ? 8 : 5);
        bool flip = false;
        const auto click = [&](int k) {
            k <= 2 ? w->panel<PropertiesMode>().btnVl_Click(k)
                   : w->panel<PropertiesMode>().lblVl_Click(k);
        };
        QBENCHMARK
        {
            click(flip ? other : what);
            flip = !flip;
            paint();
        }
    }

    // The trends' sliders: one step, the cells recoloured and painted. Budget: one frame at
    // 60 Hz, 16 ms. A key step changes a few cells or none; a jump from end to end changes
    // most; crossing 20 °C brings back the fixed view and its blink. The median of 41 steps.
    void trendSliderStep_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("temperature: a key step at 1000 °C") << 0 << 127315 << 127415;
        QTest::newRow("temperature: 0 K to 6000 K") << 0 << 0 << Trends::MaxCentikelvin;
        QTest::newRow("temperature: across 20 °C")
            << 0 << Trends::RoomCentikelvin << Trends::RoomCentikelvin + 100;
        QTest::newRow("timeline: a year at 1869") << 2 << 1869 - 1668 << 1870 - 1668;
        QTest::newRow("timeline: antiquity to today") << 2 << 0 << Trends::lastPosition(2026);
    }
    void trendSliderStep()
    {
        QFETCH(int, view);
        QFETCH(int, from);
        QFETCH(int, to);
        w->menu().mnuVl->trigger();
        auto &vl = w->panel<PropertiesMode>();
        vl.btnVl_Click(view);
        QSlider *slider = view == 0 ? vl.trends()->temperature : vl.trends()->timeline;
        slider->setValue(from);
        paint();
        QList<qint64> times;
        for (int i = 0; i < 41; ++i) {
            QElapsedTimer t;
            t.start();
            slider->setValue(i % 2 ? from : to);
            paint();
            times << t.nsecsElapsed();
        }
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2] / 1e6;
        QTest::setBenchmarkResult(median, QTest::WalltimeMilliseconds);
        qInfo("slider step, %s: %.2f ms (median of %lld)", QTest::currentDataTag(), median,
            times.size());
    }

    // A numeric view chosen from the state view: the cells, the legend, painted. Budget: 30 ms.
    // The first choice reads the data sheet; the median of 31 after it.
    void enteringANumericView_data()
    {
        QTest::addColumn<int>("quantity");
        for (int q = 0; q < Trends::QuantityCount; ++q)
            QTest::newRow(qPrintable(Trends::name(Trends::Quantity(q)))) << q;
    }
    void enteringANumericView()
    {
        QFETCH(int, quantity);
        w->menu().mnuVl->trigger();
        auto &vl = w->panel<PropertiesMode>();
        QElapsedTimer first;
        first.start();
        vl.showQuantity(Trends::Quantity(quantity));
        paint();
        const double firstMs = first.nsecsElapsed() / 1e6;
        QList<qint64> times;
        for (int i = 0; i < 31; ++i) {
            vl.btnVl_Click(0);
            paint();
            QElapsedTimer t;
            t.start();
            vl.showQuantity(Trends::Quantity(quantity));
            paint();
            times << t.nsecsElapsed();
        }
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2] / 1e6;
        QTest::setBenchmarkResult(median, QTest::WalltimeMilliseconds);
        qInfo("entering %s: %.2f ms (median of %lld), the first %.2f ms", QTest::currentDataTag(),
            median, times.size(), firstMs);
    }

    // One mode entry, which leaves the mode before it (the names mode; for the names mode, the
    // oxidation mode). The median of 31 entries, each panel made before.
    void enteringAMode_data()
    {
        QTest::addColumn<QString>("mode");
        for (const char *m : {"mnuNazvy", "mnuEln", "mnuOx", "mnuMr", "mnuVl", "mnuPoz", "mnuCT"})
            QTest::newRow(m) << QString::fromLatin1(m);
    }
    void enteringAMode()
    {
        QFETCH(QString, mode);
        QAction *target = w->findChild<QAction *>(mode);
        QAction *before = target == w->menu().mnuNazvy ? w->menu().mnuOx : w->menu().mnuNazvy;
        QList<qint64> times;
        for (int i = 0; i < 32; ++i) {
            if (!w->menu().mnuCT->isEnabled())
                w->panel<TruthTest>().CT_obr_Click(); // the picture first, as the pupil must
            before->trigger();
            paint();
            QElapsedTimer t;
            t.start();
            target->trigger();
            paint();
            if (i > 0) // the first one makes the panel
                times << t.nsecsElapsed();
        }
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2] / 1e6;
        QTest::setBenchmarkResult(median, QTest::WalltimeMilliseconds);
        // QTest prints whole milliseconds from 1 ms up: the figure with its fractions.
        qInfo("entering %s: %.2f ms (median of %lld)", qPrintable(mode), median, times.size());
    }

    void placementAnswer()
    {
        w->menu().mnuPoz->trigger();
        QBENCHMARK
        {
            QTest::mouseClick(w->board().Z[w->board().T > 0 ? w->board().T : 1], Qt::LeftButton);
            paint();
        }
    }

    // The last answer of a series: the result message (scripted), the log line and a new
    // series. Series of three; the median of the last answers.
    void placementEndOfSeries()
    {
        w->menu().mnuPoz->trigger();
        w->menu().mnuLog->setChecked(true);
        w->panel<PlacementTest>().PocetPr()->setText(QStringLiteral("3"));
        w->panel<PlacementTest>().PocetPr_LostFocus();
        QList<qint64> times;
        for (int series = 0; series < 41; ++series) {
            QTest::mouseClick(w->board().Z[w->board().T], Qt::LeftButton);
            QTest::mouseClick(w->board().Z[w->board().T], Qt::LeftButton);
            QElapsedTimer t;
            t.start();
            QTest::mouseClick(w->board().Z[w->board().T], Qt::LeftButton);
            paint();
            times << t.nsecsElapsed();
        }
        QCOMPARE(desktop->messages.size(), 41);
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2] / 1e6;
        QTest::setBenchmarkResult(median, QTest::WalltimeMilliseconds);
        // QTest prints whole milliseconds from 1 ms up: the figure with its fractions.
        qInfo("end of a series: %.2f ms (median of %lld)", median, times.size());
    }

    void fullRepaintOfTheTable()
    {
        QBENCHMARK
        {
            w->board().surface()->repaint();
        }
    }

    void languageSwitch()
    {
        QBENCHMARK
        {
            w->menu().mnuLang->trigger();
            paint();
        }
    }

    void colourChange()
    {
        VbColor c = 0x0080FFFF;
        QBENCHMARK
        {
            c ^= 0x00004000;
            desktop->colorAnswers << c;
            w->menu().mnuBarvyBgr->trigger();
            paint();
        }
    }
};

QTEST_MAIN(BenchEvents)
#include "events.moc"
