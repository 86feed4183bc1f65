#include "board/board.h"
#include "board/elementcell.h"
#include "modes/formulamode.h"
#include "platform/twips.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);

enum Key { K0 = 0, KStar = 10, KOpen = 11, KClose = 12, KOpenSq = 13, KCloseSq = 14 };

void click(Zorvan &w, int z)
{
    QTest::mouseClick(w.board().Z[z], Qt::LeftButton);
}

void keypad(Zorvan &w, int k)
{
    QTest::mouseClick(w.panel<FormulaMode>().Zn()[size_t(k)], Qt::LeftButton);
}

// A key typed on the keyboard reaches the control with the focus, as it does for the user.
void type(Zorvan &w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    QTest::keyClick(target, key, modifiers);
}

} // namespace

class TestFormulaMode : public QObject, public WindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(czech);
        setUp();
        QVERIFY(showWindow());
    }
    void cleanup() { tearDown(); }

    void calciumHydroxide_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("mass");
        QTest::newRow("Czech") << czech << "74,092680";
        QTest::newRow("C") << QLocale::c() << "74.092680";
    }

    void calciumHydroxide()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, mass);
        QLocale::setDefault(locale);
        w->menu().mnuMr->trigger();
        click(*w, 20);
        keypad(*w, KOpen);
        click(*w, 8);
        click(*w, 1);
        keypad(*w, KClose);
        keypad(*w, 2);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QStringLiteral("Ca(OH)2"));
        QCOMPARE(w->board().Text[8]->text(), mass);
        QCOMPARE(QGuiApplication::clipboard()->text(), mass);
        QCOMPARE(QApplication::focusWidget(), w->board().Blank);
        QVERIFY(desktop->messages.isEmpty());
        // Clicks leave the cells' colours alone in this mode.
        QCOMPARE(w->board().Z[20]->background(), w->board().BgrS);
    }

    void entryAndLeaving()
    {
        w->ZClick(26); // selected in the names mode
        QCOMPARE(w->board().Z[26]->background(), w->board().BgrA);
        w->menu().mnuMr->trigger();
        QVERIFY(w->isActive(ModeId::Mr) && !w->menu().mnuMr->isEnabled());
        QCOMPARE(w->board().Z[26]->background(), w->board().BgrS);
        QCOMPARE(w->board().Z[26]->toolTip(), QStringLiteral("  Železo   - 55,845 "));
        QCOMPARE(w->board().Z[109]->toolTip(), QStringLiteral("  Meitnerium   - 266 "));
        QVERIFY(w->board().Frame->isVisible() && w->board().Text[8]->isVisible());
        QCOMPARE(w->board().Text[8]->text(), QStringLiteral("0"));
        QCOMPARE(w->board().Text[8]->toolTip(), QString());
        QVERIFY(w->panel<FormulaMode>().Vzorec()->isVisible()
            && w->panel<FormulaMode>().MrCl()->isVisible());
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QString());
        QCOMPARE(w->panel<FormulaMode>().Zn()[0]->geometry(), Twips::toRect(1400, 910, 250, 300));
        QCOMPARE(w->panel<FormulaMode>().Zn()[9]->geometry(), Twips::toRect(4100, 910, 250, 300));
        QCOMPARE(w->panel<FormulaMode>().Zn()[14]->geometry(), Twips::toRect(5750, 910, 250, 300));
        QCOMPARE(w->panel<FormulaMode>().Zn()[14]->text(), QStringLiteral("]"));
        QCOMPARE(w->panel<FormulaMode>().MrCl()->geometry(), Twips::toRect(8120, 390, 290, 300));
        for (int k = 0; k < 15; ++k) {
            QVERIFY(w->panel<FormulaMode>().Zn()[size_t(k)]->isVisible());
            QCOMPARE(w->panel<FormulaMode>().keyBackground(k), w->board().BgrS);
        }

        click(*w, 1);
        keypad(*w, 2);
        QCOMPARE(w->panel<FormulaMode>().formulaLength(), 1);
        w->menu().mnuVl->trigger();
        QVERIFY(w->menu().mnuMr->isEnabled());
        QCOMPARE(w->panel<FormulaMode>().formulaLength(), 0);
        QVERIFY(!w->board().Frame->isVisible() && !w->board().Text[8]->isVisible());
        QVERIFY(!w->panel<FormulaMode>().Vzorec()->isVisible()
            && !w->panel<FormulaMode>().MrCl()->isVisible());
        for (int k = 0; k < 15; ++k)
            QVERIFY(!w->panel<FormulaMode>().Zn()[size_t(k)]->isVisible());
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QString());
        QCOMPARE(w->board().Text[8]->text(), QStringLiteral("0")); // hidden
        for (int z = 1; z <= 109; ++z)
            QCOMPARE(w->board().Z[z]->toolTip(), w->board().NazevPrvku[z]);

        // Back in the mode, the formula starts empty.
        w->menu().mnuMr->trigger();
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QString());
        QCOMPARE(w->board().Text[8]->text(), QStringLiteral("0"));
    }

    // Mr is grouped where the user's locale groups digits: not under C, whose Qt locale of the
    // system still carries a group separator.
    void massIsGroupedAsTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("mass");
        QLocale systemC = QLocale::c();
        systemC.setNumberOptions(QLocale::DefaultNumberOptions);
        QTest::newRow("C") << systemC << "2142.260190";
        QTest::newRow("Czech") << czech << QStringLiteral("2\u00A0142,260190");
    }
    void massIsGroupedAsTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, mass);
        QLocale::setDefault(locale);
        w->menu().mnuMr->trigger();
        click(*w, 92);
        keypad(*w, 9);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QStringLiteral("U9"));
        QCOMPARE(w->board().Text[8]->text(), mass);
        QCOMPARE(QGuiApplication::clipboard()->text(), mass);
    }

    // A double-click on a cell adds the element once; two clicks add it twice.
    void doubleClickIsOneClick()
    {
        w->menu().mnuMr->trigger();
        const QPoint onHydrogen = w->board().Z[1]->mapTo(w.get(), w->board().Z[1]->rect().center());
        QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, onHydrogen);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QStringLiteral("H"));
        QCOMPARE(w->board().Text[8]->text(), QStringLiteral("1,007940"));
        click(*w, 1);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QStringLiteral("H2"));
    }

    void keyboard()
    {
        w->menu().mnuMr->trigger();
        // Digits typed on an empty formula are not written and never warn, yet Mr is computed.
        for (Qt::Key digit : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5})
            type(*w, digit);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QString());
        QCOMPARE(w->board().Text[8]->text(), QStringLiteral("0,000000"));
        QVERIFY(desktop->messages.isEmpty());

        click(*w, 1);
        type(*w, Qt::Key_2);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QStringLiteral("H2"));
        click(*w, 8);
        QCOMPARE(w->board().Text[8]->text(), QStringLiteral("18,015280"));
        type(*w, Qt::Key_Space);
        type(*w, Qt::Key_Space); // one blank only
        click(*w, 11);
        click(*w, 17);
        type(*w, Qt::Key_Asterisk, Qt::KeypadModifier);
        type(*w, Qt::Key_5, Qt::KeypadModifier); // numeric keypad
        click(*w, 1);
        click(*w, 1);
        click(*w, 8);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QStringLiteral("H2O NaCl*5H2O"));
        QCOMPARE(w->board().Text[8]->text(), QStringLiteral("166,534450"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("166,534450"));

        type(*w, Qt::Key_Backspace);
        type(*w, Qt::Key_Backspace);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QStringLiteral("H2O NaCl*5H"));
        QCOMPARE(w->board().Text[8]->text(), QStringLiteral("81,497750"));
        for (int i = 0; i < 12; ++i)
            type(*w, Qt::Key_Backspace);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QString());
        QCOMPARE(w->board().Text[8]->text(), QStringLiteral("0"));
        QVERIFY(desktop->messages.isEmpty());
        QVERIFY(!w->panel<FormulaMode>().tmpKey());
    }

    // A key means what it meant when it went down: Shift let go first must not turn a typed
    // "*" into an 8.
    void keyMeaningFromThePress()
    {
        w->menu().mnuMr->trigger();
        click(*w, 1);
        QWidget *target = QApplication::focusWidget();
        QKeyEvent press(
            QEvent::KeyPress, Qt::Key_Asterisk, Qt::ShiftModifier, 17, 0, 0, QStringLiteral("*"));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(
            QEvent::KeyRelease, Qt::Key_8, Qt::NoModifier, 17, 0, 0, QStringLiteral("8"));
        QApplication::sendEvent(target, &release);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QStringLiteral("H*"));

        // A release whose press went elsewhere (the Enter that closed a message box) is not
        // a key of the formula.
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QStringLiteral("H*"));
    }

    void coefficientLeftAlone()
    {
        w->menu().mnuMr->trigger();
        keypad(*w, 2);
        click(*w, 1);
        type(*w, Qt::Key_Backspace);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QStringLiteral("2"));
        QCOMPARE(w->board().Text[8]->text(), QStringLiteral("0"));
        type(*w, Qt::Key_Backspace);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QStringLiteral("2"));
        QCOMPARE(w->board().Text[8]->text(), QStringLiteral("0"));
        // With a coefficient and more, Backspace shows the real mass.
        click(*w, 1);
        click(*w, 8);
        type(*w, Qt::Key_Backspace);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QStringLiteral("2H"));
        QCOMPARE(w->board().Text[8]->text(), QStringLiteral("2,015880"));
    }

    void twentyPositions()
    {
        w->menu().mnuMr->trigger();
        for (int i = 0; i < 19; ++i)
            click(*w, i % 2 ? 8 : 1);
        QVERIFY(desktop->messages.isEmpty());
        click(*w, 6); // the 20th: said, and carried out
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(desktop->messages[0].text, QStringLiteral(" Vzorec nemůže být delší! "));
        QCOMPARE(desktop->messages[0].icon, Desktop::Icon::NoIcon);
        QCOMPARE(w->panel<FormulaMode>().formulaLength(), 20);
        const QString full = w->panel<FormulaMode>().Vzorec()->text();
        QVERIFY(full.endsWith(QLatin1String("HC")));

        click(*w, 7); // ignored, silently
        QCOMPARE(desktop->messages.size(), 1);
        keypad(*w, KOpen); // would be the 21st
        keypad(*w, KStar);
        QCOMPARE(desktop->messages.size(), 3);
        type(*w, Qt::Key_Backspace); // every key says it again and does nothing
        type(*w, Qt::Key_Space);
        QCOMPARE(desktop->messages.size(), 5);
        QCOMPARE(w->panel<FormulaMode>().formulaLength(), 20);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), full);

        keypad(*w, 3); // a count lengthens nothing
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), full + QLatin1Char('3'));
        QCOMPARE(desktop->messages.size(), 5);

        QTest::mouseClick(w->panel<FormulaMode>().MrCl(), Qt::LeftButton);
        QCOMPARE(w->panel<FormulaMode>().formulaLength(), 0);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QString());
        QCOMPARE(w->board().Text[8]->text(), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), w->board().Blank);
    }

    void refusedInputSaysWhy()
    {
        w->menu().mnuMr->trigger();
        click(*w, 1);
        keypad(*w, KOpen);
        keypad(*w, 2);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QStringLiteral("H("));
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(desktop->messages[0].title, QStringLiteral("Upozornění"));
        QCOMPARE(desktop->messages[0].text, QStringLiteral(" Sem číslo nepatří! "));
        click(*w, 1);
        for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5})
            type(*w, k);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QStringLiteral("H(H1234"));
        QCOMPARE(desktop->messages.size(), 2);
        QCOMPARE(desktop->messages[1].icon, Desktop::Icon::Warning);
        QCOMPARE(desktop->messages[1].text, QStringLiteral(" Číslo nemůže být větší! "));
    }

    void longFormulaSmallerFont()
    {
        w->menu().mnuMr->trigger();
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->font().pointSizeF(), 9.6);
        for (int z : {6, 1, 6, 1, 8, 6, 1, 8})
            click(*w, z);
        for (int i = 0; i < 8; ++i) {
            click(*w, i % 2 ? 17 : 11);
            keypad(*w, 1);
            keypad(*w, 2);
            keypad(*w, 3);
        }
        QVERIFY(w->panel<FormulaMode>().Vzorec()->text().size() > 35);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->font().pointSizeF(), 8.0);
        QTest::mouseClick(w->panel<FormulaMode>().MrCl(), Qt::LeftButton);
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->font().pointSizeF(), 10.0);

        for (int i = 0; i < 10; ++i) { // Na99Cl99…: 40 characters
            click(*w, i % 2 ? 17 : 11);
            keypad(*w, 9);
            keypad(*w, 9);
        }
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->font().pointSizeF(), 8.0);
        w->menu().mnuVl->trigger();
        QCOMPARE(w->panel<FormulaMode>().Vzorec()->font().pointSizeF(), 10.0);
    }

    void eventsTakeMicroseconds()
    {
        w->menu().mnuMr->trigger();
        QElapsedTimer timer;
        timer.start();
        const int rounds = 500;
        for (int i = 0; i < rounds; ++i) {
            w->ZClick(1);
            w->panel<FormulaMode>().Zn_Click(2);
            w->ZClick(8);
            w->panel<FormulaMode>().MrCl_Click();
        }
        const double perEvent = double(timer.nsecsElapsed()) / 1000.0 / (rounds * 4);
        qInfo("%.1f µs per click or key in the formula mode", perEvent);
        QVERIFY(perEvent < 2000); // well within a frame
    }

    void keypadLightsUnderTheMouse()
    {
        w->menu().mnuMr->trigger();
        QTest::mouseMove(w->panel<FormulaMode>().Zn()[3]);
        QTRY_COMPARE(w->panel<FormulaMode>().keyBackground(3), w->board().BgrT);
        QTest::mouseMove(w->panel<FormulaMode>().Zn()[4]);
        QTRY_COMPARE(w->panel<FormulaMode>().keyBackground(4), w->board().BgrT);
        QCOMPARE(w->panel<FormulaMode>().keyBackground(3), w->board().BgrS);
        w->panel<FormulaMode>().keypadHoverClear();
        QCOMPARE(w->panel<FormulaMode>().keyBackground(4), w->board().BgrS);
        QCOMPARE(w->panel<FormulaMode>().Zn()[4]->cursor().shape(), Qt::BitmapCursor);
    }

    // The keys show exactly their colours: BgrS as the cells beside them, BgrT under the mouse
    // as a lit cell, and "C" its light red.
    void keysShowTheirColours()
    {
        w->menu().mnuMr->trigger();
        w->panel<FormulaMode>().keypadHoverClear(); // whatever key the mouse left lit
        QCOMPARE(cellField(w->board().Z[1]), w->board().BgrS);
        for (QPushButton *key : w->panel<FormulaMode>().Zn())
            QCOMPARE(buttonFace(key), cellField(w->board().Z[1]));
        QTest::mouseMove(w->panel<FormulaMode>().Zn()[3]);
        QTRY_COMPARE(w->panel<FormulaMode>().keyBackground(3), w->board().BgrT);
        w->board().Z[8]->setBackground(w->board().BgrT); // a cell lit by hovering
        QCOMPARE(buttonFace(w->panel<FormulaMode>().Zn()[3]), cellField(w->board().Z[8]));
        QCOMPARE(buttonFace(w->panel<FormulaMode>().Zn()[3]), VbColor(0x00C0C0FF));
        QCOMPARE(buttonFace(w->panel<FormulaMode>().MrCl()), VbColor(0x00C0C0FF));
    }
};

QTEST_MAIN(TestFormulaMode)
#include "tst_formulamode.moc"
