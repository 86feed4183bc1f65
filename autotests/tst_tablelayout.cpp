#include "catalogue/tablelayout.h"

#include <QTest>

using namespace TableLayout;

class TestTableLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cellPlaces_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("H") << 1 << 340 << 300;
        QTest::newRow("He") << 2 << 8500 << 300;
        QTest::newRow("B opens the p-block") << 5 << 6100 << 810;
        QTest::newRow("Fe") << 26 << 3700 << 1830;
        QTest::newRow("La") << 57 << 1300 << 2850;
        QTest::newRow("Hf follows La") << 72 << 1780 << 2850;
        QTest::newRow("Ac") << 89 << 1300 << 3360;
        QTest::newRow("Rf follows Ac") << 104 << 1780 << 3360;
        QTest::newRow("Mt") << 109 << 4180 << 3360;
        QTest::newRow("Z(0) right of Mt") << 0 << 4660 << 3360;
        QTest::newRow("Ce") << 58 << 1780 << 4080;
        QTest::newRow("Lu") << 71 << 8020 << 4080;
        QTest::newRow("Th") << 90 << 1780 << 4605;
        QTest::newRow("Lr") << 103 << 8020 << 4605;
    }

    void cellPlaces()
    {
        QFETCH(int, z);
        QFETCH(int, left);
        QFETCH(int, top);
        QCOMPARE(cellRect(z), (TwipsRect {left, top, 450, 480}));
    }

    void everyCellHasItsOwnPlace()
    {
        QSet<QPair<int, int>> used;
        for (int z = 0; z < CellCount; ++z) {
            const GridPlace p = place(z);
            QVERIFY(p.row >= 1 && p.row <= 9 && p.column >= 1 && p.column <= 18);
            used.insert({p.row, p.column});
            if (z > 0)
                QCOMPARE(cellAt(p.row, p.column), z);
        }
        QCOMPARE(used.size(), CellCount);
        for (int c = 11; c <= 18; ++c)
            QCOMPARE(cellAt(7, c), -1); // the rest of period 7 is empty
        QCOMPARE(cellAt(7, 10), -1); // Z(0) is no element
    }

    void irregularGroupLabels()
    {
        QCOMPARE(groupLabelRect(12), (TwipsRect {5575, 1550, 450, 255}));
        QCOMPARE(groupLabelRect(9), (TwipsRect {4180, 1560, 450, 255}));
        QCOMPARE(groupLabelRect(10), (TwipsRect {4660, 1560, 450, 255}));
        QCOMPARE(groupLabelRect(15), (TwipsRect {7060, 0, 450, 300}));
        QCOMPARE(groupLabelRect(3), (TwipsRect {1300, 1550, 450, 255}));
        QCOMPARE(groupLabelRect(1), (TwipsRect {340, 5, 450, 255}));
        QCOMPARE(groupLabelRect(18), (TwipsRect {8500, 5, 450, 300}));
        QCOMPARE(groupLabelDesignCaption(8), QString());
        QCOMPARE(groupLabelDesignCaption(10), QString());
        QCOMPARE(groupLabelDesignCaption(9), QStringLiteral("VIIIB"));
        QCOMPARE(groupLabelTooltip(18), QStringLiteral(" Vzácné plyny "));
        QCOMPARE(groupLabelTooltip(5), QString());
        QCOMPARE(periodLabelRect(7), (TwipsRect {0, 3475, 250, 300}));
    }
};

QTEST_GUILESS_MAIN(TestTableLayout)
#include "tst_tablelayout.moc"
