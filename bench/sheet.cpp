// The data sheet's budget: its first opening, the data included, under 50 ms; a switch of
// element in the open sheet under 5 ms, the sheet's repaint included. Run:
// build/bench/bench_sheet -platform offscreen (or under Xvfb, for a real screen's fonts).

#include "board/board.h"
#include "board/elementcell.h"
#include "sheet/sheetwindow.h"
#include "testsupport.h"
#include "window/sheetlink.h"
#include "window/zorvan.h"

#include <QElapsedTimer>

class BenchSheet : public QObject
{
    Q_OBJECT
    std::unique_ptr<TempCwd> cwd;
    std::unique_ptr<Zorvan> w;

    SheetLink &link() const { return *w->findChild<SheetLink *>(); }
    // The sheet's pending work (layout, polish) and its paint, done now.
    void paint()
    {
        QCoreApplication::sendPostedEvents();
        link().sheet()->repaint();
    }

private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        cwd = std::make_unique<TempCwd>();
        RecordingDesktop::install();
        w = std::make_unique<Zorvan>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void cleanup()
    {
        w.reset();
        cwd.reset();
    }

    // Once per process: the data are touched for the first time here. The first test to run.
    void firstOpening()
    {
        QElapsedTimer t;
        t.start();
        link().open(26);
        paint();
        const double ms = t.nsecsElapsed() / 1e6;
        qInfo("first opening of the sheet (iron): %.2f ms", ms);
        QVERIFY2(ms < 50, "over the budget of 50 ms");
    }

    void partsOfASwitch_data()
    {
        QTest::addColumn<int>("part");
        QTest::newRow("click, no sheet") << 0;
        QTest::newRow("sheet text only") << 1;
        QTest::newRow("showElement, no paint") << 2;
        QTest::newRow("repaint only") << 3;
    }
    void partsOfASwitch()
    {
        QFETCH(int, part);
        link().open(26);
        QVERIFY(QTest::qWaitForWindowExposed(link().sheet()));
        if (part == 0)
            link().sheet()->close();
        int z = 1;
        QBENCHMARK
        {
            if (part == 0)
                QTest::mouseClick(w->board().Z[z], Qt::LeftButton);
            else if (part == 1)
                SheetText::sheet(w->board().edition(), z, GroupNotation::Notation::IUPAC);
            else if (part == 2)
                link().sheet()->showElement(
                    w->board().edition(), z, GroupNotation::Notation::IUPAC);
            else
                link().sheet()->repaint();
            z = z % 109 + 1;
            if (part == 2)
                QCoreApplication::sendPostedEvents();
        }
    }

    void switchOfElement()
    {
        link().open(26);
        QVERIFY(QTest::qWaitForWindowExposed(link().sheet()));
        int z = 1;
        QBENCHMARK
        {
            QTest::mouseClick(w->board().Z[z], Qt::LeftButton);
            z = z % 109 + 1;
            paint();
        }
    }
};

QTEST_MAIN(BenchSheet)
#include "sheet.moc"
