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

    // The 118-element table: period 7 runs on to group 18 and Z(0) moves out of the grid.
    void cellPlaces118_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("Mt stays") << 109 << 7 << 9;
        QTest::newRow("Ds follows Mt") << 110 << 7 << 10;
        QTest::newRow("Cn in group 12") << 112 << 7 << 12;
        QTest::newRow("Nh opens the p-block") << 113 << 7 << 13;
        QTest::newRow("Og") << 118 << 7 << 18;
        QTest::newRow("Lr stays") << 103 << ActinoidRow << 17;
        QTest::newRow("Z(0) right of Lu") << 0 << LanthanoidRow << 18;
    }

    void cellPlaces118()
    {
        QFETCH(int, z);
        QFETCH(int, row);
        QFETCH(int, column);
        const GridPlace p = place(PrvkyData::Edition::Iupac2024, z);
        QCOMPARE(p.row, row);
        QCOMPARE(p.column, column);
        QCOMPARE(cellRect(PrvkyData::Edition::Iupac2024, z), rowColumnRect(row, column));
        QCOMPARE(cellAt(PrvkyData::Edition::Iupac2024, row, column), z == 0 ? -1 : z);
    }

    void editionsShareTheClassicCells()
    {
        using PrvkyData::Edition;
        QCOMPARE(cellCount(Edition::Classic109), CellCount);
        QCOMPARE(cellCount(Edition::Iupac2024), 119);
        for (int z = 0; z < CellCount; ++z) {
            const GridPlace c = place(Edition::Classic109, z);
            QCOMPARE(c.row, place(z).row);
            QCOMPARE(c.column, place(z).column);
            if (z > 0) {
                const GridPlace n = place(Edition::Iupac2024, z);
                QCOMPARE(n.row, c.row);
                QCOMPARE(n.column, c.column);
            }
        }
        for (int r = 0; r <= 10; ++r)
            for (int c = 0; c <= 19; ++c)
                QCOMPARE(cellAt(Edition::Classic109, r, c), cellAt(r, c));
    }

    void everyCellHasItsOwnPlace118()
    {
        using PrvkyData::Edition;
        QSet<QPair<int, int>> used;
        for (int z = 0; z < cellCount(Edition::Iupac2024); ++z) {
            const GridPlace p = place(Edition::Iupac2024, z);
            QVERIFY(p.row >= 1 && p.row <= 9 && p.column >= 1 && p.column <= 18);
            used.insert({p.row, p.column});
        }
        QCOMPARE(used.size(), 119);
        for (int c = 1; c <= 18; ++c)
            QVERIFY(cellAt(Edition::Iupac2024, 7, c) > 0); // period 7 is complete
    }

    // The hidden cell and the ownership notice cover no element cell and no row caption.
    void freeSpaceOf118_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("notice"); // the notice, else Z(0)
        QTest::newRow("classic notice") << int(PrvkyData::Edition::Classic109) << true;
        QTest::newRow("118 notice") << int(PrvkyData::Edition::Iupac2024) << true;
        QTest::newRow("118 Z(0)") << int(PrvkyData::Edition::Iupac2024) << false;
    }

    void freeSpaceOf118()
    {
        QFETCH(int, edition);
        QFETCH(bool, notice);
        const auto e = PrvkyData::Edition(edition);
        const TwipsRect r = notice ? ownershipNoticeRect(e) : cellRect(e, 0);
        const auto overlaps = [&r](const TwipsRect &o) {
            return r.left < o.left + o.width && o.left < r.left + r.width
                && r.top < o.top + o.height && o.top < r.top + r.height;
        };
        for (int z = 1; z < cellCount(e); ++z)
            QVERIFY2(!overlaps(cellRect(e, z)), qPrintable(QString::number(z)));
        QVERIFY(!overlaps(popis1().rect));
        QVERIFY(!overlaps(popis2().rect));
        QVERIFY(!overlaps(ownershipNoticeRect(e)) || notice);
        // Inside the client area, ending at the right edge of group 18.
        QVERIFY(r.left >= 0 && r.top >= 0 && r.left + r.width <= ClientWidth
            && r.top + r.height <= ClientHeight);
        if (notice)
            QCOMPARE(r.left + r.width, rowColumnRect(1, 18).left + CellWidth);
    }

    void noticePlaces()
    {
        QCOMPARE(ownershipNoticeRect(PrvkyData::Edition::Classic109),
            (TwipsRect {5140, 3600, 3810, 240}));
        QCOMPARE(ownershipNoticeRect(PrvkyData::Edition::Iupac2024),
            (TwipsRect {5140, 3840, 3810, 225})); // a pixel row clear of the lanthanoids
    }
};

QTEST_GUILESS_MAIN(TestTableLayout)
#include "tst_tablelayout.moc"
