// The colour and font choices of the settings menu: what each item changes and when, the
// custom colours the chooser opens with, the font chooser's limits, and what closing writes.

#include "board/board.h"
#include "board/elementcell.h"
#include "board/hover.h"
#include "modes/formulamode.h"
#include "platform/fontchooser.h"
#include "platform/look.h"
#include "quizzes/placementtest.h"
#include "quizzes/truthtest.h"
#include "settings/appearancemenu.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

using Appearance::FontChoice;

namespace {

// Distinct colours for every role, so that a palette entry shows which role it came from.
const QByteArray distinctRoles = "BgrS: 1118481\r\nBgrA: 2236962\r\nBgrT: 3355443\r\n"
                                 "Bgr: 4473924\r\nFontColor: 5592405\r\nFontColorZn: 6710886\r\n";

// Acts on a dialog of type D once it runs modally, then closes it if the action did not: a
// failed check inside never leaves the test waiting.
template <class D> void whenModal(const std::function<void(D *)> &act)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        auto *d = qobject_cast<D *>(QApplication::activeModalWidget());
        if (!d)
            return;
        timer->stop();
        timer->deleteLater();
        act(d);
        if (d->isVisible())
            d->reject();
    });
    timer->start();
}

// What the six colour roles and the font show in the window, to compare before and after.
struct Shown
{
    QList<VbColor> colours;
    QFont cell;
    bool operator==(const Shown &o) const { return colours == o.colours && cell == o.cell; }
};

Shown shown(const Zorvan &w)
{
    Shown s;
    s.colours = {w.board().Bgr, w.board().BgrS, w.board().BgrA, w.board().BgrT, w.board().FontColor,
        w.board().FontColorZn, w.board().Z[26]->background(), w.board().Z[8]->background(),
        w.board().Z[26]->textColor(), background(w.board().surface()),
        background(w.board().Text[1]), background(w.board().Frame), textColor(w.board().Skupina[3]),
        textColor(w.board().Text[8]), w.panel<FormulaMode>().keyBackground(0)};
    s.cell = w.board().Z[26]->font();
    return s;
}

// Qt's grid of custom colours is filled column by column: entry i of the palette shows in
// row i / 8, column i % 8 there.
int qtCustomIndex(int entry)
{
    return (entry % 8) * 2 + entry / 8;
}

