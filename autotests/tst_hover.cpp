#include "board/board.h"
#include "board/elementcell.h"
#include "board/hover.h"
#include "board/hovercells.h"
#include "board/sharedtimer.h"
#include "modes/formulamode.h"
#include "modes/oxmode.h"
#include "platform/twips.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPointingDevice>
#include <QPushButton>

namespace {

// The cells 1…109 in the given colour.
QList<int> cellsIn(const Zorvan &w, VbColor c)
{
    QList<int> cells;
    for (int z = 1; z <= 109; ++z)
        if (w.board().Z[z]->background() == c)
            cells << z;
    return cells;
}

QList<int> range(int from, int to)
{
    QList<int> r;
    for (int n = from; n <= to; ++n)
        r << n;
    return r;
}

// The mouse onto the window's bare background, below the table.
void toBackground(Zorvan &w)
{
    QTest::mouseMove(w.board().surface(), QPoint(5, w.board().surface()->height() - 3));
}

} // namespace

class TestHover : public QObject, public WindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        setUp();
        QVERIFY(showWindow());
        // The window may open under the mouse where the last test left it.
        QTest::mouseMove(w->board().surface(), QPoint(5, w->board().surface()->height() - 3));
    }
    void cleanup() { tearDown(); }

    // Every group's cells are its column of the table; the triad is the three columns.
    void groupsAreColumnsOfTheTable()
    {
        for (int g = 1; g <= 18; ++g) {
            QList<int> column;
            for (int row = 1; row <= 7; ++row)
                if (const int z = TableLayout::cellAt(row, g); z > 0)
                    column << z;
            std::sort(column.begin(), column.end());
            QCOMPARE(HoverCells::group(g, true), column);
        }
        QList<int> triad = HoverCells::group(8, false);
        QCOMPARE(HoverCells::group(9, false), triad);
        QCOMPARE(HoverCells::group(10, false), triad);
        QCOMPARE(triad.size(), 11);
    }

    void labelsLightTheirCells_data()
    {
        QTest::addColumn<QString>("label"); // "P6", "G9"
        QTest::addColumn<bool>("iupac");
        QTest::addColumn<int>("selected"); // clicked first in the names mode
        QTest::addColumn<QList<int>>("lit");

        QList<int> period6 = range(55, 86);
        period6.removeOne(79);
        QTest::newRow("period 6 with the lanthanoids, gold selected")
            << "P6" << false << 79 << period6;
        QTest::newRow("period 1") << "P1" << false << 0 << QList<int> {1, 2};
        QTest::newRow("period 7 with the actinoids") << "P7" << false << 0 << range(87, 109);
        QTest::newRow("group 9 under CAS: the triad")
            << "G9" << false << 0 << QList<int> {26, 27, 28, 44, 45, 46, 76, 77, 78, 108, 109};
        QTest::newRow("group 9 under IUPAC") << "G9" << true << 0 << QList<int> {27, 45, 77, 109};
        QTest::newRow("group 8 under IUPAC, no caption")
            << "G8" << true << 0 << QList<int> {26, 44, 76, 108};
        QTest::newRow("group 10 under CAS, no caption")
            << "G10" << false << 0 << QList<int> {26, 27, 28, 44, 45, 46, 76, 77, 78, 108, 109};
        QTest::newRow("group 11") << "G11" << false << 0 << QList<int> {29, 47, 79};
        QTest::newRow("group 3 holds La and Ac")
            << "G3" << false << 0 << QList<int> {21, 39, 57, 89};
    }
    void labelsLightTheirCells()
    {
        QFETCH(QString, label);
        QFETCH(bool, iupac);
        QFETCH(int, selected);
        QFETCH(QList<int>, lit);
        (iupac ? w->menu().mnuIUPAC : w->menu().mnuCAS)->trigger();
        if (selected)
            QTest::mouseClick(w->board().Z[selected], Qt::LeftButton);

        const int n = label.mid(1).toInt();
        QLabel *l = label.startsWith('P') ? w->board().Perioda[n] : w->board().Skupina[n];
        QTest::mouseMove(l);
        QTRY_COMPARE(cellsIn(*w, w->board().BgrT), lit);
        if (selected)
            QCOMPARE(w->board().Z[selected]->background(), w->board().BgrA);
        QCOMPARE(w->board().nPrubeh, n);
        QCOMPARE(w->hover().index(),
            QString(label.startsWith('P') ? "Perioda %1" : "Skupina %1").arg(n));
        QVERIFY(!w->board().CT_Timer->isEnabled());

        toBackground(*w);
        QTRY_VERIFY(cellsIn(*w, w->board().BgrT).isEmpty());
        QCOMPARE(w->hover().index(), QStringLiteral(" "));
        QCOMPARE(w->board().nPrubeh, 0);
        if (selected)
            QCOMPARE(w->board().Z[selected]->background(),
                w->board().BgrA); // the background clears only BgrT
    }

    // In the 118-element table period 7 and the columns 10…18 run on to Ds…Og; the captions
    // of the rows below stay as they are.
    void the118TableLightsItsNewCells_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("iupac");
        QTest::addColumn<QList<int>>("lit");
        QTest::newRow("period 7 to Og") << "P7" << false << range(87, 118);
        QTest::newRow("group 18") << "G18" << false << QList<int> {2, 10, 18, 36, 54, 86, 118};
        QTest::newRow("group 10 under IUPAC") << "G10" << true << QList<int> {28, 46, 78, 110};
        QTest::newRow("group 9 under CAS: the triad with Ds")
            << "G9" << false << QList<int> {26, 27, 28, 44, 45, 46, 76, 77, 78, 108, 109, 110};
        QTest::newRow("group 13") << "G13" << true << QList<int> {5, 13, 31, 49, 81, 113};
        QTest::newRow("group 4 unchanged") << "G4" << true << QList<int> {22, 40, 72, 104};
    }
    void the118TableLightsItsNewCells()
    {
        QFETCH(QString, label);
        QFETCH(bool, iupac);
        QFETCH(QList<int>, lit);
        (iupac ? w->menu().mnuIUPAC : w->menu().mnuCAS)->trigger();
        w->menu().mnuPrvky->trigger();
        const int n = label.mid(1).toInt();
        QLabel *l = label.startsWith('P') ? w->board().Perioda[n] : w->board().Skupina[n];
        QTest::mouseMove(l);
        const auto litCells = [this] {
            QList<int> cells;
            for (int z = 1; z <= 118; ++z)
                if (w->board().Z[z]->background() == w->board().BgrT)
                    cells << z;
            return cells;
        };
        QTRY_COMPARE(litCells(), lit);
        toBackground(*w);
        QTRY_VERIFY(litCells().isEmpty());
    }

    void nothingLightsOutsideTheModesOrDuringAQuestion_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("T");
        QTest::newRow("properties") << "mnuVl" << 0;
        QTest::newRow("formula") << "mnuMr" << 0;
        QTest::newRow("placement test") << "mnuPoz" << 0;
        QTest::newRow("names with a question pending") << "mnuNazvy" << 26;
    }
    void nothingLightsOutsideTheModesOrDuringAQuestion()
    {
        QFETCH(QString, mode);
        QFETCH(int, T);
        if (auto *a = w->findChild<QAction *>(mode); a && a->isEnabled())
            a->trigger();
        w->board().T = T;
        for (QWidget *l : {static_cast<QWidget *>(w->board().Perioda[2]),
                 static_cast<QWidget *>(w->board().Skupina[1]),
                 static_cast<QWidget *>(w->board().Popis1)}) {
            QTest::mouseMove(l);
            QCoreApplication::processEvents();
        }
        QVERIFY(cellsIn(*w, w->board().BgrT).isEmpty());
        QVERIFY(w->hover().index().trimmed().isEmpty()); // nothing lit
        QVERIFY(!w->board().CT_Timer->isEnabled());
    }

    void oxidationResultsKeepTheirColours()
    {
        w->menu().mnuOx->trigger();
        w->panel<OxMode>().Ox_Click(0); // "– 4": C, Si, …
        const QList<int> results = cellsIn(*w, 0x008080FF);
        QVERIFY(results.contains(6));
        QTest::mouseMove(w->board().Skupina[14]);
        QTRY_VERIFY(!cellsIn(*w, w->board().BgrT).isEmpty());
        QCOMPARE(cellsIn(*w, 0x008080FF), results);
        for (int z : HoverCells::group(14, false))
            QCOMPARE(w->board().Z[z]->background(),
                results.contains(z) ? VbColor(0x008080FF) : w->board().BgrT);
    }

    void lanthanumBlinksWhileItsRowIsLit()
    {
        QTest::mouseMove(w->board().Popis1);
        QTRY_COMPARE(cellsIn(*w, w->board().BgrT), range(58, 71));
        QCOMPARE(w->board().nPrubeh, 57);
        QVERIFY(w->board().CT_Timer->isEnabled());
        QCOMPARE(w->board().CT_Timer->interval(), SharedTimer::BlinkInterval);
        QCOMPARE(w->board().Z[57]->background(), w->board().BgrS); // the start changes no colour
        for (VbColor expected : {w->board().BgrT, w->board().BgrS, w->board().BgrT}) {
            w->board().CT_Timer->tick();
            QCOMPARE(w->board().Z[57]->background(), expected);
        }
        // Moving over the caption neither restarts the blink nor lights anew.
        const int phase = w->board().nFaze;
        QTest::mouseMove(w->board().Popis1, QPoint(3, 3));
        QCOMPARE(w->board().nFaze, phase);
        QCOMPARE(w->board().Z[57]->background(), w->board().BgrT);

        // Straight on to "Aktinoidy": the first row stays lit, actinium blinks, La is normal.
        QTest::mouseMove(w->board().Popis2);
        QTRY_COMPARE(w->board().nPrubeh, 89);
        QCOMPARE(cellsIn(*w, w->board().BgrT), range(58, 71) + range(90, 103));
        QCOMPARE(w->board().Z[57]->background(), w->board().BgrS);

        toBackground(*w);
        QTRY_VERIFY(!w->board().CT_Timer->isEnabled());
        QVERIFY(cellsIn(*w, w->board().BgrT).isEmpty());
        QCOMPARE(w->board().Z[89]->background(), w->board().BgrS);
    }

    // On a touch screen, with a pen or with a pointer that jumps (an interactive whiteboard), no
    // movement crosses the background between two taps: the press does what that movement
    // would have done first. A tap on "Lanthanoidy" lights the row and lanthanum blinks; a tap
    // on Fe then selects iron with the row out and the blink stopped. A mouse that moved
    // onto Fe is left as it was (the real one crossed the background on its way).
    void aTapClearsWhatNoMovementCrossed_data()
    {
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<bool>("clears");
        QTest::newRow("touch screen") << "touch" << true;
        QTest::newRow("pen") << "pen" << true;
        QTest::newRow("mouse that jumped") << "jump" << true;
        QTest::newRow("mouse that moved there") << "mouse" << false;
    }
    void aTapClearsWhatNoMovementCrossed()
    {
        QFETCH(QString, pointer);
        QFETCH(bool, clears);
        Board &b = w->board();
        static QPointingDevice *touch
            = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
        static QPointingDevice pen(QStringLiteral("pen"), 4711, QInputDevice::DeviceType::Stylus,
            QPointingDevice::PointerType::Pen,
            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
        const auto tap = [&](QWidget *target) {
            const QPoint at = target->rect().center();
            if (pointer == QLatin1String("touch")) {
                const QPoint inWindow = target->mapTo(w.get(), at);
                QTest::touchEvent(w.get(), touch).press(0, inWindow, w.get());
                QTest::touchEvent(w.get(), touch).release(0, inWindow, w.get());
            } else if (pointer == QLatin1String("pen")) {
                const QPointF global = target->mapToGlobal(QPointF(at));
                QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier, &pen);
                QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier, &pen);
                QApplication::sendEvent(target, &press);
                QApplication::sendEvent(target, &release);
            } else {
                if (pointer == QLatin1String("mouse"))
                    QTest::mouseMove(target, at);
                QTest::mouseClick(target, Qt::LeftButton, {}, at);
            }
        };
        QVERIFY(b.isActive(ModeId::Nazvy));
        tap(b.Popis1);
        QTRY_COMPARE(cellsIn(*w, b.BgrT), range(58, 71));
        QCOMPARE(b.nPrubeh, 57);
        QVERIFY(b.CT_Timer->isEnabled());

        tap(b.Z[26]);
        QCOMPARE(b.Z[26]->background(), b.BgrA);
        QCOMPARE(b.element.ProtonC, 26);
        if (!clears) {
            QCOMPARE(cellsIn(*w, b.BgrT), range(58, 71));
            return;
        }
        QVERIFY(cellsIn(*w, b.BgrT).isEmpty());
        QVERIFY(!b.CT_Timer->isEnabled());
        QCOMPARE(b.nPrubeh, 0);
        QCOMPARE(b.Z[57]->background(), b.BgrS);
    }

    void theSelectedCellDoesNotBlinkInTheOxidationMode()
    {
        w->menu().mnuOx->trigger();
        QTest::mouseClick(w->board().Z[57], Qt::LeftButton);
        QCOMPARE(w->board().Z[57]->background(), w->board().BgrA);
        QTest::mouseMove(w->board().Popis1);
        QTRY_COMPARE(cellsIn(*w, w->board().BgrT), range(58, 71));
        for (int i = 0; i < 3; ++i) {
            w->board().CT_Timer->tick();
            QCOMPARE(w->board().Z[57]->background(), w->board().BgrA);
        }
        QVERIFY(!w->board().CT_Timer->isEnabled()); // nothing blinks, so nothing wakes the window
    }

    // A blink held back waits without waking the window, and goes on as soon as lanthanum may
    // blink again: another element selected in the oxidation mode (by the symbol typed), or the
    // names mode entered again from the keyboard with nothing selected.
    void aHeldBackBlinkGoesOnWhenItCanShow_data()
    {
        QTest::addColumn<bool>("oxidation");
        QTest::newRow("oxidation mode, another element selected") << true;
        QTest::newRow("names mode, back from the Mr mode") << false;
    }
    void aHeldBackBlinkGoesOnWhenItCanShow()
    {
        QFETCH(bool, oxidation);
        if (oxidation) {
            w->menu().mnuOx->trigger();
            QTest::mouseMove(w->board().Popis1);
            QTRY_VERIFY(w->board().CT_Timer->isEnabled());
            w->ZClick(57); // lanthanum selected: BgrA does not blink
        } else {
            QTest::mouseMove(w->board().Popis1);
            QTRY_VERIFY(w->board().CT_Timer->isEnabled());
            w->menu().mnuMr->trigger();
        }
        w->board().CT_Timer->tick();
        QVERIFY(!w->board().CT_Timer->isEnabled()); // nothing shows, nothing wakes the window
        QCoreApplication::processEvents();
        QVERIFY(!w->board().CT_Timer->isEnabled());

        if (oxidation)
            w->ZClick(26); // iron selected, lanthanum back in BgrS
        else
            w->menu().mnuNazvy->trigger();
        QTRY_VERIFY(w->board().CT_Timer->isEnabled());
        QCOMPARE(w->board().nPrubeh, 57);
        w->board().CT_Timer->tick(); // (the names mode's entry set the phase to a start)
        QList<VbColor> phases;
        for (int i = 0; i < 3; ++i) {
            w->board().CT_Timer->tick();
            phases << w->board().Z[57]->background();
        }
        QVERIFY(phases == (QList<VbColor> {w->board().BgrT, w->board().BgrS, w->board().BgrT})
            || phases == (QList<VbColor> {w->board().BgrS, w->board().BgrT, w->board().BgrS}));

        // The background ends the blink: nothing brings it back.
        toBackground(*w);
        QTRY_VERIFY(!w->board().CT_Timer->isEnabled());
        w->ZClick(57);
        w->ZClick(26);
        QCoreApplication::processEvents();
        QVERIFY(!w->board().CT_Timer->isEnabled());
    }

    // Entering a test from the keyboard stops a blink carried in: in the hour-of-truth test
    // the atom would turn over "START!".
    void enteringATestStopsACarriedBlink_data()
    {
        QTest::addColumn<QString>("test");
        QTest::newRow("placement") << "mnuPoz";
        QTest::newRow("hour of truth") << "mnuCT";
    }
    void enteringATestStopsACarriedBlink()
    {
        QFETCH(QString, test);
        QTest::mouseMove(w->board().Popis1);
        QTRY_VERIFY(w->board().CT_Timer->isEnabled());
        w->findChild<QAction *>(test)->trigger();
        QVERIFY(!w->board().CT_Timer->isEnabled());
        QVERIFY(!w->board().CT_Timer->isWaiting());
        QTest::qWait(2 * SharedTimer::BlinkInterval);
        QCOMPARE(w->board().CT_Timer->paintedFrame(), -1);
        QVERIFY(!w->board().CT_Timer->isEnabled());
    }

    // A blink that can no longer show stops at its next tick instead of waking the window.
    void aBlinkThatShowsNothingStopsTheTimer_data()
    {
        QTest::addColumn<bool>("leaveMode");
        QTest::newRow("its mode left from the keyboard") << true;
        QTest::newRow("a cell selected, nPrubeh back to 0") << false;
    }
    void aBlinkThatShowsNothingStopsTheTimer()
    {
        QFETCH(bool, leaveMode);
        QTest::mouseMove(w->board().Popis1);
        QTRY_VERIFY(w->board().CT_Timer->isEnabled());
        if (leaveMode)
            w->menu().mnuMr->trigger(); // the mouse never crossed the background
        else
            w->ZClick(8); // as the arrow keys or the symbol search do
        w->board().CT_Timer->tick();
        QVERIFY(!w->board().CT_Timer->isEnabled());
    }

    void keypadKeyLightsAndTheBackgroundClearsIt()
    {
        w->menu().mnuMr->trigger();
        QTest::mouseMove(w->panel<FormulaMode>().Zn()[3]);
        QTRY_COMPARE(w->panel<FormulaMode>().keyBackground(3), w->board().BgrT);
        QTest::mouseMove(w->panel<FormulaMode>().Zn()[4]);
        QTRY_COMPARE(w->panel<FormulaMode>().keyBackground(4), w->board().BgrT);
        QCOMPARE(w->panel<FormulaMode>().keyBackground(3), w->board().BgrS);
        toBackground(*w);
        QTRY_COMPARE(w->panel<FormulaMode>().keyBackground(4), w->board().BgrS);
    }

    void theAnimationGoesOnOverTheBackgroundAndPaintsItsFrames()
    {
        w->menu().mnuCT->trigger();
        QPixmap frame(32, 28);
        frame.fill(Qt::red);
        // Every frame red: a real tick of the 70 ms timer may come between the steps below.
        w->board().CT_Timer->obrAtom.fill(frame);
        w->board().CT_Timer->setEnabled(true);
        w->board().CT_Timer->setInterval(SharedTimer::AnimationInterval);
        w->board().CT_Timer->tick();
        QCOMPARE(w->board().nFaze, 6);
        QCOMPARE(w->board().CT_Timer->paintedFrame(), 6);
        QCOMPARE(w->board().CT_Timer->interval(), SharedTimer::AnimationInterval);
        // From here the ticks are the test's own (a slow build would see real ones between).
        w->board().CT_Timer->setInterval(3600 * 1000);
        toBackground(*w);
        QCoreApplication::processEvents();
        QVERIFY(w->board().CT_Timer->isEnabled());

        const QPoint at = SharedTimer::animationPlace(frame).center();
        QCOMPARE(w->board().surface()->grab().toImage().pixelColor(at), QColor(Qt::red));
        // Frames run 6, 5, … 0 and round again.
        QList<int> frames;
        for (int i = 0; i < 8; ++i) {
            w->board().CT_Timer->tick();
            frames << w->board().nFaze;
        }
        QCOMPARE(frames, (QList<int> {5, 4, 3, 2, 1, 0, 6, 5}));
        w->board().CT_Timer->clearAnimationFrame();
        QVERIFY(w->board().surface()->grab().toImage().pixelColor(at) != QColor(Qt::red));
    }

    void anIdleWindowRunsNoTimer()
    {
        for (QAction *a : {w->menu().mnuNazvy, w->menu().mnuEln, w->menu().mnuOx, w->menu().mnuMr,
                 w->menu().mnuVl, w->menu().mnuPoz, w->menu().mnuCT}) {
            if (a->isEnabled())
                a->trigger();
            QVERIFY2(!w->board().CT_Timer->isEnabled(), qPrintable(a->objectName()));
        }
    }
};

QTEST_MAIN(TestHover)
#include "tst_hover.moc"
