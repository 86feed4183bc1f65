// A storm of random use on the real window: clicks and double-clicks on cells, panels, keypad
// and legends, menu items (the About dialog among them), typed keys, mouse moves over the labels
// and the background, and timer ticks, across all the modes, with every message scripted.
// After each event the window must still hold together:
//
//   - exactly the active mode's menu item is disabled, and of the panels its own alone shows;
//   - the formula never holds more than 20 positions and its Mr is finite;
//   - no cell has a colour the active mode cannot give;
//   - after a tick the timer runs only where an effect can show;
//   - memory stays flat once the window has warmed up (not under the sanitizers, whose
//     quarantine holds freed memory on purpose).
//
// Seeded: ZORVAN_STORM_SEED and ZORVAN_STORM_EVENTS choose the run; a failure names both.

#include "about/aboutdialog.h"
#include "board/board.h"
#include "board/elementcell.h"
#include "board/hover.h"
#include "board/sharedtimer.h"
#include "modes/configmode.h"
#include "modes/formulamode.h"
#include "modes/oxidationtable.h"
#include "modes/oxmode.h"
#include "modes/propertiesmode.h"
#include "modes/propertyclasses.h"
#include "modes/trends.h"
#include "overview/knowledgeoverview.h"
#include "quizzes/placementtest.h"
#include "quizzes/truthtest.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <cmath>
#include <random>

#if defined(__SANITIZE_ADDRESS__)
#define ZORVAN_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZORVAN_SANITIZED 1
#endif
#endif

namespace {

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

} // namespace

class TestStorm : public QObject, public WindowFixture
{
    Q_OBJECT
    std::mt19937 rng;
    quint32 seed = 0;
    int event = 0;
    QString lastAction;
    bool switchesTable = false; // the storm also switches between the 109- and 118-element table

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    QString where() const
    {
        return QStringLiteral("seed %1, event %2 (%3)").arg(seed).arg(event).arg(lastAction);
    }

    QList<QAction *> modeActions() const
    {
        return {w->menu().mnuNazvy, w->menu().mnuEln, w->menu().mnuOx, w->menu().mnuMr,
            w->menu().mnuVl, w->menu().mnuPoz, w->menu().mnuCT, w->menu().mnuPrehled};
    }

    // Whether the panel of mode i shows, read from controls that show while it is active (the
    // hour-of-truth test shows its picture between series and its answer boxes during one).
    bool panelShown(int i) const
    {
        const auto shown = [](const QWidget *c) { return c && c->isVisible(); };
        switch (ModeId(i)) {
        case ModeId::Nazvy:
            return shown(w->board().Text[1]);
        case ModeId::Eln:
            return shown(w->panel<ConfigMode>().Pr());
        case ModeId::Ox:
            return shown(w->panel<OxMode>().Ox()[0]);
        case ModeId::Mr:
            return shown(w->panel<FormulaMode>().Zn()[0]);
        case ModeId::Vl:
            return shown(w->panel<PropertiesMode>().btnVl()[0]);
        case ModeId::Pozice:
            return shown(w->panel<PlacementTest>().TestP());
        case ModeId::CT:
            return shown(w->panel<TruthTest>().CT_obr()) || shown(w->panel<TruthTest>().CT_nazev());
        case ModeId::Prehled:
            return shown(w->panel<KnowledgeOverview>().chooser());
        }
        return false;
    }

    // Every value the cell roles have had: a new selection or hover colour shows only from its
    // next use, so a cell may still wear the one before.
    QSet<VbColor> roleHistory;

