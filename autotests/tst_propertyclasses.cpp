#include "catalogue/tablelayout.h"
#include "modes/propertyclasses.h"

#include <QTest>

using namespace PropertyClasses;
using PrvkyData::Edition;

namespace {

// The legend whose colour element z ends up in: the last class of the view's painting order
// that holds it, else the view's ground (-1 for the unlabelled rest of the radioactivity view).
int paintedBy(Edition e, View v, int z)
{
    int legend = v == State ? BaseLegend : v == Discovery ? 5 : -1;
    for (int k : viewLegends(e, v))
        if (members(e, k).contains(z))
            legend = k;
    return legend;
}

} // namespace

class TestPropertyClasses : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void classicIsTheOldTable()
    {
        QCOMPARE(legendCount(Edition::Classic109), LegendCount);
        for (int k = 0; k < LegendCount; ++k) {
            QCOMPARE(members(Edition::Classic109, k), members(k));
            QCOMPARE(legendCaption(Edition::Classic109, k), legendCaption(k));
            QCOMPARE(legendColor(Edition::Classic109, k), legendColor(k));
        }
        for (View v : {State, Radioactivity, Discovery})
            QCOMPARE(viewLegends(Edition::Classic109, v), viewLegends(v));
        QVERIFY(members(Edition::Classic109, UnknownStateLegend).isEmpty());
        QVERIFY(legendCaption(Edition::Classic109, UnknownStateLegend).isEmpty());
    }

    void classOfCell_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("legend");
        const int c = int(Edition::Classic109);
        const int n = int(Edition::Iupac2024);
        QTest::newRow("classic Mt counts as solid") << c << int(State) << 109 << BaseLegend;
        QTest::newRow("classic Rf counts as solid") << c << int(State) << 104 << BaseLegend;
        QTest::newRow("118 Rf not measured") << n << int(State) << 104 << UnknownStateLegend;
        QTest::newRow("118 Og not measured") << n << int(State) << 118 << UnknownStateLegend;
        QTest::newRow("118 Cn not measured") << n << int(State) << 112 << UnknownStateLegend;
        QTest::newRow("classic Fm counts as solid") << c << int(State) << 100 << BaseLegend;
        QTest::newRow("118 Fm never weighed") << n << int(State) << 100 << UnknownStateLegend;
        QTest::newRow("118 Lr never weighed") << n << int(State) << 103 << UnknownStateLegend;
        QTest::newRow("118 Es stays solid") << n << int(State) << 99 << BaseLegend;
        QTest::newRow("118 Rn stays gaseous") << n << int(State) << 86 << 0;
        QTest::newRow("118 Hg stays liquid") << n << int(State) << 80 << 1;
        QTest::newRow("118 Ds artificial") << n << int(Radioactivity) << 110 << 4;
        QTest::newRow("118 Og artificial") << n << int(Radioactivity) << 118 << 4;
        QTest::newRow("118 U radioactive") << n << int(Radioactivity) << 92 << 3;
        QTest::newRow("118 Pb not radioactive") << n << int(Radioactivity) << 82 << -1;
        QTest::newRow("118 Ds from 1950") << n << int(Discovery) << 110 << 9;
        QTest::newRow("118 Ts from 1950") << n << int(Discovery) << 117 << 9;
        QTest::newRow("118 Fe before 1800") << n << int(Discovery) << 26 << 5;
        QTest::newRow("118 Cm 1900-1949") << n << int(Discovery) << 96 << 8;
    }

    void classOfCell()
    {
        QFETCH(int, edition);
        QFETCH(int, view);
        QFETCH(int, z);
        QFETCH(int, legend);
        QCOMPARE(paintedBy(Edition(edition), View(view), z), legend);
    }

    // Every element of the 118-element table is in one state class at most, and none past
    // meitnerium is left to the solid ground.
    void noUnmeasuredStateIsSolid()
    {
        const Edition e = Edition::Iupac2024;
        for (int z = 1; z <= PrvkyData::elementCount(e); ++z) {
            int classes = 0;
            for (int k : viewLegends(e, State))
                classes += members(e, k).contains(z) ? 1 : 0;
            QVERIFY2(classes <= 1, qPrintable(QString::number(z)));
            if (z >= FirstUnmeasuredState)
                QCOMPARE(paintedBy(e, State, z), UnknownStateLegend);
        }
        QCOMPARE(viewLegends(e, State).last(), UnknownStateLegend);
        QVERIFY(!isClickable(UnknownStateLegend));
    }

    // The new legend: its own caption and colour, and a place on no cell and on no other legend
    // of its view.
    void unknownStateLegend()
    {
        const Edition e = Edition::Iupac2024;
        QCOMPARE(legendCount(e), 11);
        QCOMPARE(legendCaption(e, UnknownStateLegend), QStringLiteral("neznámé"));
        QCOMPARE(legendView(e, UnknownStateLegend), State);
        const Place p = legendPlace(e, UnknownStateLegend);
        const auto overlaps = [&p](int l, int t, int w, int h) {
            return p.left < l + w && l < p.left + p.width && p.top < t + h && t < p.top + p.height;
        };
        for (int k = 0; k < LegendCount; ++k) {
            if (legendView(k) == State) {
                QVERIFY(!overlaps(legendPlace(k).left, legendPlace(k).top, legendPlace(k).width,
                    legendPlace(k).height));
                QVERIFY(legendColor(e, UnknownStateLegend) != legendColor(k));
            }
        }
        for (int z = 1; z < TableLayout::cellCount(e); ++z) {
            const TableLayout::TwipsRect r = TableLayout::cellRect(e, z);
            QVERIFY2(!overlaps(r.left, r.top, r.width, r.height), qPrintable(QString::number(z)));
        }
        for (int b = 0; b < ButtonCount; ++b) {
            const Place q = buttonPlace(b);
            QVERIFY(!overlaps(q.left, q.top, q.width, q.height));
        }
    }
};

QTEST_GUILESS_MAIN(TestPropertyClasses)
#include "tst_propertyclasses.moc"
