// The data sheet in the window: opening it by key, menu and right-click, following the
// selection, copying, the two tables, and the tests' guard.
#include "board/board.h"
#include "board/elementcell.h"
#include "quizzes/truthtest.h"
#include "sheet/sheetwindow.h"
#include "testsupport.h"
#include "window/sheetlink.h"
#include "window/zorvan.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>

class TestSheet : public QObject, public WindowFixture
{
    Q_OBJECT

    Board &board() const { return w->board(); }
    SheetLink &link() const { return *w->findChild<SheetLink *>(); }
    SheetWindow *sheet() const { return link().sheet(); }

    void pressCtrlI() { QTest::keyClick(w.get(), Qt::Key_I, Qt::ControlModifier); }

    // What the open sheet shows, values only, as one text.
    QString shownValues() const
    {
        QStringList values;
        for (int i = 0; sheet()->valueLabel(i); ++i)
            values << sheet()->valueLabel(i)->text();
        return values.join(QLatin1Char('|'));
    }

    void rightClickCell(int z)
    {
        QWidget *cell = board().Z[z];
        QTest::mouseClick(
            w->windowHandle(), Qt::RightButton, {}, cell->mapTo(w.get(), QPoint(3, 3)));
    }

private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        setUp();
        QVERIFY(showActiveWindow());
    }
    void cleanup() { tearDown(); }

    // Nothing of the sheet exists until it is first opened; Ctrl+I then opens it on the selected
    // element, hydrogen when none is, and the item stands after the print commands.
    void opensOnTheSelection()
    {
        QVERIFY(!sheet());
        QVERIFY(!w->findChild<SheetWindow *>());
        const QList<QAction *> items = w->menu().mnuOptions->actions();
        QCOMPARE(items.last()->objectName(), QStringLiteral("actSheet"));
        QCOMPARE(items.last()->text(), QStringLiteral("&Karta prvku…"));

        pressCtrlI();
        QVERIFY(sheet() && sheet()->isVisible());
        QCOMPARE(sheet()->element(), 1);
        QCOMPARE(sheet()->shown().symbol, QStringLiteral("H"));
        QVERIFY(!sheet()->isModal());

        sheet()->close();
        QTest::mouseClick(board().Z[26], Qt::LeftButton);
        link().action()->trigger();
        QTRY_VERIFY(sheet()->isVisible());
        QCOMPARE(sheet()->shown().symbol, QStringLiteral("Fe"));
        QVERIFY(shownValues().contains(QStringLiteral("Železo|Železo|Ferrum|Iron|s Eisen|55,845")));
        QVERIFY(sheet()->windowTitle().contains(QStringLiteral("Železo")));
    }

    // While open, it follows cell clicks in the names, configuration, oxidation and Mr modes.
    void followsTheSelection_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("names") << "mnuNazvy";
        QTest::newRow("configuration") << "mnuEln";
        QTest::newRow("oxidation") << "mnuOx";
        QTest::newRow("Mr") << "mnuMr";
    }
    void followsTheSelection()
    {
        QFETCH(QString, item);
        link().open(26);
        w->findChild<QAction *>(item)->trigger();
        QTest::mouseClick(board().Z[80], Qt::LeftButton);
        QCOMPARE(sheet()->element(), 80);
        QVERIFY(shownValues().contains(QStringLiteral("kapalné")));
        sheet()->close();
        QTest::mouseClick(board().Z[1], Qt::LeftButton);
        QCOMPARE(sheet()->element(), 80); // a closed sheet stays as it was
    }

    // A right-click on a cell offers the sheet for that cell first, then the print commands;
    // the right click selects nothing.
    void rightClickOnACell()
    {
        QTest::mouseClick(board().Z[26], Qt::LeftButton);
        rightClickCell(79);
        QMenu *menu = link().cellMenu();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        const QList<QAction *> actions = menu->actions();
        QCOMPARE(actions.size(), 4);
        QCOMPARE(actions[0]->text(), QStringLiteral("&Karta prvku…"));
        QVERIFY(actions[1]->isSeparator());
        QCOMPARE(actions[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(actions[3]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        actions[0]->trigger();
        menu->close();
        QCOMPARE(sheet()->shown().symbol, QStringLiteral("Au"));
        QCOMPARE(board().selectedElement(), 26);
    }

    // Ctrl+C in the sheet copies the whole sheet, not a selected value.
    void copiesTheWholeSheet()
    {
        link().open(80);
        QVERIFY(QTest::qWaitForWindowExposed(sheet()));
        QTest::keyClick(sheet(), Qt::Key_C, Qt::ControlModifier);
        const QString text = QGuiApplication::clipboard()->text();
        QVERIFY(text.startsWith(QStringLiteral("Hg, protonové číslo 80\nČeský název: Rtuť\n")));
        QVERIFY(text.contains(QStringLiteral("Hustota: 13,534 g/cm³ (20 °C)\n")));
        QCOMPARE(text.count(QLatin1Char('\n')), sheet()->shown().lines.size() + 1);
    }

    // The two tables: oganesson only in the table of 118, mostly unknown; a sheet on an
    // element the classic table lacks turns to hydrogen when the table is switched back.
    void bothTables()
    {
        w->setEdition(PrvkyData::Edition::Iupac2024);
        QTest::mouseClick(board().Z[118], Qt::LeftButton);
        pressCtrlI();
        QCOMPARE(sheet()->shown().symbol, QStringLiteral("Og"));
        QVERIFY(shownValues().contains(QStringLiteral("Oganesson|Oganesson|")));
        // The category, the state, the seven measured values and both electronegativities.
        QCOMPARE(shownValues().count(QStringLiteral("neznámá")), 11);
        w->setEdition(PrvkyData::Edition::Classic109);
        QCOMPARE(sheet()->shown().symbol, QStringLiteral("H"));
        link().open(110);
        QCOMPARE(sheet()->element(), 1);
    }

    // The group follows the notation chosen while the sheet is open.
    void followsTheNotation()
    {
        link().open(26);
        w->menu().mnuCAS->trigger();
        QVERIFY(shownValues().contains(QStringLiteral("|VIIIB|")));
        w->menu().mnuIUPAC->trigger();
        QVERIFY(shownValues().contains(QStringLiteral("|8|")));
    }

    // While a test question is pending, nothing opens the sheet and an open one shows nothing
    // of any element, title included; it comes back when the test is left.
    void testsGiveNothingAway_data()
    {
        QTest::addColumn<bool>("truth");
        QTest::newRow("placement") << false;
        QTest::newRow("hour of truth") << true;
    }
    void testsGiveNothingAway()
    {
        QFETCH(bool, truth);
        link().open(26);
        const QString iron = shownValues();
        // Either test draws its first question as it is entered (the hour of truth's behind
        // its picture).
        w->findChild<QAction *>(truth ? QStringLiteral("mnuCT") : QStringLiteral("mnuPoz"))
            ->trigger();
        if (truth)
            w->panel<TruthTest>().CT_obr_Click();
        QVERIFY(board().T != 0);
        QVERIFY(sheet()->isVisible());
        QVERIFY(sheet()->isGuarded());
        QCOMPARE(sheet()->shown().z, 0);
        QCOMPARE(shownValues().remove(QLatin1Char('|')), QString());
        QCOMPARE(sheet()->windowTitle(), QStringLiteral("Karta prvku"));
        QVERIFY(sheet()->findChild<QLabel *>(QStringLiteral("guardNote"))->isVisible());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(sheet(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());

        sheet()->close();
        QVERIFY(!link().action()->isEnabled());
        pressCtrlI();
        link().open(board().T);
        QVERIFY(!sheet()->isVisible());
        rightClickCell(board().T);
        QTRY_VERIFY(link().cellMenu() && link().cellMenu()->isVisible());
        QVERIFY(!link().cellMenu()->actions().first()->isEnabled());
        link().cellMenu()->close();

        w->menu().mnuNazvy->trigger();
        QVERIFY(link().action()->isEnabled());
        QVERIFY(!sheet()->isGuarded());
        QCOMPARE(shownValues(), iron);
    }
};

QTEST_MAIN(TestSheet)
#include "tst_sheet.moc"
