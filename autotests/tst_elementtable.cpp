// The table of 118 elements in the window: the choice in "Nastavení", its line in Zorvan.ini,
// the cells Ds…Og in every mode, and switching back and forth.
//
//   choice off   Z(1…109) as always; Z(110…118) not made, or made and hidden
//   choice on    Z(110…118) in period 7 under Pt…Rn; the ownership notice below period 7
#include "board/board.h"
#include "board/elementcell.h"
#include "board/spokennames.h"
#include "catalogue/tablelayout.h"
#include "modes/configmode.h"
#include "modes/formulamode.h"
#include "modes/orbitallabel.h"
#include "modes/oxidationtable.h"
#include "modes/oxmode.h"
#include "modes/propertiesmode.h"
#include "platform/twips.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <utility>

namespace {

using PrvkyData::Edition;

// The colours of the cells 0…118 that exist, and whether each shows.
struct CellLook
{
    QList<VbColor> backgrounds;
    QList<bool> shown;
    bool operator==(const CellLook &o) const
    {
        return backgrounds == o.backgrounds && shown == o.shown;
    }
};

CellLook look(const Board &b)
{
    CellLook l;
    for (const ElementCell *c : b.Z) {
        l.backgrounds << (c ? c->background() : VbColor(0));
        l.shown << (c && c->isVisibleTo(b.surface()));
    }
    return l;
}

} // namespace

class TestElementTable : public QObject, public WindowFixture
{
    Q_OBJECT

