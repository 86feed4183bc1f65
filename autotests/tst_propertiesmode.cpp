#include "board/board.h"
#include "board/elementcell.h"
#include "board/sharedtimer.h"
#include "modes/propertiesmode.h"
#include "modes/propertyclasses.h"
#include "platform/look.h"
#include "platform/twips.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <limits>

using namespace PropertyClasses;

namespace {

// How many cells 1…109 each colour paints.
QMap<VbColor, int> colourCounts(const Zorvan &w)
{
    QMap<VbColor, int> counts;
    for (int z = 1; z <= 109; ++z)
        ++counts[w.board().Z[z]->background()];
    return counts;
}

using Counts = QMap<VbColor, int>;

QList<int> span(int from, int to)
{
    QList<int> r;
    for (int n = from; n <= to; ++n)
        r << n;
    return r;
}

// The classes as the legends name them, element by element; a view paints every element not
// listed in the colour of "pevné".
const VbColor Ground = 0x0080FFFF;
const QList<int> gaseous {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
const QList<int> liquid {35, 80};
const QList<int> artificial = QList<int> {43, 61} + span(93, 109);
const QList<int> radioactive = span(84, 92);
const QList<int> from1950 = span(97, 109);
const QList<int> from1900 {43, 61, 72, 75, 85, 86, 87, 91, 93, 94, 95, 96};
const QList<int> from1850 {
    2, 10, 18, 21, 31, 32, 36, 37, 49, 54, 55, 59, 62, 63, 64, 66, 67, 69, 70, 81, 84, 88, 89};
const QList<int> from1800 {
    3, 11, 14, 19, 23, 34, 35, 41, 44, 45, 46, 48, 53, 57, 58, 60, 65, 68, 73, 76, 77, 90};
const QList<int> before1800 {1, 4, 5, 6, 7, 8, 9, 12, 13, 15, 16, 17, 20, 22, 24, 25, 26, 27, 28,
    29, 30, 33, 38, 39, 40, 42, 47, 50, 51, 52, 56, 71, 74, 78, 79, 80, 82, 83, 92};

using Classes = QMap<VbColor, QList<int>>;

// Each cell's expected colour; every cell of the table is in one class or on the ground.
QList<VbColor> expectedColours(const Classes &classes)
{
    QList<VbColor> colours(110, Ground);
    for (auto it = classes.cbegin(); it != classes.cend(); ++it)
        for (int z : it.value())
            colours[z] = it.key();
    return colours;
}

// Names the first cell that differs, so a swapped element shows by its number.
void compareCells(const Zorvan &w, const QList<VbColor> &expected)
{
    for (int z = 1; z <= 109; ++z)
        QVERIFY2(w.board().Z[z]->background() == expected[z],
            qPrintable(QStringLiteral("cell %1: %2, expected %3")
                           .arg(z)
                           .arg(w.board().Z[z]->background(), 6, 16, QLatin1Char('0'))
                           .arg(expected[z], 6, 16, QLatin1Char('0'))));
}

} // namespace

class TestPropertiesMode : public QObject, public WindowFixture
{
    Q_OBJECT
    PropertiesMode *vl = nullptr;

private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        setUp();
        QVERIFY(showWindow());
        // The window may open under the mouse where the last test left it.
        QTest::mouseMove(w->board().surface(), QPoint(5, w->board().surface()->height() - 3));
        w->menu().mnuVl->trigger();
        vl = &w->panel<PropertiesMode>();
    }
    void cleanup() { tearDown(); }

    // Within a view no element stands in two classes, and the discovery periods cover all.
    void classesDoNotOverlap()
    {
        for (View v : {State, Radioactivity, Discovery}) {
            QSet<int> seen;
            for (int k : viewLegends(v)) {
                QCOMPARE(legendView(k), v);
                for (int z : members(k)) {
                    QVERIFY(z >= 1 && z <= 109);
                    QVERIFY2(!seen.contains(z), qPrintable(QString::number(z)));
                    seen.insert(z);
                }
            }
        }
        int discovered = 0;
        for (int k = 6; k <= 9; ++k)
            discovered += members(k).size();
        QCOMPARE(discovered, 109 - 39); // the rest were known before 1800
    }