    QSet<VbColor> coloursOf(ModeId mode) const
    {
        QSet<VbColor> c = roleHistory;
        c << w->board().BgrS << w->board().BgrA << w->board().BgrT << w->board().Bgr;
        switch (mode) {
        case ModeId::Ox:
            for (int k = 0; k < OxidationTable::ButtonCount; ++k)
                c << OxidationTable::buttonColor(k);
            break;
        case ModeId::Vl:
            for (int k = 0; k < PropertyClasses::legendCount(w->board().edition()); ++k)
                c << w->panel<PropertiesMode>().legendColor(k);
            c << PropertyClasses::paleYellow(5) << PropertyClasses::paleYellow(6);
            // "neznámé" away from 20 °C in either table; the numeric views' gradients; the
            // places of elements not yet discovered on the timeline.
            c << w->panel<PropertiesMode>().legendColor(PropertyClasses::UnknownStateLegend);
            for (int q = 0; q < Trends::QuantityCount; ++q)
                for (int z = 1; z <= w->board().elementCount(); ++z)
                    c << Trends::cellColours(Trends::Quantity(q), w->board().edition(), z)
                             .background;
            c << w->board().Bgr;
            break;
        case ModeId::Pozice:
            c << 0x00AAFFAA << 0x00AAAAFF << w->board().Bgr;
            break;
        case ModeId::CT:
            // Answers, and the groups left out in the window's colour, which turns light green
            // or light red at the end of a series.
            c << 0x00AAFFAA << 0x00AAAAFF << w->board().Bgr;
            break;
        case ModeId::Prehled: {
            // Grey where nothing was asked, else the colour of an element's share.
            c << VbColor(Knowledge::NeverColour);
            const KnowledgeOverview &overview = w->panel<KnowledgeOverview>();
            if (const Knowledge *k = overview.knowledge())
                for (int z = 1; z <= w->board().elementCount(); ++z)
                    c << VbColor(Knowledge::colours(k->tally(z, overview.source())).background);
            break;
        }
        default:
            break;
        }
        return c;
    }

    bool effectCanShow() const
    {
        if (w->isActive(ModeId::Vl))
            return w->panel<PropertiesMode>().lblVl()[PropertyClasses::LiquidLegend]->isVisible();
        if (w->isActive(ModeId::CT))
            return true;
        return (w->isActive(ModeId::Nazvy) || w->isActive(ModeId::Eln) || w->isActive(ModeId::Ox))
            && w->board().nPrubeh != 0;
    }

    void checkInvariants(bool afterTick)
    {
        int disabled = 0;
        int active = -1;
        const QList<QAction *> actions = modeActions();
        for (int i = 0; i < actions.size(); ++i) {
            if (!actions[i]->isEnabled()) {
                ++disabled;
                active = i;
            }
        }
        QVERIFY2(disabled == 1,
            qPrintable(where() + QStringLiteral(": modes active: %1").arg(disabled)));
        for (int i = 0; i < ModeCount; ++i) {
            QVERIFY2(panelShown(i) == (i == active),
                qPrintable(
                    where() + QStringLiteral(": panel %1 shown: %2").arg(i).arg(panelShown(i))));
        }
        QCOMPARE(w->menu().mnuBarvyBgr->isEnabled(), !w->isActive(ModeId::Vl));

        QVERIFY2(w->panel<FormulaMode>().formula().mr() <= 20, qPrintable(where()));
        QVERIFY2(std::isfinite(w->panel<FormulaMode>().formula().mass()), qPrintable(where()));

        const QSet<VbColor> allowed = coloursOf(ModeId(active));
        for (int z = 110; z <= 118; ++z) // Ds…Og show only in their table
            QVERIFY2(!w->board().Z[z]
                    || w->board().Z[z]->isVisibleTo(w->board().surface())
                        == (w->board().elementCount() == 118),
                qPrintable(where() + QStringLiteral(": cell %1 shown in the other table").arg(z)));
        for (int z = 1; z <= w->board().elementCount(); ++z) {
            QVERIFY2(allowed.contains(w->board().Z[z]->background()),
                qPrintable(where()
                    + QStringLiteral(": cell %1 in %2")
                          .arg(z)
                          .arg(w->board().Z[z]->background(), 6, 16)));
        }
        if (afterTick)
            QVERIFY2(!w->board().CT_Timer->isEnabled() || effectCanShow(),
                qPrintable(where()
                    + QStringLiteral(": the timer runs with nothing to show (mode %1, nPrubeh %2)")
                          .arg(active)
                          .arg(w->board().nPrubeh)));
    }

