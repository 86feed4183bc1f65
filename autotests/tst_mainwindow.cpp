#include "board/board.h"
#include "board/elementcell.h"
#include "catalogue/nationalnames.h"
#include "modes/oxmode.h"
#include "platform/look.h"
#include "quizzes/truthtest.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

Q_DECLARE_METATYPE(ModeId)

namespace {

QList<ModeId> activeModes(const Zorvan &w)
{
    QList<ModeId> active;
    for (int i = 0; i < ModeCount; ++i)
        if (w.isActive(ModeId(i)))
            active << ModeId(i);
    return active;
}

// The saved keys of the modes in the settings file (Windows-1250), in the order of ModeId.
// The knowledge overview is never saved: a window starts in no mode with a key of none, and
// the overview is entered from the menu.
const char *const savedKeys[ModeCount]
    = {"Nazvy", "Eln", "OxCisla", "Mr", "Vlastnosti", "Test Pozice", "Test \xC8T", "-"};
const char *const modeNames[ModeCount] = {"names", "configuration", "oxidation", "Mr", "properties",
    "placement", "hour of truth", "overview"};

// A window started in `id`, as the settings file or the menu gets it there.
void startIn(Zorvan &w, ModeId id)
{
    if (id == ModeId::Prehled)
        w.modeAction(id)->trigger();
}

// The controls of the window that would show, by kind and name, or by place where they have
// no name (a named control may move with what it shows, as the orbital boxes do).
QStringList shownControls(const Zorvan &w)
{
    QStringList shown;
    for (const QWidget *c : w.board().surface()->findChildren<QWidget *>()) {
        if (!c->isVisibleTo(w.board().surface()))
            continue;
        const QRect r = c->geometry();
        const QString kind = QLatin1String(c->metaObject()->className());
        shown << (c->objectName().isEmpty() ? QStringLiteral("%1 at %2,%3 %4x%5")
                                                  .arg(kind)
                                                  .arg(r.x())
                                                  .arg(r.y())
                                                  .arg(r.width())
                                                  .arg(r.height())
                                            : kind + QLatin1Char(' ') + c->objectName());
    }
    shown.sort();
    return shown;
}

} // namespace