    void panelOnEntry()
    {
        QVERIFY(!w->menu().mnuVl->isEnabled());
        QVERIFY(!w->menu().mnuBarvyBgr->isEnabled());
        const QStringList captions = {"Skupenství", "Radioaktivita", "Doba objevu"};
        for (int k = 0; k < 3; ++k) {
            QVERIFY(vl->btnVl()[k]->isVisible());
            QCOMPARE(vl->btnVl()[k]->text(), captions[k]);
            QCOMPARE(vl->btnVl()[k]->cursor().shape(), Qt::BitmapCursor);
        }
        QCOMPARE(vl->btnVl()[2]->geometry(), Twips::toRect(1700, 330, 1200, 300));
        QCOMPARE(vl->btnVl()[0]->geometry(), Twips::toRect(1700, 680, 1200, 300));
        for (QLabel *l : vl->lblVl())
            QVERIFY(!l->isVisible());
        QCOMPARE(vl->lblVl()[9]->geometry(), Twips::toRect(7000, 350, 900, 270));
        QCOMPARE(background(vl->lblVl()[1]), VbColor(0x0090EE90));
        QCOMPARE(vl->lblVl()[1]->cursor().shape(), Qt::WhatsThisCursor);
        QCOMPARE(vl->lblVl()[1]->toolTip(),
            QStringLiteral(" označené prvky jsou kapalné za normálních podmínek při 20°C, "
                           "blikající mají bod tání při 28-30°C "));
        QCOMPARE(vl->lblVl()[7]->cursor().shape(), Qt::BitmapCursor);
        // The cells keep their colours and take the system pointer.
        QCOMPARE(colourCounts(*w), (Counts {{w->board().BgrS, 109}}));
        QCOMPARE(w->board().Z[26]->cursor().shape(), Qt::ArrowCursor);
    }

    // Each caption keeps room to either side inside its frame: "neznámé", the longest of the
    // state view, no less than the classic state legends.
    void unknownStateLegendKeepsTheOthersMargin()
    {
        w->menu().mnuPrvky->trigger();
        QTest::mouseClick(vl->btnVl()[State], Qt::LeftButton);
        const auto room = [](const QLabel *l) {
            return l->contentsRect().width() - l->fontMetrics().horizontalAdvance(l->text());
        };
        const QLabel *unknown = vl->lblVl()[UnknownStateLegend];
        QVERIFY(unknown->isVisible());
        int least = std::numeric_limits<int>::max();
        for (int k : viewLegends(State))
            least = std::min(least, room(vl->lblVl()[k]));
        QVERIFY2(room(unknown) >= least,
            qPrintable(QStringLiteral("%1 < %2 pixels").arg(room(unknown)).arg(least)));
    }

