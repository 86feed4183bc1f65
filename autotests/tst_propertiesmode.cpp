#include "board/board.h"
#include "board/elementcell.h"
#include "board/sharedtimer.h"
#include "modes/propertiesmode.h"
#include "modes/propertyclasses.h"
#include "modes/trendlegend.h"
#include "modes/trendpanel.h"
#include "modes/trends.h"
#include "platform/look.h"
#include "platform/twips.h"
#include "testsupport.h"
#include "window/surfacepicture.h"
#include "window/zorvan.h"

#include <QAction>
#include <QComboBox>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolTip>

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
using LegendOf = QMap<int, int>; // element → the legend label whose colour it takes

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

    // --- beyond the three views ----------------------------------------------------------------

    // Chosen with the keyboard: the gradient's ends and grey in the cells, the symbols in
    // contrast, the gradient legend in place of the classic ones and no blink; a fixed view
    // afterwards takes all of it back.
    void numericViewAndBack()
    {
        const TrendPanel &t = *vl->trends();
        vl->btnVl_Click(State);
        QVERIFY(t.chooser->isVisible());
        QCOMPARE(t.chooser->currentIndex(), -1);
        t.chooser->setFocus();
        QTest::keyClick(t.chooser, Qt::Key_Down);
        QCOMPARE(vl->quantityShown(), Trends::Quantity::Electronegativity);
        QVERIFY(!w->board().CT_Timer->isEnabled());
        QVERIFY(!vl->liquidBlink());
        for (QLabel *l : vl->lblVl())
            QVERIFY(!l->isVisible());
        QVERIFY(t.legend->isVisible());
        QVERIFY(!t.temperature->isVisible());
        QCOMPARE(t.legend->lowText(), QStringLiteral("0.7"));
        QCOMPARE(t.legend->highText(), QStringLiteral("3.98"));
        const auto cell = [this](int z) {
            return QPair<VbColor, VbColor>(
                w->board().Z[z]->background(), w->board().Z[z]->textColor());
        };
        QCOMPARE(cell(9), qMakePair(VbColor(0x0025E7FD), VbColor(Trends::Black))); // F
        QCOMPARE(cell(87), qMakePair(VbColor(0x00540144), VbColor(Trends::White))); // Fr
        QCOMPARE(cell(2), qMakePair(VbColor(Trends::UnknownColour), VbColor(Trends::Black)));

        vl->btnVl_Click(Radioactivity);
        QVERIFY(!vl->quantityShown());
        QCOMPARE(t.chooser->currentIndex(), -1);
        QVERIFY(!t.legend->isVisible());
        QCOMPARE(colourCounts(*w), (Counts {{0x00FFA0A0, 19}, {0x00FF80FF, 9}, {0x0080FFFF, 81}}));
        for (int z = 1; z <= 109; ++z)
            QCOMPARE(w->board().Z[z]->textColor(), w->board().FontColorZn);
    }

    void leavingFromANumericView()
    {
        vl->showQuantity(Trends::Quantity::Density);
        w->menu().mnuOx->trigger();
        QCOMPARE(colourCounts(*w), (Counts {{w->board().BgrS, 109}}));
        for (int z = 1; z <= 109; ++z)
            QCOMPARE(w->board().Z[z]->textColor(), w->board().FontColorZn);
        for (QWidget *c : vl->trends()->controls())
            QVERIFY(!c->isVisible());
        // A choice from the chooser's list that outlived the mode paints nothing.
        Q_EMIT vl->trends()->chooser->activated(2);
        QCOMPARE(colourCounts(*w), (Counts {{w->board().BgrS, 109}}));
    }

    // The value with its unit on hovering a cell in a numeric view; elsewhere the cell's name.
    void tooltips()
    {
        ElementCell *iron = w->board().Z[26];
        const auto hover = [](ElementCell *cell) {
            QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), cell->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(cell, &help);
            return QToolTip::text();
        };
        vl->showQuantity(Trends::Quantity::Density);
        QCOMPARE(hover(iron), QStringLiteral("  Železo: 7.874 g/cm³  "));
        QCOMPARE(vl->cellToolTip(1), QStringLiteral("  Vodík: 0.08988 g/l (plyn)  "));
        vl->showQuantity(Trends::Quantity::Melting);
        QCOMPARE(hover(w->board().Z[2]), QStringLiteral("  Helium: neznámá  "));
        QToolTip::hideText();
        vl->btnVl_Click(State);
        QCOMPARE(hover(iron), QStringLiteral("  Železo  ")); // the cell's own, left as it was
    }

    // Each cell in the legend colour of its state at the temperature; the grey "neznámé" where
    // the data knows no boiling or melting point.
    void temperatureSlider_data()
    {
        QTest::addColumn<int>("centikelvin");
        QTest::addColumn<LegendOf>("legendOf");
        QTest::addColumn<QString>("caption");
        QTest::newRow("-40 °C: Hg and Br solid")
            << 23315 << LegendOf {{80, 2}, {35, 2}, {1, 0}} << "-40 °C (233.15 K)";
        QTest::newRow("100 °C: Br gas, Ga liquid")
            << 37315 << LegendOf {{35, 0}, {31, 1}, {80, 1}, {26, 2}} << "100 °C (373.15 K)";
        QTest::newRow("0 K: all solid but He; Fm unknown")
            << 0 << LegendOf {{1, 2}, {2, 1}, {86, 2}, {100, 10}} << "-273.15 °C (0 K)";
        QTest::newRow("6000 K: W gas; Bk unknown")
            << 600000 << LegendOf {{74, 0}, {6, 0}, {97, 10}} << "5726.85 °C (6000 K)";
    }
    void temperatureSlider()
    {
        QFETCH(int, centikelvin);
        QFETCH(LegendOf, legendOf);
        QFETCH(QString, caption);
        const TrendPanel &t = *vl->trends();
        vl->btnVl_Click(State);
        vl->setTemperature(centikelvin);
        for (auto it = legendOf.cbegin(); it != legendOf.cend(); ++it)
            QVERIFY2(w->board().Z[it.key()]->background() == vl->legendColor(it.value()),
                qPrintable(QString::number(it.key())));
        QCOMPARE(t.temperatureCaption->text(), caption);
        QVERIFY(vl->lblVl()[UnknownStateLegend]->isVisible());
        QVERIFY(t.roomTemperature->isEnabled());
        // Nothing blinks away from 20 °C.
        QVERIFY(!w->board().CT_Timer->isEnabled());
        QVERIFY(!vl->liquidBlink());
    }

    // The keys move the temperature; the button brings back the fixed state view exactly.
    void temperatureKeysAndBackTo20()
    {
        const TrendPanel &t = *vl->trends();
        vl->btnVl_Click(State);
        const QList<VbColor> fixed = [this] {
            QList<VbColor> c(110);
            for (int z = 1; z <= 109; ++z)
                c[z] = w->board().Z[z]->background();
            return c;
        }();
        QVERIFY(t.temperature->isVisible());
        QVERIFY(!t.roomTemperature->isEnabled());
        t.temperature->setFocus();
        QTest::keyClick(t.temperature, Qt::Key_Right);
        QCOMPARE(t.temperatureCaption->text(), QStringLiteral("21 °C (294.15 K)"));
        QTest::keyClick(t.temperature, Qt::Key_End);
        QCOMPARE(t.temperatureCaption->text(), QStringLiteral("5726.85 °C (6000 K)"));
        QTest::keyClick(t.temperature, Qt::Key_Home);
        QCOMPARE(w->board().Z[80]->background(), vl->legendColor(2)); // frozen mercury

        QTest::mouseClick(t.roomTemperature, Qt::LeftButton);
        QCOMPARE(t.temperature->value(), Trends::RoomCentikelvin);
        QCOMPARE(t.temperatureCaption->text(), QStringLiteral("20 °C (293.15 K)"));
        compareCells(*w, fixed);
        QVERIFY(!vl->lblVl()[UnknownStateLegend]->isVisible());
        QVERIFY(w->board().CT_Timer->isEnabled());
        w->board().CT_Timer->tick();
        for (int z : blinking())
            QCOMPARE(w->board().Z[z]->background(), VbColor(0x0090EE90));
    }

    // The elements known by a year in their period's colour, the rest empty places; the right
    // end is the fixed discovery view.
    void discoveryTimeline()
    {
        const TrendPanel &t = *vl->trends();
        vl->btnVl_Click(Discovery);
        QVERIFY(t.timeline->isVisible());
        QCOMPARE(t.timeline->value(), t.timeline->maximum());
        QCOMPARE(t.timelineCaption->text(), QStringLiteral("2026: 109 prvků"));
        const QList<VbColor> fixed
            = expectedColours(Classes {{0x00FFA0A0, from1950}, {0x00FF80FF, from1900},
                {0x00A0A0FF, from1850}, {0x0080C0FF, from1800}, {Ground, before1800}});
        compareCells(*w, fixed);

        vl->setTimelinePosition(1869 - 1668);
        QCOMPARE(t.timelineCaption->text(), QStringLiteral("1869: 62 prvků"));
        const VbColor empty = w->board().Bgr;
        QCOMPARE(colourCounts(*w)[empty], 109 - 62);
        QCOMPARE(w->board().Z[31]->background(), empty); // gallium, 1875
        QCOMPARE(w->board().Z[31]->textColor(), empty);
        QCOMPARE(w->board().Z[3]->background(), VbColor(0x0080C0FF)); // lithium, 1817
        QCOMPARE(w->board().Z[26]->background(), Ground); // iron, antiquity

        t.timeline->setFocus();
        QTest::keyClick(t.timeline, Qt::Key_End);
        compareCells(*w, fixed);
        for (int z = 1; z <= 109; ++z)
            QCOMPARE(w->board().Z[z]->textColor(), w->board().FontColorZn);

        // A period's legend picks out its elements from the whole view.
        vl->setTimelinePosition(0);
        QTest::mouseClick(vl->lblVl()[7], Qt::LeftButton);
        QCOMPARE(t.timeline->value(), t.timeline->maximum());
        QCOMPARE(colourCounts(*w), (Counts {{0x00A0A0FF, 23}, {0x00B0FFFF, 86}}));
    }

    // The new controls stand in the panel's free room: over no cell, caption, button or legend
    // of the view they show with, and over no other new control, in both tables.
    void newControlsFitThePanel_data()
    {
        QTest::addColumn<bool>("table118");
        QTest::addColumn<int>("view"); // a button, or -1 for a numeric view
        for (bool t118 : {false, true}) {
            const char *table = t118 ? "118" : "109";
            QTest::addRow("%s state", table) << t118 << int(State);
            QTest::addRow("%s discovery", table) << t118 << int(Discovery);
            QTest::addRow("%s radioactivity", table) << t118 << int(Radioactivity);
            QTest::addRow("%s numeric", table) << t118 << -1;
        }
    }
    void newControlsFitThePanel()
    {
        QFETCH(bool, table118);
        QFETCH(int, view);
        if (table118) {
            w->menu().mnuPrvky->trigger();
            vl = &w->panel<PropertiesMode>();
        }
        if (view >= 0)
            vl->btnVl_Click(view);
        else
            vl->showQuantity(Trends::Quantity::Boiling);
        if (view == State)
            vl->setTemperature(Trends::MaxCentikelvin); // with "neznámé" in either table
        QWidget *surface = w->board().surface();
        const QList<QWidget *> ours = vl->trends()->controls();
        QList<QWidget *> shown;
        for (QWidget *c : ours)
            if (c->isVisible())
                shown << c;
        QVERIFY(shown.contains(vl->trends()->chooser));
        for (QWidget *c : shown) {
            QVERIFY(surface->rect().contains(c->geometry()));
            for (QWidget *other : surface->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (other == c || !other->isVisible())
                    continue;
                QVERIFY2(!c->geometry().intersects(other->geometry()),
                    qPrintable(c->objectName() + QStringLiteral(" over ") + other->objectName()
                        + QLatin1Char(' ') + other->metaObject()->className()));
            }
        }
    }

    // A picture (and so a printout) of a numeric view carries the legend bar as the screen
    // shows it.
    void aNumericViewsPictureCarriesTheLegend()
    {
        vl->showQuantity(Trends::Quantity::Melting);
        TrendLegend *legend = vl->trends()->legend;
        const QImage picture = SurfacePicture(w->board()).picture();
        const QImage screen = legend->grab().toImage();
        const QRect bar = legend->barRect();
        for (int x : {bar.left() + 2, bar.center().x(), bar.right() - 2}) {
            const QPoint at(x, bar.center().y());
            const QPoint onSurface = legend->mapTo(w->board().surface(), at);
            QCOMPARE(QColor(picture.pixel(onSurface * 2)), QColor(screen.pixel(at)));
        }
        // The bar's first column inside its frame is the gradient's dark end.
        QCOMPARE(
            QColor(screen.pixel(bar.left() + 1, bar.center().y())), toQColor(Trends::gradient(0)));
    }

    // A symbol colour chosen in a numeric view or on the timeline leaves the contrast and the
    // empty places as they were; the fixed views take the new colour.
    void symbolColourChosenInATrend()
    {
        vl->showQuantity(Trends::Quantity::Electronegativity);
        desktop->colorAnswers << 0x000000FF;
        w->menu().mnuBarvaZn->trigger();
        QCOMPARE(w->board().Z[87]->textColor(), VbColor(Trends::White)); // Fr, the dark end
        vl->btnVl_Click(Discovery);
        vl->setTimelinePosition(0);
        desktop->colorAnswers << 0x00FF0000;
        w->menu().mnuBarvaZn->trigger();
        QCOMPARE(w->board().Z[31]->textColor(), w->board().Bgr); // gallium, not yet known
        QCOMPARE(w->board().Z[26]->textColor(), VbColor(0x00FF0000)); // iron
    }
};

QTEST_MAIN(TestPropertiesMode)
#include "tst_propertiesmode.moc"