    QWidget *randomVisibleControl()
    {
        QList<QWidget *> controls;
        for (QWidget *c : w->board().surface()->findChildren<QWidget *>()) {
            if (c->isVisible() && !qobject_cast<ElementCell *>(c) && c != w->board().Blank
                && c->width() > 0 && c->height() > 0)
                controls << c;
        }
        return controls.isEmpty() ? nullptr : controls[pick(int(controls.size()))];
    }

    void typeKey()
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        static const Qt::Key special[]
            = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space,
                Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Delete};
        if (pick(3) == 0) {
            const Qt::Key k = special[pick(std::size(special))];
            lastAction = QStringLiteral("key %1").arg(int(k));
            QTest::keyClick(target, k);
        } else {
            static const char typed[] = "ABCDEFGHIKLMNOPRSTUVWXYZabcdeghiklmnorstuy0123456789*";
            const char c = typed[pick(int(sizeof(typed) - 1))];
            lastAction = QStringLiteral("type %1").arg(QLatin1Char(c));
            QTest::keyClick(target, c);
        }
    }

    // The About dialog is modal: whichever way it opened (the menu, or a click that landed on
    // the ownership notice), it turns its atom once and is closed.
    QTimer aboutCloser;
    int aboutOpenings = 0;
    void closeAboutWhenShown()
    {
        aboutCloser.setInterval(5);
        QObject::connect(&aboutCloser, &QTimer::timeout, w.get(), [this] {
            if (auto *d = qobject_cast<AboutDialog *>(QApplication::activeModalWidget())) {
                ++aboutOpenings;
                d->Timer_Timer();
                d->reject();
            }
        });
        aboutCloser.start();
    }

    // A colour or font item of Nastavení, answered at random (a cancel among the answers);
    // only where the user can reach it.
    void chooseAppearance()
    {
        const QList<QAction *> items {w->menu().mnuBarvyBgr, w->menu().mnuBarvyClick,
            w->menu().mnuBarvyTemp, w->menu().mnuBarvy, w->menu().mnuBarvaZn, w->menu().mnuBarvaP,
            w->menu().mnuPismo};
        QAction *a = items[pick(int(items.size()))];
        lastAction = QStringLiteral("menu %1").arg(a->objectName());
        if (!a->isEnabled()
            || (a != w->menu().mnuPismo && !w->menu().mnuBarvy0->menuAction()->isEnabled()))
            return;
        static const VbColor colours[] = {0x00000000, 0x00FFFFFF, 0x0080FFFF, 0x008080FF,
            0x00C0C0FF, 0x00FFC0C0, 0x00AAFFAA, 0x00123456};
        if (pick(5) == 0)
            desktop->colorAnswers << std::nullopt;
        else
            desktop->colorAnswers << colours[pick(int(std::size(colours)))];
        static const char *const faces[] = {"Arial", "Liberation Sans", "DejaVu Serif", "Tahoma"};
        static const int weights[] = {400, 600, 700, 900};
        if (pick(5) == 0)
            desktop->fontAnswers << std::nullopt;
        else
            desktop->fontAnswers << Appearance::FontChoice {QString::fromLatin1(faces[pick(4)]),
                6 + pick(61) / 10.0, weights[pick(4)], pick(2) == 0};
        a->trigger();
        desktop->colorAnswers.clear();
        desktop->fontAnswers.clear();
    }

    // One random event.
    bool step()
    {
        const int r = pick(100);
        bool tick = false;
        if (r < 22) {
            const int z = pick(109) + 1;
            lastAction = QStringLiteral("click cell %1").arg(z);
            QTest::mouseClick(w->board().Z[z], Qt::LeftButton);
        } else if (r < 25) {
            const int z = pick(109) + 1;
            lastAction = QStringLiteral("double-click cell %1").arg(z);
            QTest::mouseDClick(w->board().Z[z], Qt::LeftButton);
        } else if (r < 31) {
            QAction *a = modeActions()[pick(int(modeActions().size()))];
            lastAction = QStringLiteral("menu %1").arg(a->objectName());
            a->trigger();
        } else if (r < 47) {
            if (QWidget *c = randomVisibleControl()) {
                lastAction
                    = QStringLiteral("click %1 %2")
                          .arg(QString::fromLatin1(c->metaObject()->className()), c->objectName());
                QTest::mouseClick(
                    c, Qt::LeftButton, {}, QPoint(pick(c->width()), pick(c->height())));
            }
        } else if (r < 62) {
            const QPoint at(
                pick(w->board().surface()->width()), pick(w->board().surface()->height()));
            lastAction = QStringLiteral("move to %1,%2").arg(at.x()).arg(at.y());
            QTest::mouseMove(w->board().surface(), at);
        } else if (r < 82) {
            typeKey();
        } else if (r < 94) {
            lastAction = QStringLiteral("tick");
            if (w->board().CT_Timer->isEnabled())
                w->board().CT_Timer->tick();
            tick = true;
        } else if (r < 96) {
            chooseAppearance();
        } else if (r < 99) {
            QList<QAction *> other {w->menu().mnuLang, w->menu().mnuIUPAC, w->menu().mnuIUPAC_old,
                w->menu().mnuCAS, w->menu().mnuLog, w->menu().mnuLogClear};
            if (switchesTable)
                other << w->menu().mnuPrvky;
            QAction *a = other[pick(int(other.size()))];
            lastAction = QStringLiteral("menu %1").arg(a->objectName());
            a->trigger();
        } else {
            lastAction = QStringLiteral("menu mnuAutor");
            w->menu().mnuAutor->trigger();
        }
        desktop->monotonicMs += pick(3000);
        desktop->clock = desktop->clock.addMSecs(pick(3000));
        return tick;
    }