    void viewsPaintTheirClasses_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QList<int>>("legends");
        QTest::addColumn<Counts>("counts");
        QTest::newRow("state") << 0 << QList<int> {0, 1, 2}
                               << Counts {{0x00FFA0A0, 11}, {0x0090EE90, 2}, {0x0080FFFF, 96}};
        QTest::newRow("radioactivity")
            << 1 << QList<int> {3, 4}
            << Counts {{0x00FFA0A0, 19}, {0x00FF80FF, 9}, {0x0080FFFF, 81}};
        QTest::newRow("discovery") << 2 << QList<int> {5, 6, 7, 8, 9}
                                   << Counts {{0x00FFA0A0, 13}, {0x00FF80FF, 12}, {0x00A0A0FF, 23},
                                          {0x0080C0FF, 22}, {0x0080FFFF, 39}};
    }
    void viewsPaintTheirClasses()
    {
        QFETCH(int, button);
        QFETCH(QList<int>, legends);
        QFETCH(Counts, counts);
        // Any view first: every view starts from the ground colour.
        QTest::mouseClick(vl->btnVl()[(button + 1) % 3], Qt::LeftButton);
        QTest::mouseClick(vl->btnVl()[button], Qt::LeftButton);
        QCOMPARE(colourCounts(*w), counts);
        for (int k = 0; k < LegendCount; ++k)
            QCOMPARE(vl->lblVl()[k]->isVisible(), legends.contains(k));
        QCOMPARE(w->board().CT_Timer->isEnabled(), button == State);
    }

    // Counts alone would let two elements swapped between classes pass.
    void viewsPaintEachElement_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<Classes>("classes");
        QTest::newRow("state: Ga, Cs, Fr start on the ground")
            << 0 << Classes {{0x00FFA0A0, gaseous}, {0x0090EE90, liquid}};
        QTest::newRow("radioactivity")
            << 1 << Classes {{0x00FFA0A0, artificial}, {0x00FF80FF, radioactive}};
        QTest::newRow("discovery")
            << 2
            << Classes {{0x00FFA0A0, from1950}, {0x00FF80FF, from1900}, {0x00A0A0FF, from1850},
                   {0x0080C0FF, from1800}, {Ground, before1800}};
    }
    void viewsPaintEachElement()
    {
        QFETCH(int, button);
        QFETCH(Classes, classes);
        vl->btnVl_Click((button + 2) % 3);
        vl->btnVl_Click(button);
        compareCells(*w, expectedColours(classes));
        if (button == State) {
            w->board().CT_Timer->tick(); // the three that melt in a warm hand, in the liquid colour
            QList<VbColor> lit = expectedColours(classes);
            for (int z : {31, 55, 87})
                lit[z] = 0x0090EE90;
            compareCells(*w, lit);
        }
    }

    // The discovery lists cover the table once; each period's legend keeps exactly its list.
    void discoveryLegendKeepsItsElements_data()
    {
        QTest::addColumn<int>("legend");
        QTest::addColumn<QList<int>>("kept");
        QTest::addColumn<VbColor>("colour");
        QTest::addColumn<VbColor>("pale");
        QTest::newRow("do 1800") << 5 << before1800 << Ground << VbColor(0x00D0FFFF);
        QTest::newRow("1800-1849") << 6 << from1800 << VbColor(0x0080C0FF) << VbColor(0x00B0FFFF);
        QTest::newRow("1850-1899") << 7 << from1850 << VbColor(0x00A0A0FF) << VbColor(0x00B0FFFF);
        QTest::newRow("1900-1949") << 8 << from1900 << VbColor(0x00FF80FF) << VbColor(0x00B0FFFF);
        QTest::newRow("od 1950") << 9 << from1950 << VbColor(0x00FFA0A0) << VbColor(0x00B0FFFF);
    }
    void discoveryLegendKeepsItsElements()
    {
        QFETCH(int, legend);
        QFETCH(QList<int>, kept);
        QFETCH(VbColor, colour);
        QFETCH(VbColor, pale);
        QList<int> all = before1800 + from1800 + from1850 + from1900 + from1950;
        std::sort(all.begin(), all.end());
        QCOMPARE(all, span(1, 109));

        vl->btnVl_Click(Discovery);
        QTest::mouseClick(vl->lblVl()[legend], Qt::LeftButton);
        QList<VbColor> expected(110, pale);
        for (int z : kept)
            expected[z] = colour;
        compareCells(*w, expected);
    }

    void viewsPaintWithTheLegendsCurrentColours()
    {
        Look::setBackground(vl->lblVl()[0], 0x00123456);
        vl->btnVl_Click(State);
        QCOMPARE(w->board().Z[2]->background(), VbColor(0x00123456));
    }

    void liquidBlink()
    {
        vl->btnVl_Click(State);
        QVERIFY(w->board().CT_Timer->isEnabled());
        QCOMPARE(w->board().CT_Timer->interval(), SharedTimer::BlinkInterval);
        QCOMPARE(w->board().Z[31]->background(), VbColor(0x0080FFFF)); // the first tick only starts
        for (VbColor expected : {VbColor(0x0090EE90), w->board().BgrS, VbColor(0x0090EE90)}) {
            w->board().CT_Timer->tick();
            for (int z : {31, 55, 87})
                QCOMPARE(w->board().Z[z]->background(), expected);
        }
        // The mouse over the window does not stop it; another view does.
        QTest::mouseMove(w->board().surface(), QPoint(5, w->board().surface()->height() - 3));
        QTest::mouseMove(w->board().Perioda[4]);
        QCoreApplication::processEvents();
        QVERIFY(w->board().CT_Timer->isEnabled());
        QCOMPARE(w->board().Z[31]->background(), VbColor(0x0090EE90));
        vl->btnVl_Click(Radioactivity);
        QVERIFY(!w->board().CT_Timer->isEnabled());
        QCOMPARE(w->board().Z[31]->background(), VbColor(0x0080FFFF));
    }

    // Lanthanum's blink from the names mode runs on into this mode (no teardown stops it);
    // it must not make Ga, Cs and Fr blink before the state view is chosen.
    void aBlinkCarriedInDoesNotStartTheLiquidBlink()
    {
        w->menu().mnuNazvy->trigger();
        QTest::mouseMove(w->board().Popis1);
        QTRY_VERIFY(w->board().CT_Timer->isEnabled());
        w->menu().mnuVl->trigger();
        w->board().CT_Timer->tick();
        w->board().CT_Timer->tick();
        for (int z : blinking())
            QCOMPARE(w->board().Z[z]->background(), w->board().BgrS);
        QVERIFY(!w->board().CT_Timer->isEnabled());
    }

    void discoveryLegendPicksOutItsPeriod_data()
    {
        QTest::addColumn<int>("legend");
        QTest::addColumn<Counts>("counts");
        QTest::newRow("1850-1899") << 7 << Counts {{0x00A0A0FF, 23}, {0x00B0FFFF, 86}};
        QTest::newRow("do 1800") << 5 << Counts {{0x0080FFFF, 39}, {0x00D0FFFF, 70}};
        QTest::newRow("od 1950") << 9 << Counts {{0x00FFA0A0, 13}, {0x00B0FFFF, 96}};
    }
    void discoveryLegendPicksOutItsPeriod()
    {
        QFETCH(int, legend);
        QFETCH(Counts, counts);
        vl->btnVl_Click(State); // the blink stops: the legend repaints the discovery view
        vl->btnVl_Click(Discovery);
        QTest::mouseClick(vl->lblVl()[legend], Qt::LeftButton);
        QCOMPARE(colourCounts(*w), counts);
        QVERIFY(!w->board().CT_Timer->isEnabled());
        // Another period straight after: the whole view is painted anew first.
        QTest::mouseClick(vl->lblVl()[8], Qt::LeftButton);
        QCOMPARE(colourCounts(*w), (Counts {{0x00FF80FF, 12}, {0x00B0FFFF, 97}}));
    }

    void stateAndRadioactivityLegendsDoNothing()
    {
        for (View v : {State, Radioactivity}) {
            vl->btnVl_Click(v);
            const Counts before = colourCounts(*w);
            for (int k : viewLegends(v))
                QTest::mouseClick(vl->lblVl()[k], Qt::LeftButton);
            QCOMPARE(colourCounts(*w), before);
        }
    }

    void aCellClickOnlyLooksUp()
    {
        vl->btnVl_Click(Discovery);
        const Counts before = colourCounts(*w);
        QTest::mouseClick(w->board().Z[26], Qt::LeftButton);
        QCOMPARE(w->board().element.ProtonC, qint16(26));
        QCOMPARE(colourCounts(*w), before);
        w->menu().mnuNazvy->trigger(); // the names mode shows the element looked up
        QCOMPARE(w->board().Z[26]->background(), w->board().BgrA);
    }

    void leavingFromTheStateView()
    {
        vl->btnVl_Click(State);
        w->board().CT_Timer->tick(); // Ga, Cs, Fr in the liquid colour
        w->menu().mnuOx->trigger();
        QVERIFY(!w->board().CT_Timer->isEnabled());
        QCOMPARE(colourCounts(*w), (Counts {{w->board().BgrS, 109}}));
        for (int z = 1; z <= 109; ++z)
            QCOMPARE(w->board().Z[z]->cursor().shape(), Qt::BitmapCursor);
        for (QPushButton *b : vl->btnVl())
            QVERIFY(!b->isVisible());
        for (QLabel *l : vl->lblVl())
            QVERIFY(!l->isVisible());
        QVERIFY(w->menu().mnuVl->isEnabled());
        QVERIFY(w->menu().mnuBarvyBgr->isEnabled());
    }
};

QTEST_MAIN(TestPropertiesMode)
#include "tst_propertiesmode.moc"