QString someOtherFace(const QString &than)
{
    for (const QString &f : {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"),
             QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Mono")})
        if (f != than && QFontDatabase::hasFamily(f))
            return f;
    return {};
}

} // namespace

class TestAppearance : public QObject, public WindowFixture
{
    Q_OBJECT
    QTemporaryDir configHome; // the user's settings folder of this run

private Q_SLOTS:
    void initTestCase()
    {
        // Before anything asks Qt for the user's settings folder: it is read once.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
        QVERIFY(QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
                    .fileName()
                    .startsWith(configHome.path()));
    }
    void init()
    {
        setUp();
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    }
    void cleanup()
    {
        Desktop::setInstance(nullptr);
        tearDown();
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<QString>("item");
        for (const char *item : {"mnuBarvyBgr", "mnuBarvyClick", "mnuBarvyTemp", "mnuBarvy",
                 "mnuBarvaZn", "mnuBarvaP", "mnuPismo"})
            QTest::newRow(item) << QString::fromLatin1(item);
    }

    void cancelChangesNothing()
    {
        QFETCH(QString, item);
        writeIni(distinctRoles);
        Zorvan w;
        w.menu().mnuMr->trigger(); // the keypad exists, hidden again in the names mode
        w.menu().mnuNazvy->trigger();
        w.ZClick(26);
        const Shown before = shown(w);
        w.findChild<QAction *>(item)->trigger();
        QCOMPARE(desktop->colorRequests.size() + desktop->fontRequests.size(), 1);
        QVERIFY(shown(w) == before);
        QCOMPARE(w.board().Z[26]->background(), w.board().BgrA); // the selection stays
    }

    void cancelKeepsTheCellsAModePainted()
    {
        Zorvan w;
        w.menu().mnuOx->trigger();
        w.ZClick(26);
        QList<VbColor> before;
        for (int z = 1; z <= 109; ++z)
            before << w.board().Z[z]->background();
        QVERIFY(before.contains(w.board().BgrA));
        w.menu().mnuBarvyBgr->trigger();
        for (int z = 1; z <= 109; ++z)
            QCOMPARE(w.board().Z[z]->background(), before[z - 1]);
    }

    void chooserStartsFromTheRole_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<VbColor>("initial");
        QTest::newRow("Políčko pozadí") << "mnuBarvyBgr" << VbColor(1118481);
        QTest::newRow("Políčko po kliknutí") << "mnuBarvyClick" << VbColor(2236962);
        QTest::newRow("Políčko průběžně") << "mnuBarvyTemp" << VbColor(3355443);
        QTest::newRow("Pozadí") << "mnuBarvy" << VbColor(4473924);
        QTest::newRow("Písmo ostatní") << "mnuBarvaP" << VbColor(5592405);
        QTest::newRow("Písmo značky") << "mnuBarvaZn" << VbColor(6710886);
    }

    void chooserStartsFromTheRole()
    {
        QFETCH(QString, item);
        QFETCH(VbColor, initial);
        writeIni(distinctRoles);
        Zorvan w;
        w.findChild<QAction *>(item)->trigger();
        QCOMPARE(desktop->colorRequests.size(), 1);
        QCOMPARE(desktop->colorRequests[0].initial, initial);
    }

    void paletteCarriesTheRolesAsTheyAreNow()
    {
        writeIni(distinctRoles);
        Zorvan w;
        // Each item in turn, each choosing a new colour: every later opening shows it.
        const QList<QAction *> items = {w.menu().mnuBarvy, w.menu().mnuBarvyBgr,
            w.menu().mnuBarvaZn, w.menu().mnuBarvyClick, w.menu().mnuBarvyTemp, w.menu().mnuBarvaP};
        const std::array<VbColor, 16> first = [&] {
            w.menu().mnuBarvy->trigger(); // cancelled: the palette of the file's colours
            return desktop->colorRequests.takeLast().custom;
        }();
        QCOMPARE(first[0], VbColor(4473924)); // Bgr
        QCOMPARE(first[1], VbColor(1118481)); // BgrS
        QCOMPARE(first[2], VbColor(6710886)); // FontColorZn
        QCOMPARE(first[8], VbColor(2236962)); // BgrA
        QCOMPARE(first[9], VbColor(3355443)); // BgrT
        QCOMPARE(first[10], VbColor(5592405)); // FontColor
        QCOMPARE(first[3], VbColor(0x00C6F9C8));
        QCOMPARE(first[15], VbColor(0x00F1F1F1));

        VbColor next = 0x00102030;
        for (QAction *a : items) {
            desktop->colorAnswers = {next};
            a->trigger();
            next += 0x00010101;
        }
        w.menu().mnuBarvaP->trigger(); // cancelled
        const std::array<VbColor, 16> last = desktop->colorRequests.last().custom;
        const std::array<int, 6> roleEntries = {0, 1, 2, 8, 9, 10};
        const std::array<VbColor, 6> roles = {w.board().Bgr, w.board().BgrS, w.board().FontColorZn,
            w.board().BgrA, w.board().BgrT, w.board().FontColor};
        for (size_t i = 0; i < roleEntries.size(); ++i)
            QCOMPARE(last[size_t(roleEntries[i])], roles[i]);
        QCOMPARE(w.board().Bgr, VbColor(0x00102030));
        QCOMPARE(w.board().FontColor, VbColor(0x00102030 + 5 * 0x00010101));
        for (int e = 0; e < 16; ++e) {
            if (std::find(roleEntries.begin(), roleEntries.end(), e) == roleEntries.end())
                QCOMPARE(last[size_t(e)], first[size_t(e)]); // the fixed shades stay
        }
    }

    void newBgrSRecoloursCellsAndTheHiddenKeypad()
    {
        Zorvan w;
        w.menu().mnuMr->trigger();
        w.menu().mnuNazvy->trigger();
        w.ZClick(26);
        QVERIFY(!w.panel<FormulaMode>().Zn()[0]->isVisible());
        desktop->colorAnswers = {VbColor(0x00336699)};
        w.menu().mnuBarvyBgr->trigger();
        QCOMPARE(w.board().BgrS, VbColor(0x00336699));
        for (int z = 1; z <= 109; ++z)
            QCOMPARE(w.board().Z[z]->background(), w.board().BgrS); // the selected cell too
        for (int k = 0; k < 15; ++k) {
            QCOMPARE(w.panel<FormulaMode>().keyBackground(k), w.board().BgrS);
            QCOMPARE(w.panel<FormulaMode>().Zn()[size_t(k)]->palette().color(QPalette::Button),
                toQColor(w.board().BgrS));
        }
        QCOMPARE(cellField(w.board().Z[1]), w.board().BgrS);
    }

    void newBgrAShowsOnTheNextSelection()
    {
        Zorvan w;
        w.ZClick(26);
        const VbColor old = w.board().BgrA;
        desktop->colorAnswers = {VbColor(0x00AA5500)};
        w.menu().mnuBarvyClick->trigger();
        QCOMPARE(w.board().Z[26]->background(), old);
        w.ZClick(8);
        QCOMPARE(w.board().Z[8]->background(), VbColor(0x00AA5500));
        QCOMPARE(w.board().Z[26]->background(), w.board().BgrS);
    }

    void newBgrTShowsOnTheNextHover()
    {
        Zorvan w;
        w.hover().Perioda_MouseMove(2);
        QCOMPARE(w.board().Z[3]->background(), w.board().BgrT);
        desktop->colorAnswers = {VbColor(0x0000AA55)};
        w.menu().mnuBarvyTemp->trigger();
        QCOMPARE(w.board().BgrT, VbColor(0x0000AA55));
        // Lit in the old colour, the cells go out rather than keep a colour nothing clears.
        for (int z = 3; z <= 10; ++z)
            QCOMPARE(w.board().Z[z]->background(), w.board().BgrS);
        w.hover().Perioda_MouseMove(3);
        QCOMPARE(w.board().Z[11]->background(), VbColor(0x0000AA55));
        QCOMPARE(w.board().Z[18]->background(), VbColor(0x0000AA55));
    }

    void newBgrColoursWindowBoxesAndCheckBoxes()
    {
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.menu().mnuPoz->trigger(); // the check boxes exist
        w.menu().mnuNazvy->trigger();
        desktop->colorAnswers = {VbColor(0x0033CC99)};
        w.menu().mnuBarvy->trigger();
        QCOMPARE(background(w.board().surface()), VbColor(0x0033CC99));
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(background(w.board().Text[i]), VbColor(0x0033CC99));
        QCOMPARE(background(w.board().Frame), VbColor(0x0033CC99));
        w.menu().mnuPoz->trigger();
        QWidget *box = w.panel<PlacementTest>().chbAct();
        QVERIFY(box->isVisible());
        const QPoint clear = box->geometry().topRight() + QPoint(-2, 1);
        QCOMPARE(shownColor(w.board().surface(), clear), VbColor(0x0033CC99));
    }

    void newTextColours()
    {
        Zorvan w;
        w.menu().mnuPoz->trigger();
        w.menu().mnuNazvy->trigger();
        desktop->colorAnswers = {VbColor(0x000000C0), VbColor(0x00C00000)};
        w.menu().mnuBarvaZn->trigger();
        for (int z = 1; z <= 109; ++z)
            QCOMPARE(w.board().Z[z]->textColor(), VbColor(0x000000C0));
        QCOMPARE(textColor(w.panel<PlacementTest>().TestP()), VbColor(0x000000C0));
        QCOMPARE(textColor(w.board().Skupina[1]), VbColor(0)); // not the other texts

        w.menu().mnuBarvaP->trigger();
        for (QWidget *c :
            {static_cast<QWidget *>(w.board().Skupina[1]),
                static_cast<QWidget *>(w.board().Perioda[7]),
                static_cast<QWidget *>(w.board().Popis2), static_cast<QWidget *>(w.board().Text[1]),
                static_cast<QWidget *>(w.board().Text[8]), static_cast<QWidget *>(w.board().Frame),
                static_cast<QWidget *>(w.board().AboutBox),
                static_cast<QWidget *>(w.panel<PlacementTest>().chbLant()),
                static_cast<QWidget *>(w.panel<PlacementTest>().chbAct())})
            QCOMPARE(textColor(c), VbColor(0x00C00000));
        QCOMPARE(
            textColor(w.panel<PlacementTest>().Pocet()), VbColor(0)); // takes it only at start-up
        QCOMPARE(w.board().Z[1]->textColor(), VbColor(0x000000C0));
    }

    // Pocet is made on the first entry to the placement test; it takes the other-texts colour
    // the window started with, not one chosen since.
    void countLabelKeepsTheStartUpColour_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<VbColor>("atStart");
        QTest::newRow("no settings file") << QByteArray() << VbColor(0);
        QTest::newRow("FontColor read") << QByteArray("FontColor: 32768\r\n") << VbColor(32768);
    }
    void countLabelKeepsTheStartUpColour()
    {
        QFETCH(QByteArray, ini);
        QFETCH(VbColor, atStart);
        if (!ini.isEmpty())
            writeIni(ini);
        Zorvan w;
        desktop->colorAnswers = {VbColor(0x00C00000)};
        w.menu().mnuBarvaP->trigger();
        QCOMPARE(w.board().FontColor, VbColor(0x00C00000));
        w.menu().mnuPoz->trigger();
        QCOMPARE(textColor(w.panel<PlacementTest>().Pocet()), atStart);
        QCOMPARE(textColor(w.panel<PlacementTest>().chbLant()), VbColor(0x00C00000));
    }

    void colourMenuIsWithdrawnWhereModesPaintTheCells()
    {
        Zorvan w;
        QVERIFY(w.menu().mnuBarvy0->menuAction()->isEnabled() && w.menu().mnuBarvyBgr->isEnabled());
        w.menu().mnuPoz->trigger();
        QVERIFY(!w.menu().mnuBarvy0->menuAction()->isEnabled());
        w.menu().mnuVl->trigger();
        QVERIFY(w.menu().mnuBarvy0->menuAction()->isEnabled());
        QVERIFY(!w.menu().mnuBarvyBgr->isEnabled());
        QVERIFY(w.menu().mnuBarvyClick->isEnabled() && w.menu().mnuBarvaP->isEnabled());
        w.menu().mnuCT->trigger();
        QVERIFY(!w.menu().mnuBarvy0->menuAction()->isEnabled());
        w.panel<TruthTest>()
            .CT_obr_Click(); // the test's picture first: until then no mode can be chosen
        w.menu().mnuNazvy->trigger();
        QVERIFY(w.menu().mnuBarvy0->menuAction()->isEnabled() && w.menu().mnuBarvyBgr->isEnabled());
        QVERIFY(w.menu().mnuPismo->isEnabled());
    }

    void fontChoiceReachesCellsAndTestP_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("bold");
        QTest::newRow("11.5 pt") << 11.5 << 400 << false << false;
        QTest::newRow("bold italic 6") << 6.0 << 700 << true << true;
        QTest::newRow("semi-bold is not bold") << 12.0 << 600 << false << false;
        QTest::newRow("heavy is not bold") << 9.5 << 900 << false << false;
    }

    void fontChoiceReachesCellsAndTestP()
    {
        QFETCH(double, size);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QFETCH(bool, bold);
        const QString face = someOtherFace(Look::face(QStringLiteral("Arial")));
        if (face.isEmpty())
            QSKIP("no second face installed");
        Zorvan w;
        w.menu().mnuPoz->trigger(); // the font menu stays available during the test
        desktop->fontAnswers = {FontChoice {face, size, weight, italic}};
        w.menu().mnuPismo->trigger();
        QCOMPARE(desktop->fontRequests.size(), 1);
        QCOMPARE(w.board().Font, face);
        QCOMPARE(w.board().Bold, bold);
        for (int z : {1, 26, 109}) {
            const QFont f = w.board().Z[z]->font();
            QCOMPARE(f.family(), face);
            QCOMPARE(f.pointSizeF(), size);
            QCOMPARE(f.bold(), bold);
            QCOMPARE(f.italic(), italic);
        }
        const QFont big = w.panel<PlacementTest>().TestP()->font();
        QCOMPARE(big.family(), face);
        QCOMPARE(big.pointSizeF(), size + 3);
        QCOMPARE(big.bold(), bold);
        QCOMPARE(big.italic(), italic);
    }

    void fontChooserStartsFromTheSettings()
    {
        writeIni("Font: Arial\r\nSize: 5,5\r\nBold: Pravda\r\nItalic: Nepravda\r\n");
        Zorvan w;
        w.menu().mnuPismo->trigger();
        QCOMPARE(desktop->fontRequests.size(), 1);
        const FontChoice asked = desktop->fontRequests[0];
        QCOMPARE(asked.face, Look::face(QStringLiteral("Arial"))); // the face that draws it
        QCOMPARE(asked.size, 5.5);
        QCOMPARE(asked.weight, 700);
        QVERIFY(!asked.italic);
        // The look-alike chosen again keeps the name the settings gave.
        desktop->fontAnswers = {FontChoice {asked.face, 8, 400, true}};
        w.menu().mnuPismo->trigger();
        QCOMPARE(w.board().Font, QStringLiteral("Arial"));
        QCOMPARE(w.board().Z[5]->font().pointSizeF(), 8.0);
        QVERIFY(!w.board().Bold && w.board().Italic);
    }

    void fontChooserOffersScalableFacesOf6To12Points()
    {
        FontChooser chooser;
        QVERIFY(!chooser.faces().isEmpty());
        for (const QString &f : chooser.faces())
            QVERIFY2(QFontDatabase::isScalable(f), qPrintable(f));
        QCOMPARE(chooser.sizeBox()->minimum(), 6.0);
        QCOMPARE(chooser.sizeBox()->maximum(), 12.0);
        QCOMPARE(chooser.sizeBox()->decimals(), 1);
        QStringList sizes;
        for (int i = 0; i < chooser.sizeList()->count(); ++i)
            sizes << chooser.sizeList()->item(i)->text();
        QCOMPARE(sizes, QStringList({"6", "7", "8", "9", "10", "11", "12"}));

        const QString face = chooser.faces().first();
        chooser.setChoice({face, 13, 700, true});
        QCOMPARE(chooser.choice(), (FontChoice {face, 12, 700, true}));
        QCOMPARE(chooser.sizeList()->currentItem()->text(), QStringLiteral("12"));
        chooser.setChoice({face, 5, 600, false});
        QCOMPARE(chooser.choice(), (FontChoice {face, 6, 400, false})); // semi-bold: not bold
        chooser.sizeBox()->setValue(11.54);
        QCOMPARE(chooser.choice().size, 11.5);
        QCOMPARE(chooser.sample()->font().pointSizeF(), 11.5);
        QCOMPARE(chooser.sizeList()->currentRow(), -1); // no whole size
        chooser.sizeList()->itemClicked(chooser.sizeList()->item(1));
        QCOMPARE(chooser.choice().size, 7.0);
        // A face that is not installed starts at the face drawn in its place.
        chooser.setChoice({QStringLiteral("Arial"), 10, 400, false});
        QCOMPARE(chooser.choice().face, QFontInfo(QFont(QStringLiteral("Arial"))).family());
    }

    // The face list names each family once, as the cells will ask for it.
    void fontChooserListsEachFamilyOnceByItsOwnName_data()
    {
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("makers' tags")
            << QStringList {"Nimbus Mono PS [urw]", "Nimbus Sans [urw]", "Nimbus Sans [URW ]",
                   "Nimbus Sans [UKWN]", "Nimbus Sans Narrow"}
            << QStringList {"Nimbus Mono PS", "Nimbus Sans", "Nimbus Sans Narrow"};
        QTest::newRow("generic names")
            << QStringList {"DejaVu Sans", "Monospace", "Sans Serif", "Serif", "Liberation Serif"}
            << QStringList {"DejaVu Sans", "Liberation Serif"};
        QTest::newRow("brackets inside a name")
            << QStringList {"Face [x] Bold", "[Face]"} << QStringList {"Face [x] Bold", "[Face]"};
    }
    void fontChooserListsEachFamilyOnceByItsOwnName()
    {
        QFETCH(QStringList, families);
        QFETCH(QStringList, listed);
        QCOMPARE(FontChooser::ownNames(families), listed);

        // And so the installed ones: no generic name, no maker's tag, no family twice.
        FontChooser chooser;
        const QStringList faces = chooser.faces();
        for (const QString &f : faces) {
            QVERIFY2(!f.contains(QLatin1Char('[')), qPrintable(f));
            QVERIFY2(faces.count(f) == 1, qPrintable(f));
        }
        for (const char *generic : {"Sans Serif", "Serif", "Monospace"})
            QVERIFY2(!faces.contains(QLatin1String(generic)), generic);
    }

    // Moving the size list's highlight with the keys moves the size and the sample with it, and
    // Enter takes the size highlighted: 6, Down twice, Enter gives 8 points.
    void fontChooserSizeListFollowsTheKeys()
    {
        Desktop::setInstance(nullptr);
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        bool seen = false;
        whenModal<FontChooser>([&](FontChooser *d) {
            seen = true;
            QListWidget *list = d->sizeList();
            QTest::mouseClick(
                list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            QCOMPARE(d->sizeBox()->value(), 6.0);
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(list->currentItem()->text(), QStringLiteral("8"));
            QCOMPARE(d->sizeBox()->value(), 8.0);
            QCOMPARE(d->sample()->font().pointSizeF(), 8.0);
            QTest::keyClick(list, Qt::Key_Home);
            QCOMPARE(d->sizeBox()->value(), 6.0);
            QTest::keyClick(list, Qt::Key_End);
            QTest::keyClick(list, Qt::Key_Up);
            QCOMPARE(d->sizeBox()->value(), 11.0);
            QTest::keyClick(list, Qt::Key_Up);
            QTest::keyClick(list, Qt::Key_Up);
            QTest::keyClick(list, Qt::Key_Up);
            QTest::keyClick(list, Qt::Key_Return);
            QVERIFY(!d->isVisible()); // Enter confirms
        });
        w.menu().mnuPismo->trigger();
        QVERIFY(seen);
        QCOMPARE(w.board().Z[26]->font().pointSizeF(), 8.0);
    }

    void realColourChooserShowsThePaletteAnew()
    {
        writeIni(distinctRoles);
        Desktop::setInstance(nullptr); // the real dialogs, closed by the test
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        bool seen = false;
        whenModal<QColorDialog>([&](QColorDialog *d) {
            seen = true;
            QCOMPARE(d->currentColor(), toQColor(6710886));
            QCOMPARE(fromQColor(QColorDialog::customColor(qtCustomIndex(0))), w.board().Bgr);
            QCOMPARE(
                fromQColor(QColorDialog::customColor(qtCustomIndex(2))), w.board().FontColorZn);
            QCOMPARE(fromQColor(QColorDialog::customColor(qtCustomIndex(8))), w.board().BgrA);
            QCOMPARE(fromQColor(QColorDialog::customColor(qtCustomIndex(10))), w.board().FontColor);
            QCOMPARE(fromQColor(QColorDialog::customColor(qtCustomIndex(15))), VbColor(0xF1F1F1));
            // The user edits the custom colours and picks a colour.
            for (int i = 0; i < 16; ++i)
                QColorDialog::setCustomColor(i, Qt::red);
            d->setCurrentColor(toQColor(0x00123456));
            d->accept();
        });
        w.menu().mnuBarvaZn->trigger();
        QVERIFY(seen);
        QCOMPARE(w.board().FontColorZn, VbColor(0x00123456));
        QCOMPARE(w.board().Z[26]->textColor(), VbColor(0x00123456));

        seen = false;
        whenModal<QColorDialog>([&](QColorDialog *d) {
            seen = true;
            QCOMPARE(fromQColor(QColorDialog::customColor(qtCustomIndex(0))), w.board().Bgr);
            QCOMPARE(fromQColor(QColorDialog::customColor(qtCustomIndex(2))), VbColor(0x00123456));
            QCOMPARE(fromQColor(QColorDialog::customColor(qtCustomIndex(3))), VbColor(0x00C6F9C8));
            d->setCurrentColor(Qt::green);
            d->reject();
        });
        w.menu().mnuBarvaZn->trigger();
        QVERIFY(seen);
        QCOMPARE(w.board().FontColorZn, VbColor(0x00123456));
    }

    // The program keeps only its own two files: Qt's colour dialog would leave its custom
    // colours in the user's settings folder (QtProject.conf) once a chooser has been open.
    void colourChooserLeavesNoFileBehind()
    {
        Desktop::setInstance(nullptr);
        {
            Zorvan w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            for (bool accept : {true, false}) {
                bool seen = false;
                whenModal<QColorDialog>([&](QColorDialog *d) {
                    seen = true;
                    QCOMPARE(
                        fromQColor(QColorDialog::customColor(qtCustomIndex(0))), w.board().Bgr);
                    QColorDialog::setCustomColor(5, Qt::red); // as "Add to Custom Colors" does
                    accept ? d->accept() : d->reject();
                });
                w.menu().mnuBarvy->trigger();
                QVERIFY(seen);
            }
            w.close();
        }
        QCOMPARE(QDir(configHome.path())
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }

    void realFontChooserOpensAtTheCurrentFont()
    {
        const QString face = someOtherFace(QString());
        if (face.isEmpty())
            QSKIP("no known face installed");
        writeIni("Font: " + face.toLatin1() + "\r\nSize: 9\r\nBold: Pravda\r\n");
        Desktop::setInstance(nullptr);
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        bool seen = false;
        whenModal<FontChooser>([&](FontChooser *d) {
            seen = true;
            QCOMPARE(d->faceList()->currentItem()->text(), face);
            QCOMPARE(d->sizeBox()->value(), 9.0);
            QVERIFY(d->boldBox()->isChecked());
            QVERIFY(!d->italicBox()->isChecked());
            d->sizeBox()->setValue(11.5);
            d->italicBox()->setChecked(true);
            d->accept();
        });
        w.menu().mnuPismo->trigger();
        QVERIFY(seen);
        QCOMPARE(w.board().Z[26]->font().pointSizeF(), 11.5);
        QVERIFY(w.board().Z[26]->font().italic() && w.board().Z[26]->font().bold());
    }

    void closingWritesTheChoices()
    {
        const QString face = someOtherFace(Look::face(QStringLiteral("Arial")));
        if (face.isEmpty())
            QSKIP("no second face installed");
        {
            Zorvan w;
            desktop->colorAnswers = {VbColor(0x00112233), VbColor(0x00445566), VbColor(0x00778899),
                VbColor(0x00AABBCC), VbColor(0x00DDEEFF), VbColor(0x00010203)};
            for (QAction *a : {w.menu().mnuBarvyBgr, w.menu().mnuBarvyClick, w.menu().mnuBarvyTemp,
                     w.menu().mnuBarvy, w.menu().mnuBarvaP, w.menu().mnuBarvaZn})
                a->trigger();
            desktop->fontAnswers = {FontChoice {face, 11.5, 700, true}};
            w.menu().mnuPismo->trigger();
            w.close();
        }
        const QByteArray ini = readIni();
        for (const QByteArray &line : {"Font: " + face.toLatin1(), QByteArray("Size: 11"),
                 QByteArray("Bold: Pravda"), QByteArray("Italic: Pravda"),
                 QByteArray("BgrS: 1122867"), QByteArray("BgrA: 4478310"),
                 QByteArray("BgrT: 7833753"), QByteArray("Bgr: 11189196"),
                 QByteArray("FontColor: 14544639"), QByteArray("FontColorZn: 66051")})
            QVERIFY2(ini.contains("\r\n" + line + "\r\n"), line.constData());

        Zorvan again;
        QCOMPARE(again.board().Z[26]->font().family(), face);
        QCOMPARE(again.board().Z[26]->font().pointSizeF(), 11.0);
        QVERIFY(again.board().Z[26]->font().bold() && again.board().Z[26]->font().italic());
        QCOMPARE(again.board().Z[26]->background(), VbColor(0x00112233));
        QCOMPARE(again.board().Z[26]->textColor(), VbColor(0x00010203));
        QCOMPARE(background(again.board().surface()), VbColor(0x00AABBCC));
        QCOMPARE(textColor(again.board().Skupina[1]), VbColor(0x00DDEEFF));
    }
};

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