private Q_SLOTS:
    void init()
    {
        setUp();
        seed = qEnvironmentVariableIsSet("ZORVAN_STORM_SEED")
            ? quint32(qEnvironmentVariableIntValue("ZORVAN_STORM_SEED"))
            : 20261213u;
        rng.seed(seed);
        desktop->randomSource
            = [this] { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); };
        QVERIFY(showWindow());
        closeAboutWhenShown();
    }
    void cleanup()
    {
        switchesTable = false;
        aboutCloser.stop();
        aboutCloser.disconnect();
        tearDown();
    }

    void randomUseKeepsTheWindowWhole() { storm(20000); }

    // The same with the table switched now and then: every mode meets Ds…Og coming and going.
    void switchingTheTableKeepsTheWindowWhole()
    {
        switchesTable = true;
        storm(10000);
    }

private:
    void storm(int defaultEvents)
    {
        const int events = qEnvironmentVariableIsSet("ZORVAN_STORM_EVENTS")
            ? qEnvironmentVariableIntValue("ZORVAN_STORM_EVENTS")
            : defaultEvents;
        const int warm = events / 2; // the font and glyph caches fill during the first half
        long warmKiB = 0;
        QElapsedTimer timer;
        timer.start();
        for (event = 1; event <= events; ++event) {
            const bool tick = step();
            if (event % 50 == 0)
                QCoreApplication::processEvents();
            roleHistory << w->board().BgrS << w->board().BgrA << w->board().BgrT << w->board().Bgr;
            checkInvariants(tick);
            if (QTest::currentTestFailed())
                return;
            if (event == warm)
                warmKiB = residentKiB();
        }
        const long endKiB = residentKiB();
        qInfo("seed %u: %d events in %.1f s; resident %ld KiB after warm-up, %ld KiB at the end; "
              "%lld messages, %d About dialogs",
            seed, events, timer.elapsed() / 1000.0, warmKiB, endKiB,
            qlonglong(desktop->messages.size()), aboutOpenings);
#ifndef ZORVAN_SANITIZED
        QVERIFY2(endKiB - warmKiB < 4096,
            qPrintable(QStringLiteral("seed %1: memory grew by %2 KiB after warm-up")
                           .arg(seed)
                           .arg(endKiB - warmKiB)));
#endif
    }
};

QTEST_MAIN(TestStorm)
#include "tst_storm.moc"
