#include "board/board.h"
#include "board/elementcell.h"
#include "modes/oxidationtable.h"
#include "modes/oxmode.h"
#include "platform/twips.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace {

// The cells 1…109 whose background is not the normal one.
QList<int> paintedCells(const Zorvan &w)
{
    QList<int> painted;
    for (int z = 1; z <= 109; ++z)
        if (w.board().Z[z]->background() != w.board().BgrS)
            painted << z;
    return painted;
}

QList<int> range(int from, int to)
{
    QList<int> r;
    for (int n = from; n <= to; ++n)
        r << n;
    return r;
}

} // namespace

class TestOxMode : public QObject, public WindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        setUp();
    }
    void cleanup() { tearDown(); }

    void panelAppearsOnEntry()
    {
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.menu().mnuOx->trigger();
        const OxMode &m = w.panel<OxMode>();
        QVERIFY(!w.menu().mnuOx->isEnabled());
        for (int k = 0; k < 12; ++k) {
            QVERIFY(m.Ox()[k]->isVisible());
            QCOMPARE(m.Ox()[k]->text(), OxidationTable::buttonCaption(k));
        }
        QCOMPARE(m.Ox()[0]->geometry(), Twips::toRect(1300, 350, 380, 300));
        QCOMPARE(
            m.Ox()[4]->geometry(), Twips::toRect(3200, 350, 380, 300)); // a gap where 0 would be
        QCOMPARE(m.Ox()[11]->geometry(), Twips::toRect(6350, 350, 380, 300));
        QCOMPARE(fromQColor(m.Ox()[0]->palette().color(QPalette::Button)), VbColor(0x008080FF));
        QCOMPARE(fromQColor(m.Ox()[11]->palette().color(QPalette::Button)), VbColor(0x0080FF80));
        QVERIFY(m.lblOx()->isVisible());
        QCOMPARE(m.lblOx()->text(), QString());
        QCOMPARE(m.lblOx()->toolTip(), QStringLiteral(" v závorce neběžná oxidační čísla "));
        QCOMPARE(paintedCells(w), QList<int> {}); // entry selects nothing
    }

    void buttonsPaintTheCommonElements_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<int>>("painted");
        QTest::newRow("– 4: carbon") << 0 << QList<int> {6};
        QTest::newRow("+ 8: osmium") << 11 << QList<int> {76};
        QTest::newRow("– 1: not the uncommon Re") << 3 << QList<int> {1, 9, 17, 35, 53, 85};
    }

    void buttonsPaintTheCommonElements()
    {
        QFETCH(int, k);
        QFETCH(QList<int>, painted);
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.menu().mnuOx->trigger();
        QTest::mouseClick(w.panel<OxMode>().Ox()[6], Qt::LeftButton); // painted first, then cleared
        QTest::mouseClick(w.panel<OxMode>().Ox()[k], Qt::LeftButton);
        QCOMPARE(paintedCells(w), painted);
        for (int n : painted)
            QCOMPARE(w.board().Z[n]->background(), OxidationTable::buttonColor(k));
        // The button shows exactly the colour of the cells it paints.
        QCOMPARE(cellField(w.board().Z[painted.first()]), OxidationTable::buttonColor(k));
        QCOMPARE(buttonFace(w.panel<OxMode>().Ox()[k]), cellField(w.board().Z[painted.first()]));
    }

    void plusThreePaintsLanthanoidsAndActinoidsToCf()
    {
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.menu().mnuOx->trigger();
        QTest::mouseClick(w.panel<OxMode>().Ox()[6], Qt::LeftButton);
        const QList<int> painted = paintedCells(w);
        for (int n : range(57, 71) + range(89, 98))
            QVERIFY2(painted.contains(n), qPrintable(w.board().Z[n]->text()));
        QVERIFY(!painted.contains(99) && !painted.contains(88) && !painted.contains(72));
        QCOMPARE(w.board().Z[64]->background(), VbColor(0x0080FF80));
    }

    void cellClickListsTheNumbers()
    {
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.menu().mnuOx->trigger();
        const OxMode &m = w.panel<OxMode>();
        QTest::mouseClick(m.Ox()[5], Qt::LeftButton);
        QTest::mouseClick(w.board().Z[44], Qt::LeftButton);
        QCOMPARE(m.lblOx()->text(), QStringLiteral(" +3, +4  (+2, +6, +8)"));
        QCOMPARE(paintedCells(w), QList<int> {44}); // the painting is gone
        QCOMPARE(w.board().Z[44]->background(), w.board().BgrA);
        QTest::mouseClick(m.Ox()[0], Qt::LeftButton);
        QCOMPARE(m.lblOx()->text(), QString());
        QCOMPARE(paintedCells(w), QList<int> {6});

        // Every element's caption is the table's, and only the clicked cell is selected.
        for (int n = 1; n <= 109; ++n) {
            QTest::mouseClick(w.board().Z[n], Qt::LeftButton);
            QCOMPARE(m.lblOx()->text(), OxidationTable::lblOxCaption(n));
            QCOMPARE(paintedCells(w), QList<int> {n});
        }
        QCOMPARE(m.lblOx()->text(), QStringLiteral("– – –")); // meitnerium
    }

    void leavingRestoresTheCells()
    {
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.menu().mnuOx->trigger();
        QTest::mouseClick(w.panel<OxMode>().Ox()[7], Qt::LeftButton);
        QVERIFY(paintedCells(w).size() > 20);
        w.menu().mnuVl->trigger();
        QVERIFY(w.menu().mnuOx->isEnabled());
        QCOMPARE(paintedCells(w), QList<int> {});
        for (QPushButton *b : w.panel<OxMode>().Ox())
            QVERIFY(!b->isVisible());
        QVERIFY(!w.panel<OxMode>().lblOx()->isVisible());

        // Back in the mode the label starts empty again.
        w.menu().mnuOx->trigger();
        QTest::mouseClick(w.board().Z[26], Qt::LeftButton);
        w.menu().mnuVl->trigger();
        w.menu().mnuOx->trigger();
        QCOMPARE(w.panel<OxMode>().lblOx()->text(), QString());
    }
};

QTEST_MAIN(TestOxMode)
#include "tst_oxmode.moc"
