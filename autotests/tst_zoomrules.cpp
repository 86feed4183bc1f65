// The zoom's rules without a window: which steps a screen has room for, what a saved choice
// gives on a smaller screen, fit and full screen's factor, and the steps of Ctrl++ and Ctrl+-.
#include "zoom/zoomrules.h"

#include <QTest>

namespace {

// The window at 100 %: the table's client area and a menu bar of 20 pixels.
constexpr QSize Window {611, 411};

QSize room(int width, int height)
{
    return {width, height};
}

} // namespace

class TestZoomRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("fit");
        QTest::newRow("each step") << QStringLiteral("125") << true << 125 << false;
        QTest::newRow("300") << QStringLiteral("300") << true << 300 << false;
        QTest::newRow("fit") << QStringLiteral("fit") << true << 100 << true;
        QTest::newRow("FIT, blanks") << QStringLiteral(" FIT ") << true << 100 << true;
        QTest::newRow("between steps") << QStringLiteral("175") << false << 0 << false;
        QTest::newRow("below") << QStringLiteral("50") << false << 0 << false;
        QTest::newRow("with %") << QStringLiteral("150 %") << false << 0 << false;
        QTest::newRow("empty") << QString() << false << 0 << false;
    }

    void keys()
    {
        QFETCH(QString, word);
        QFETCH(bool, known);
        QFETCH(int, percent);
        QFETCH(bool, fit);
        const std::optional<ZoomChoice> c = ZoomRules::fromKey(word);
        QCOMPARE(c.has_value(), known);
        if (!known)
            return;
        QCOMPARE(c->fit, fit);
        if (!fit)
            QCOMPARE(c->percent, percent);
        QCOMPARE(ZoomRules::fromKey(ZoomRules::key(*c)), c);
    }

    // The room a screen leaves decides the steps offered and what a saved step gives there.
    void screens_data()
    {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<int>("largest"); // the largest step offered
        QTest::addColumn<double>("fit");
        // A 1024 × 768 projector with a panel of 32 pixels: 150 % is 917 × 617.
        QTest::newRow("1024x768") << room(1024, 736) << 150 << 1024.0 / 611;
        QTest::newRow("1366x768") << room(1366, 736) << 150 << 736.0 / 411;
        QTest::newRow("1920x1080") << room(1920, 1080) << 250 << 1080.0 / 411;
        QTest::newRow("exactly 200 %") << room(1222, 822) << 200 << 2.0;
        QTest::newRow("a pixel short of 200 %") << room(1222, 821) << 150 << 821.0 / 411;
        QTest::newRow("smaller than the table") << room(600, 400) << 100 << 1.0;
    }

    void screens()
    {
        QFETCH(QSize, room);
        QFETCH(int, largest);
        QFETCH(double, fit);
        for (const int step : ZoomRules::Steps)
            QCOMPARE(ZoomRules::fits(step, Window, room), step <= largest);
        // A file saved on a larger screen: the largest step that fits, without a change of the
        // choice itself; a step that fits stays.
        const ZoomChoice saved {300, false};
        QCOMPARE(ZoomRules::inForce(saved, Window, room), (ZoomChoice {largest, false}));
        QCOMPARE(ZoomRules::factor(ZoomChoice {100, false}, Window, room), 1.0);
        // Fit: the largest factor keeping the proportions, never spilling over by rounding.
        const double f = ZoomRules::factor(ZoomChoice {100, true}, Window, room);
        QVERIFY2(std::abs(f - fit) < 0.001, qPrintable(QString::number(f)));
        QVERIFY(std::ceil(Window.width() * f) <= std::max(room.width(), Window.width()));
        QVERIFY(std::ceil(Window.height() * f) <= std::max(room.height(), Window.height()));
    }

    // Ctrl++ and Ctrl+- walk the offered steps from the factor in force, fit's included.
    void steps_data()
    {
        QTest::addColumn<double>("current");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<int>("up"); // 0: none
        QTest::addColumn<int>("down");
        QTest::newRow("100, large screen") << 1.0 << room(1920, 1080) << 125 << 0;
        QTest::newRow("150") << 1.5 << room(1920, 1080) << 200 << 125;
        QTest::newRow("largest that fits") << 2.5 << room(1920, 1080) << 0 << 200;
        QTest::newRow("300") << 3.0 << room(3840, 2160) << 0 << 250;
        QTest::newRow("fit between steps") << 1.79 << room(1366, 736) << 0 << 150;
        QTest::newRow("small screen") << 1.0 << room(640, 480) << 0 << 0;
    }

    void steps()
    {
        QFETCH(double, current);
        QFETCH(QSize, room);
        QFETCH(int, up);
        QFETCH(int, down);
        QCOMPARE(ZoomRules::stepUp(current, Window, room).value_or(0), up);
        QCOMPARE(ZoomRules::stepDown(current).value_or(0), down);
    }
};

QTEST_GUILESS_MAIN(TestZoomRules)
#include "tst_zoomrules.moc"