class TestMainWindow : public QObject, public WindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void startsWithoutSettingsInNamesMode()
    {
        Zorvan w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Zorvan   verze 1.00"));
        QCOMPARE(activeModes(w), QList<ModeId> {ModeId::Nazvy});
        QVERIFY(w.menu().mnuCAS->isChecked());
        QVERIFY(!w.menu().mnuIUPAC->isChecked() && !w.menu().mnuIUPAC_old->isChecked());
        QCOMPARE(w.board().Skupina[8]->text(), QString()); // the CAS mark without its captions
        QCOMPARE(w.menu().mnuLang->text(), QStringLiteral("-> SK"));
        QVERIFY(!w.menu().mnuLog->isChecked());
        QVERIFY(!w.menu().mnuSK->isVisible() && !w.menu().mnuSK->isEnabled());
        QCOMPARE(w.board().NazevPrvku[1], QStringLiteral("  Vodík  "));
        QCOMPARE(w.board().Z[29]->toolTip(), QStringLiteral("  Měď  "));
        QCOMPARE(w.board().Z[26]->background(), w.board().BgrS);
        QCOMPARE(w.board().BgrS, VbColor(0x0080FFFF));
        QCOMPARE(w.board().Bgr, VbColor(0x00FFC0C0));
        QCOMPARE(w.board().element.ProtonC, qint16(0));
    }

    // Arial and Tahoma are drawn with an installed look-alike that is named directly: a family
    // Qt does not have makes it ask the system font configuration again for every new font.
    void designFacesAreInstalledFaces()
    {
        const QStringList installed = QFontDatabase::families();
        if (!installed.contains(QStringLiteral("Liberation Sans")))
            QSKIP("Liberation Sans is not installed");
        Zorvan w;
        const QList<QWidget *> controls {w.board().Z[26], w.board().Perioda[1],
            w.board().Skupina[1], w.board().Popis1, w.board().Text[1], w.board().Frame,
            w.menuBar()};
        for (QWidget *c : controls)
            QVERIFY2(installed.contains(c->font().family()),
                qPrintable(c->objectName() + QLatin1String(": ") + c->font().family()));
        // The window's default type is MS Sans Serif 8 pt, drawn with the same look-alike: no
        // control lays out its text in the desktop's type first.
        QCOMPARE(QApplication::font().family(), Look::face(QStringLiteral("MS Sans Serif")));
        QCOMPARE(w.board().Text[8]->font().pointSizeF(), 8.0);
        // A face that is installed, or that has no known look-alike, is asked for as it is.
        QCOMPARE(Look::face(QStringLiteral("Liberation Sans")), QStringLiteral("Liberation Sans"));
        QCOMPARE(Look::face(QStringLiteral("No Such Face")), QStringLiteral("No Such Face"));
        // The settings file still names the face the cells were given.
        QCOMPARE(w.board().Font, QStringLiteral("Arial"));
        w.close();
        QVERIFY(readIni().contains("\r\nFont: Arial\r\n"));
    }

    void tableGeometryInPixels()
    {
        Zorvan w;
        // Twips to pixels, 15 to 1: iron at (3700, 1830) is centred near (262, 138).
        QCOMPARE(w.board().Z[26]->geometry(), QRect(247, 122, 30, 32));
        QCOMPARE(w.board().Z[26]->text(), QStringLiteral("Fe"));
        QCOMPARE(w.board().surface()->size(), QSize(606, 346));
        QCOMPARE(w.board().Skupina[12]->geometry().topLeft(), QPoint(372, 103));
        QCOMPARE(w.board().Popis1->text(), QStringLiteral("Lanthanoidy"));
        QCOMPARE(w.board().Popis2->toolTip(), QStringLiteral(" prvky následující za Aktiniem "));
        QCOMPARE(w.board().Perioda[7]->text(), QStringLiteral("7"));
        QCOMPARE(w.board().Z[0]->text(), QString());
        QVERIFY(w.board().Blank->geometry().bottom() < 0); // above the visible area
    }

    void menuBarHasEveryItem()
    {
        Zorvan w;
        QStringList top;
        for (QAction *a : w.menuBar()->actions())
            top << a->text();
        QCOMPARE(top,
            (QStringList {"&Názvy prvků", "&Elektronová konfigurace", "&Ox. čísla", "&Mr",
                "&Vlastnosti", "&Test", "Na&stavení", "-> SK", "O &autorovi"}));
        QStringList tests;
        for (QAction *a : w.menu().mnuTest->actions())
            tests << a->text();
        QCOMPARE(
            tests, (QStringList {"umístění v tabulce", "hodina pravdy (ČT)", "Přehled znalostí"}));
        QStringList colours;
        for (QAction *a : w.menu().mnuBarvy0->actions())
            colours << a->text();
        QCOMPARE(colours,
            (QStringList {"Políčko pozadí", "Políčko po kliknutí", "Políčko průběžně", "Pozadí",
                "Písmo značky", "Písmo ostatní"}));
        QCOMPARE(w.menu().mnuGr->title(), QStringLiteral("O&značení skupin"));
        // Printing and the data sheet at the end of "Nastavení", apart from the settings, with
        // their keys.
        QStringList options;
        for (QAction *a : w.menu().mnuOptions->actions()) {
            if (a->isVisible())
                options << (a->isSeparator() ? QStringLiteral("---") : a->text());
        }
        QCOMPARE(options.mid(options.size() - 5),
            (QStringList {QStringLiteral("Zvětš&ení"), "---", "&Tisk…", "&Uložit jako obrázek…",
                "&Karta prvku…"}));
        const QList<QAction *> commands
            = w.menu().mnuOptions->actions().mid(w.menu().mnuOptions->actions().size() - 3);
        QCOMPARE(commands[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(commands[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        QCOMPARE(commands[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    }

    void entryDisablesOnlyItsItems_data()
    {
        QTest::addColumn<ModeId>("id");
        QTest::addColumn<bool>("bgrItemEnabled");
        QTest::addColumn<bool>("coloursEnabled");
        QTest::newRow("names") << ModeId::Nazvy << true << true;
        QTest::newRow("configuration") << ModeId::Eln << true << true;
        QTest::newRow("oxidation") << ModeId::Ox << true << true;
        QTest::newRow("Mr") << ModeId::Mr << true << true;
        QTest::newRow("properties") << ModeId::Vl << false << true;
        QTest::newRow("placement") << ModeId::Pozice << true << false;
        QTest::newRow("hour of truth") << ModeId::CT << true << false;
        QTest::newRow("overview") << ModeId::Prehled << true << false;
    }

    void entryDisablesOnlyItsItems()
    {
        QFETCH(ModeId, id);
        Zorvan w;
        // From every other mode, so each teardown re-enables what its entry disabled.
        for (int from = 0; from < ModeCount; ++from) {
            if (ModeId(from) == id)
                continue;
            w.modeAction(ModeId(from))->trigger();
            QCOMPARE(activeModes(w), QList<ModeId> {ModeId(from)});
            if (w.panel<TruthTest>().pictureShown())
                w.panel<TruthTest>()
                    .CT_obr_Click(); // the test's picture first: until then no mode is chosen
            w.modeAction(id)->trigger();
            QCOMPARE(activeModes(w), QList<ModeId> {id});
            if (w.panel<TruthTest>().pictureShown())
                w.panel<TruthTest>().CT_obr_Click();
            QTEST(w.menu().mnuBarvyBgr->isEnabled(), "bgrItemEnabled");
            QTEST(w.menu().mnuBarvy0->menuAction()->isEnabled(), "coloursEnabled");
            QVERIFY(!w.board().Z[0]->isVisible());
        }
    }

    // Every switch from one mode to another leaves exactly the controls that a first entry
    // into the target mode shows in a window just started in it.
    void everySwitchShowsWhatAFreshEntryShows_data()
    {
        QTest::addColumn<ModeId>("from");
        QTest::addColumn<ModeId>("to");
        for (int from = 0; from < ModeCount; ++from)
            for (int to = 0; to < ModeCount; ++to)
                if (from != to)
                    QTest::addRow("%s to %s", modeNames[from], modeNames[to])
                        << ModeId(from) << ModeId(to);
    }
    void everySwitchShowsWhatAFreshEntryShows()
    {
        QFETCH(ModeId, from);
        QFETCH(ModeId, to);
        writeIni(QByteArray("Stav: ") + savedKeys[int(to)] + "\r\n");
        QStringList fresh;
        {
            Zorvan w;
            startIn(w, to);
            QCOMPARE(activeModes(w), QList<ModeId> {to});
            fresh = shownControls(w);
        }
        writeIni(QByteArray("Stav: ") + savedKeys[int(from)] + "\r\n");
        Zorvan w;
        startIn(w, from);
        QCOMPARE(activeModes(w), QList<ModeId> {from});
        // A few answers and clicks, so that the mode left is in use, not just entered.
        if (w.panel<TruthTest>().pictureShown())
            w.panel<TruthTest>()
                .CT_obr_Click(); // until the picture is clicked no other mode can be chosen
        for (int z : {26, 8, 57})
            QTest::mouseClick(w.board().Z[z], Qt::LeftButton);
        w.modeAction(to)->trigger();
        QCOMPARE(activeModes(w), QList<ModeId> {to});
        QCOMPARE(shownControls(w), fresh);
    }

    void savedModeIsEnteredAtStartup_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QList<ModeId>>("active");
        QTest::newRow("Mr") << QByteArray("Mr") << QList<ModeId> {ModeId::Mr};
        QTest::newRow("OxCisla") << QByteArray("OxCisla") << QList<ModeId> {ModeId::Ox};
        QTest::newRow("placement") << QByteArray("Test Pozice") << QList<ModeId> {ModeId::Pozice};
        QTest::newRow("hour of truth, Windows-1250")
            << QByteArray("Test \xC8T") << QList<ModeId> {ModeId::CT};
        QTest::newRow("no such mode") << QByteArray("Obrazky") << QList<ModeId> {};
        QTest::newRow("case matters") << QByteArray("nazvy") << QList<ModeId> {};
    }

    void savedModeIsEnteredAtStartup()
    {
        QFETCH(QByteArray, key);
        QFETCH(QList<ModeId>, active);
        writeIni("Stav: " + key + "\r\n");
        Zorvan w;
        QCOMPARE(activeModes(w), active);
        if (active.isEmpty()) {
            // With no mode a click only looks up; closing keeps the key it read.
            QTest::mouseClick(w.board().Z[26], Qt::LeftButton);
            QCOMPARE(w.board().element.ProtonC, qint16(26));
            QCOMPARE(w.board().Z[26]->background(), w.board().BgrS);
            w.close();
            QCOMPARE(w.strStav, QString::fromLatin1(key));
        }
    }

    void clickSelectsAndBackgroundClickKeepsProtonC()
    {
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.board().Z[26], Qt::LeftButton);
        QCOMPARE(w.board().element.ProtonC, qint16(26));
        QCOMPARE(w.board().element.Lat, QStringLiteral("Ferrum"));
        QCOMPARE(w.board().Z[26]->background(), w.board().BgrA);
        QTest::mouseClick(w.board().Z[29], Qt::LeftButton);
        QCOMPARE(w.board().Z[26]->background(), w.board().BgrS);
        QCOMPARE(w.board().Z[29]->background(), w.board().BgrA);
        QCOMPARE(w.board().nKlik, qint16(29));

        QTest::mouseClick(w.board().surface(), Qt::LeftButton, {}, QPoint(5, 340));
        QCOMPARE(w.board().Z[29]->background(), w.board().BgrS);
        QCOMPARE(w.board().element.ProtonC, qint16(29));
        QCOMPARE(w.board().nKlik, qint16(29));
        QCOMPARE(w.board().nPrubeh, 0);
        QCOMPARE(QApplication::focusWidget(), w.board().Blank);

        // A click on a label is not a click on the background.
        QTest::mouseClick(w.board().Z[29], Qt::LeftButton);
        QTest::mouseClick(w.board().Perioda[3], Qt::LeftButton);
        QCOMPARE(w.board().Z[29]->background(), w.board().BgrA);
    }

    void pendingQuestionKeepsColoursOnBackgroundClick()
    {
        Zorvan w;
        w.ZClick(8);
        w.board().T = 8;
        w.Form_Click();
        QCOMPARE(w.board().Z[8]->background(), w.board().BgrA);
    }

    void propertiesClickOnlyLooksUp()
    {
        Zorvan w;
        w.menu().mnuVl->trigger();
        w.ZClick(79);
        QCOMPARE(w.board().element.ProtonC, qint16(79));
        QCOMPARE(w.board().Z[79]->background(), w.board().BgrS);
        w.menu().mnuNazvy->trigger();
        QCOMPARE(w.board().Z[79]->background(),
            w.board().BgrA); // the names mode shows the element looked up
    }

    void clipboardBoxShowsWholeTextAboveEveryPanel()
    {
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const double normal = w.board().Text[8]->font().pointSizeF();
        w.board().Text[8]->setText(
            QStringLiteral("2 684 731,260000")); // the largest masses, grouped
        QVERIFY(w.board().Text[8]->font().pointSizeF() < normal);
        QVERIFY(QFontMetrics(w.board().Text[8]->font()).horizontalAdvance(w.board().Text[8]->text())
            <= w.board().Text[8]->width() - 6);
        w.board().Text[8]->setText(QStringLiteral("18,015280"));
        QCOMPARE(w.board().Text[8]->font().pointSizeF(), normal);

        // The oxidation buttons reach under the box; the box stays on top of them.
        w.menu().mnuOx->trigger();
        w.board().Frame->show();
        const QPoint caption = w.board().Frame->geometry().topLeft() + QPoint(8, 3);
        QCOMPARE(w.board().surface()->childAt(caption), static_cast<QWidget *>(w.board().Frame));
    }

    void keepsItsSizeAndKeepsTabOutOfTheBoxes()
    {
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QSize fixed = w.size();
        w.resize(fixed + QSize(200, 100)); // as a window manager might force it
        QTRY_COMPARE(w.size(), fixed);

        w.board().Blank->setFocus();
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            for (int t = 1; t <= 8; ++t)
                QVERIFY(QApplication::focusWidget() != w.board().Text[t]);
        }
    }

    void closingRecordsTheActiveMode()
    {
        Zorvan w;
        w.menu().mnuOx->trigger();
        w.close();
        QCOMPARE(w.strStav, QStringLiteral("OxCisla"));
        QCOMPARE(w.strLang, QStringLiteral("cz"));
        QCOMPARE(w.board().groupNotation(), GroupNotation::Notation::CAS);
    }

    // The Board keeps the active mode, the edition, the names language and the selection as
    // values; the menu follows each change, and nothing reads the state back from the menu.
    void menuFollowsTheBoardsValues()
    {
        using PrvkyData::Edition;
        Zorvan w;
        Board &b = w.board();
        const Menu &m = w.menu();

        QSignalSpy modes(&b, &Board::activeModeChanged);
        m.mnuOx->trigger();
        QCOMPARE(b.activeMode(), std::optional<ModeId>(ModeId::Ox));
        QVERIFY(modes.count() >= 1);
        QVERIFY(!m.mnuOx->isEnabled() && m.mnuNazvy->isEnabled());
        // A menu flag set from outside changes no mode.
        m.mnuNazvy->setEnabled(false);
        QCOMPARE(activeModes(w), QList<ModeId> {ModeId::Ox});
        m.mnuNazvy->setEnabled(true);

        QSignalSpy language(&b, &Board::namesLanguageChanged);
        m.mnuLang->trigger();
        QCOMPARE(language.count(), 1);
        QVERIFY(b.slovakNames());
        QCOMPARE(m.mnuLang->text(), QStringLiteral("-> CZ"));
        QVERIFY(m.mnuSK->isChecked());
        // The item in other words (a translated menu) leaves the language in force.
        m.mnuLang->setText(QStringLiteral("Čeština"));
        w.saveSettings();
        QCOMPARE(w.strLang, QStringLiteral("sk"));

        QSignalSpy editions(&b, &Board::editionChanged);
        w.setEdition(Edition::Iupac2024);
        QCOMPARE(editions.count(), 1);
        QVERIFY(m.mnuPrvky->isChecked());
        QVERIFY(w.isActive(ModeId::Ox) && !m.mnuOx->isEnabled());
        // Ds…Og take the names of the language in force as the edition changes.
        for (int z = PrvkyData::ElementCount + 1; z <= PrvkyData::Iupac2024Count; ++z)
            QCOMPARE(b.NazevPrvku[z],
                NationalNames::name(Edition::Iupac2024, z, NationalNames::Language::Slovak));

        QSignalSpy selections(&b, &Board::selectionChanged);
        b.ZClick(118);
        QCOMPARE(b.selectedElement(), 118);
        QCOMPARE(selections.count(), 1);
        // The classic table lacks oganesson: nothing is selected any more.
        w.setEdition(Edition::Classic109);
        QCOMPARE(b.selectedElement(), 0);
        QCOMPARE(selections.count(), 2);
        QCOMPARE(editions.count(), 2);
        QVERIFY(!m.mnuPrvky->isChecked());

        // The group notation: the menu's check mark follows the value, none included.
        b.showGroupNotation(GroupNotation::Notation::IUPAC_old);
        QVERIFY(m.mnuIUPAC_old->isChecked() && !m.mnuCAS->isChecked());
        b.setGroupNotation(std::nullopt);
        QVERIFY(!m.mnuIUPAC->isChecked() && !m.mnuIUPAC_old->isChecked() && !m.mnuCAS->isChecked());
    }

    // The active panel follows the Board's edition by itself: switched past the window, the
    // oxidation mode enters the new table and shows the element it had selected again.
    void panelsFollowTheEdition()
    {
        using PrvkyData::Edition;
        Zorvan w;
        Board &b = w.board();
        w.menu().mnuOx->trigger();
        b.ZClick(26);
        const QString iron = w.panel<OxMode>().lblOx()->text();
        QVERIFY(!iron.isEmpty());

        b.setEdition(Edition::Iupac2024);
        QVERIFY(w.isActive(ModeId::Ox));
        QVERIFY(w.panel<OxMode>().lblOx()->isVisibleTo(w.board().surface()));
        QCOMPARE(w.panel<OxMode>().lblOx()->text(), iron);
        QCOMPARE(b.Z[26]->background(), b.BgrA);
        QCOMPARE(b.Z[118]->background(), b.BgrS); // the new cells are dressed free

        // A button's colours replace the selection: the panel enters the table bare.
        w.panel<OxMode>().Ox_Click(3);
        b.setEdition(Edition::Classic109);
        QVERIFY(w.panel<OxMode>().lblOx()->text().isEmpty());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