    Board &b() { return w->board(); }
    void choose118(bool on)
    {
        if (w->menu().mnuPrvky->isChecked() != on)
            w->menu().mnuPrvky->trigger();
        QCOMPARE(b().edition(), on ? Edition::Iupac2024 : Edition::Classic109);
    }

private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        setUp();
    }
    void cleanup() { tearDown(); }

    // The default start makes none of the new cells: start-up stays as it was.
    void theClassicTableIsTheDefault()
    {
        QVERIFY(showWindow());
        QCOMPARE(b().edition(), Edition::Classic109);
        QVERIFY(!w->menu().mnuPrvky->isChecked());
        QCOMPARE(w->menu().mnuPrvky->text(), QStringLiteral("Ta&bulka 118 prvků (IUPAC 2024)"));
        QVERIFY(w->menu().mnuOptions->actions().contains(w->menu().mnuPrvky));
        for (int z = 110; z <= 118; ++z)
            QVERIFY(!b().Z[z]);
        QCOMPARE(b().AboutBox->geometry(), Twips::toRect(5140, 3600, 3810, 240));
    }

    // "Prvky: 118" survives a restart; with the choice off the file is the fourteen lines again,
    // byte for byte.
    void theChoiceSurvivesARestart()
    {
        QVERIFY(showWindow());
        w->saveSettings();
        const QByteArray classic = readIni();
        QCOMPARE(classic.count("\r\n"), 14);

        choose118(true);
        w->saveSettings();
        QCOMPARE(readIni(), classic + "Prvky: 118\r\n");

        QVERIFY(showWindow()); // a restart
        QCOMPARE(b().edition(), Edition::Iupac2024);
        QVERIFY(w->menu().mnuPrvky->isChecked());
        QVERIFY(b().Z[118]->isVisibleTo(b().surface()));
        QCOMPARE(b().Z[118]->text(), QStringLiteral("Og"));
        QCOMPARE(
            b().Z[118]->geometry(), Twips::toRect(TableLayout::cellRect(Edition::Iupac2024, 118)));
        QCOMPARE(b().AboutBox->geometry(),
            Twips::toRect(TableLayout::ownershipNoticeRect(Edition::Iupac2024)));
        QCOMPARE(b().NazevPrvku[118], QStringLiteral("  Oganesson  "));

        choose118(false);
        w->saveSettings();
        QCOMPARE(readIni(), classic);
    }

    // One new cell in each mode: what a click on it shows.
    void newCellsInEveryMode_data()
    {
        QTest::addColumn<QString>("mode"); // the mode's menu item
        QTest::addColumn<int>("cell");
        QTest::addRow("names: oganesson") << "mnuNazvy" << 118;
        QTest::addRow("configuration: tennessine") << "mnuEln" << 117;
        QTest::addRow("oxidation numbers: copernicium") << "mnuOx" << 112;
        QTest::addRow("formula: oganesson") << "mnuMr" << 118;
    }
    void newCellsInEveryMode()
    {
        QFETCH(QString, mode);
        QFETCH(int, cell);
        QVERIFY(showWindow());
        choose118(true);
        w->findChild<QAction *>(mode)->trigger();
        QTest::mouseClick(b().Z[cell], Qt::LeftButton);

        if (mode == "mnuNazvy") {
            const QStringList texts {
                "  Oganesson  ", "  Oganesson", "  Oganesson", "  s Oganesson", "118", "294", "0"};
            for (int i = 1; i <= 7; ++i)
                QCOMPARE(b().Text[i]->text(), texts.at(i - 1));
            QCOMPARE(b().Z[cell]->background(), b().BgrA);
        } else if (mode == "mnuEln") {
            const ConfigMode &m = w->panel<ConfigMode>();
            QCOMPARE(m.Pr()->text(), QStringLiteral("117"));
            QCOMPARE(m.NazevCfg()->text(), QStringLiteral("Tennessin:"));
            QStringList shown;
            for (int k = 1; k <= 10; ++k)
                if (m.Konfig()[k]->isVisible())
                    shown << m.Konfig()[k]->text();
            QCOMPARE(shown.mid(0, 2), (QStringList {"86", "Rn"}));
            QVERIFY(shown.contains(QStringLiteral("7p")));
        } else if (mode == "mnuOx") {
            // No oxidation number of copernicium is established: the caption says so.
            QCOMPARE(w->panel<OxMode>().lblOx()->text(),
                OxidationTable::lblOxCaption(Edition::Iupac2024, cell));
            QVERIFY(!OxidationTable::hasOxidationNumbers(Edition::Iupac2024, cell));
            QCOMPARE(b().Z[cell]->background(), b().BgrA);
        } else {
            QCOMPARE(w->panel<FormulaMode>().Vzorec()->text(), QStringLiteral("Og"));
            QCOMPARE(b().Text[8]->text(), QStringLiteral("294.000000"));
            QTest::mouseClick(b().Z[1], Qt::LeftButton); // Og + H, in the 2021 weights
            QCOMPARE(b().Text[8]->text(), QStringLiteral("295.008000"));
        }
    }

    // The state view shows what no one has measured as such, never as solid.
    void propertiesViewsOfTheNewCells()
    {
        QVERIFY(showWindow());
        choose118(true);
        w->menu().mnuVl->trigger();
        const PropertiesMode &vl = w->panel<PropertiesMode>();
        QTest::mouseClick(vl.btnVl()[PropertyClasses::State], Qt::LeftButton);
        const QLabel *unknown = vl.lblVl()[PropertyClasses::UnknownStateLegend];
        QVERIFY(unknown->isVisible());
        QCOMPARE(unknown->text(), QStringLiteral("neznámé"));
        for (int z = PropertyClasses::FirstUnmeasuredState; z <= 118; ++z)
            QCOMPARE(b().Z[z]->background(), background(unknown));
        QVERIFY(b().Z[99]->background() != background(unknown)); // einsteinium was weighed

        QTest::mouseClick(vl.btnVl()[PropertyClasses::Discovery], Qt::LeftButton);
        QVERIFY(!unknown->isVisible());
        QCOMPARE(b().Z[118]->background(), background(vl.lblVl()[9])); // od 1950
        QTest::mouseClick(vl.btnVl()[PropertyClasses::Radioactivity], Qt::LeftButton);
        QCOMPARE(b().Z[118]->background(), background(vl.lblVl()[4])); // umělé

        // Back in the classic table the legend is not shown and Fm…Mt are solid as before.
        QTest::mouseClick(vl.btnVl()[PropertyClasses::State], Qt::LeftButton);
        choose118(false);
        QTest::mouseClick(vl.btnVl()[PropertyClasses::State], Qt::LeftButton);
        QVERIFY(!unknown->isVisible());
        QCOMPARE(b().Z[100]->background(), background(vl.lblVl()[PropertyClasses::BaseLegend]));
    }

    // The choice re-enters the mode with the new table: switching there and back leaves every
    // cell as the mode had it, and no new cell showing.
    void switchingBackAndForthLeavesNoStrayCell_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("selected"); // clicked before the switch; 0 for none
        QTest::addRow("names, iron") << "mnuNazvy" << 26;
        QTest::addRow("configuration, gold") << "mnuEln" << 79;
        QTest::addRow("oxidation numbers, meitnerium") << "mnuOx" << 109;
        QTest::addRow("formula") << "mnuMr" << 0;
        QTest::addRow("properties") << "mnuVl" << 0;
        QTest::addRow("placement test") << "mnuPoz" << 0;
    }
    void switchingBackAndForthLeavesNoStrayCell()
    {
        QFETCH(QString, mode);
        QFETCH(int, selected);
        QVERIFY(showWindow());
        QAction *item = w->findChild<QAction *>(mode);
        item->trigger();
        if (selected)
            QTest::mouseClick(b().Z[selected], Qt::LeftButton);
        const CellLook before = look(b());
        const QRect zero = b().Z[0]->geometry();

        choose118(true);
        QVERIFY(!item->isEnabled()); // the same mode, entered anew
        for (int z = 110; z <= 118; ++z)
            QVERIFY(b().Z[z]->isVisibleTo(b().surface()));
        QVERIFY(!b().Z[0]->isVisibleTo(b().surface()));
        if (selected) { // still selected, in both tables
            QCOMPARE(b().Z[selected]->background(), b().BgrA);
            QCOMPARE(int(b().element.ProtonC), selected);
        }

        choose118(false);
        QVERIFY(!item->isEnabled());
        QCOMPARE(look(b()).shown, before.shown.mid(0, 110) + QList<bool>(9, false));
        QCOMPARE(look(b()).backgrounds.mid(0, 110), before.backgrounds.mid(0, 110));
        QCOMPARE(b().Z[0]->geometry(), zero);
        QCOMPARE(b().AboutBox->geometry(), Twips::toRect(5140, 3600, 3810, 240));
    }

    // An element the classic table lacks is no longer selected after switching back, in
    // every mode: none is drawn at random in its place.
    void aNewElementIsDroppedWithItsTable_data()
    {
        QTest::addColumn<QString>("mode"); // entered with moscovium selected
        QTest::addRow("names") << "mnuNazvy";
        QTest::addRow("configuration") << "mnuEln";
        QTest::addRow("oxidation numbers") << "mnuOx";
        QTest::addRow("formula") << "mnuMr";
        QTest::addRow("properties") << "mnuVl";
        QTest::addRow("placement test") << "mnuPoz";
        QTest::addRow("hour of truth") << "mnuCT";
    }
    void aNewElementIsDroppedWithItsTable()
    {
        QFETCH(QString, mode);
        desktop->randoms = QList<double>(20, 0.5); // a random pick would find ruthenium or so
        QVERIFY(showWindow());
        choose118(true);
        QTest::mouseClick(b().Z[115], Qt::LeftButton);
        QCOMPARE(b().Text[5]->text(), QStringLiteral("115"));
        QAction *item = w->findChild<QAction *>(mode);
        item->trigger();
        choose118(false);
        QVERIFY(!item->isEnabled());
        QCOMPARE(b().nKlik, qint16(0));
        // The hour of truth looks up the element it asks, one of its own; the names mode shows
        // that one when it is entered next.
        if (mode == "mnuCT") {
            QCOMPARE(int(b().element.ProtonC), b().T);
            return;
        }
        QCOMPARE(int(b().element.ProtonC), 0);
        QCOMPARE(b().Text[5]->text(), QString());
        if (mode == "mnuVl" || mode == "mnuPoz")
            return; // they paint the cells themselves and select none
        for (int z = 1; z <= 109; ++z)
            QCOMPARE(b().Z[z]->background(), b().BgrS);
        if (mode == "mnuEln") {
            const ConfigMode &m = w->panel<ConfigMode>();
            QCOMPARE(m.NazevCfg()->text(), QString());
            QCOMPARE(m.Pr()->text(), QString());
            for (int k = 1; k <= 10; ++k)
                QCOMPARE(m.Konfig()[k]->text(), QString());
            for (int j = 1; j <= 20; ++j)
                QVERIFY(m.Konf()[j]->text().isEmpty() && !m.Konf()[j]->isBox());
            QTest::mouseClick(b().Z[26], Qt::LeftButton); // and a click shows an element again
            QCOMPARE(m.NazevCfg()->text(), QStringLiteral("Železo:"));
            QCOMPARE(b().Z[26]->background(), b().BgrA);
        }
    }

    // The configuration mode entered first, its element changed to one of today's table, then
    // back to the classic table by the keyboard: nothing is selected, and the release of the
    // Enter that chose the menu item (its press went to the menu) selects nothing either; a
    // key pressed on the table still gives the arrows their start.
    void configurationModeKeepsNoStrayElement()
    {
        desktop->randoms = QList<double>(20, 0.25);
        QVERIFY(showWindow());
        w->menu().mnuEln->trigger();
        choose118(true);
        QTest::mouseClick(b().Z[118], Qt::LeftButton);
        QCOMPARE(w->panel<ConfigMode>().NazevCfg()->text(), QStringLiteral("Oganesson:"));
        choose118(false);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyRelease(focus, Qt::Key_Return);
        QCOMPARE(int(b().element.ProtonC), 0);
        QCOMPARE(w->panel<ConfigMode>().NazevCfg()->text(), QString());
        for (int z = 1; z <= 109; ++z)
            QCOMPARE(b().Z[z]->background(), b().BgrS);
        QTest::keyClick(focus, Qt::Key_Return);
        QCOMPARE(int(b().element.ProtonC), 44); // ruthenium, where the arrows start
    }

    // The ownership notice's descenders ("programu") keep a row of the window's background
    // above the lanthanoids' borders at 1x, in both tables, and its text is drawn whole in the
    // 118-element table's narrower strip.
    void ownershipNoticeClearsTheLanthanoids()
    {
        QVERIFY(showWindow());
        QCOMPARE(b().surface()->devicePixelRatioF(), 1.0);
        const auto inkedRows = [this] {
            const QRect notice = b().AboutBox->geometry();
            const int rowTop = b().Z[58]->geometry().top();
            const QImage shot = b().surface()->grab().toImage();
            const QColor window = toQColor(b().Bgr);
            int first = -1;
            int last = -1;
            for (int y = notice.top(); y < rowTop; ++y) {
                for (int x = notice.left(); x <= notice.right(); ++x) {
                    if (shot.pixelColor(x, y) != window) {
                        first = first < 0 ? y : first;
                        last = y;
                        break;
                    }
                }
            }
            return std::make_pair(first, last);
        };
        const auto classic = inkedRows();
        QVERIFY(classic.first > 0 && classic.second < b().Z[58]->geometry().top() - 1);
        choose118(true);
        const auto full = inkedRows();
        const int rowTop = b().Z[58]->geometry().top();
        QVERIFY2(full.second <= rowTop - 2,
            qPrintable(QStringLiteral("ink down to %1, the lanthanoids at %2")
                           .arg(full.second)
                           .arg(rowTop)));
        QCOMPARE(full.second - full.first, classic.second - classic.first);
    }

    // Slovak names reach the new cells too, whichever table came first.
    void newCellsTakeTheNamesInForce()
    {
        QVERIFY(showWindow());
        w->menu().mnuLang->trigger(); // to Slovak
        choose118(true);
        // Cn and Og are spelt differently in the two languages: a new cell that missed the
        // switch would show the Czech name.
        QCOMPARE(b().NazevPrvku[112], QStringLiteral("  Kopernícium  "));
        QCOMPARE(b().Z[112]->toolTip(), QStringLiteral("  Kopernícium  "));
        QCOMPARE(b().NazevPrvku[118], QStringLiteral("  Oganesón  "));
        QCOMPARE(b().Z[118]->toolTip(), QStringLiteral("  Oganesón  "));
        w->menu().mnuLang->trigger(); // back to Czech
        QCOMPARE(b().NazevPrvku[112], QStringLiteral("  Kopernicium  "));
        QCOMPARE(b().Z[112]->toolTip(), QStringLiteral("  Kopernicium  "));
        QCOMPARE(b().Z[118]->toolTip(), QStringLiteral("  Oganesson  "));
    }

    // Ds…Og hidden with the classic table take the font and colours chosen meanwhile when
    // they show again.
    void hiddenCellsFollowTheAppearance()
    {
        QVERIFY(showWindow());
        choose118(true);
        choose118(false);
        desktop->colorAnswers = {VbColor(0x00AA5500)};
        w->menu().mnuBarvaZn->trigger();
        desktop->colorAnswers = {VbColor(0x0000AA55)};
        w->menu().mnuBarvyBgr->trigger();
        Appearance::FontChoice font;
        font.face = QStringLiteral("Courier New");
        font.size = 12;
        font.weight = 700;
        desktop->fontAnswers = {font};
        w->menu().mnuPismo->trigger();
        QCOMPARE(b().Z[1]->textColor(), VbColor(0x00AA5500));

        choose118(true);
        for (int z = 110; z <= 118; ++z) {
            QCOMPARE(b().Z[z]->textColor(), b().Z[1]->textColor());
            QCOMPARE(b().Z[z]->background(), VbColor(0x0000AA55));
            QCOMPARE(b().Z[z]->font(), b().Z[1]->font());
        }
    }

    // A screen reader names the new cells as the others: by name, or by place in a test.
    void screenReadersNameTheNewCells()
    {
        QVERIFY(showWindow());
        choose118(true);
        QAccessibleInterface *og = QAccessible::queryAccessibleInterface(b().Z[118]);
        QVERIFY(og);
        QCOMPARE(og->text(QAccessible::Name), QStringLiteral("Oganesson, 118"));
        // The placement test leaves thorium to Og out by default: said by place alone.
        w->menu().mnuPoz->trigger();
        QCOMPARE(og->text(QAccessible::Name), QStringLiteral("perioda 7, sloupec 18, mimo test"));
        QCOMPARE(SpokenNames::placeName(110), QStringLiteral("perioda 7, sloupec 10"));
        QCOMPARE(SpokenNames::placeName(118), QStringLiteral("perioda 7, sloupec 18"));
    }

    // Typed symbols and the arrows reach the new cells.
    void keysReachTheNewCells()
    {
        QVERIFY(showActiveWindow());
        choose118(true);
        for (const char c : {'O', 'g'}) // where the window's key preview sees them
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), c);
        QCOMPARE(b().Z[118]->background(), b().BgrA);
        QCOMPARE(b().Text[5]->text(), QStringLiteral("118"));
        const auto press = [this](Qt::Key key) {
            QTest::keyClick(
                QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), key);
        };
        press(Qt::Key_Up);
        QCOMPARE(b().Text[5]->text(), QStringLiteral("86"));
        press(Qt::Key_Down);
        QCOMPARE(b().Text[5]->text(), QStringLiteral("118"));
        press(Qt::Key_Right); // Og is the last
        QCOMPARE(b().Text[5]->text(), QStringLiteral("118"));
    }
};

QTEST_MAIN(TestElementTable)
#include "tst_elementtable.moc"
