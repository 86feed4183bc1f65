#include "about/aboutdialog.h"
#include "board/board.h"
#include "board/elementcell.h"
#include "board/sharedtimer.h"
#include "platform/twips.h"
#include "quizsupport.h"
#include "quizzes/placementtest.h"
#include "quizzes/truthtest.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRandomGenerator>
#include <memory>

namespace {

constexpr VbColor LightYellow = 0x0080FFFF;

// Int(84 × r) = z.
double drawing(int z)
{
    return (z + 0.5) / 84;
}

} // namespace

class TestTruthTest : public QObject, public WindowFixture
{
    Q_OBJECT
    std::unique_ptr<QRandomGenerator> rng;

    // A shown window in the hour-of-truth test, on its "START!" screen.
    std::unique_ptr<Zorvan> enterTest()
    {
        auto w = std::make_unique<Zorvan>();
        w->show();
        if (!QTest::qWaitForWindowActive(w.get()))
            return nullptr;
        w->menu().mnuCT->trigger();
        return w;
    }
    // The same, past the picture: a series is running.
    std::unique_ptr<Zorvan> playing()
    {
        auto w = enterTest();
        if (w)
            QTest::mouseClick(w->panel<TruthTest>().CT_obr(), Qt::LeftButton);
        return w;
    }

    // Types into the boxes as the pupil does and clicks a cell.
    static void answer(Zorvan &w, const QString &name, const QString &symbol, int cell)
    {
        TruthTest &t = w.panel<TruthTest>();
        type(t.CT_nazev(), name);
        type(t.CT_znacka(), symbol);
        QTest::mouseClick(w.board().Z[cell], Qt::LeftButton);
    }
    static void type(QLineEdit *box, const QString &text)
    {
        box->clear();
        // Key clicks take ASCII only; "chlór" is written in as an input method would.
        if (text.toUtf8() == text.toLatin1())
            QTest::keyClicks(box, text);
        else
            box->insert(text);
    }
    static void right(Zorvan &w)
    {
        answer(w, w.board().NazevPrvku[w.board().T], w.board().Z[w.board().T]->text(), w.board().T);
    }
    static void wrong(Zorvan &w)
    {
        answer(w, QStringLiteral("nic"), QStringLiteral("Q"), w.board().T);
    }

    // The atom's frame shows where the timer paints it, over the picture.
    static bool atomShows(Zorvan &w)
    {
        const QRect place = SharedTimer::animationPlace(w.board().CT_Timer->obrAtom[0]);
        const QImage shot = w.board().surface()->grab(place).toImage();
        // The nucleus in its middle is blue; the picture's screen there is light.
        const QColor c = shot.pixelColor(shot.width() / 2, shot.height() / 2);
        return c.blue() > 150 && c.red() < 120 && c.green() < 160;
    }

private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(czech);
        setUp();
        rng = std::make_unique<QRandomGenerator>(42);
        desktop->randomSource = [this] { return rng->generateDouble(); };
    }
    void cleanup()
    {
        Desktop::setInstance(nullptr);
        tearDown();
    }

    void entryShowsThePanelAndTheStartScreen()
    {
        desktop->randomSource = nullptr;
        desktop->randoms = {drawing(17)};
        auto w = enterTest();
        QVERIFY(w);
        TruthTest &t = w->panel<TruthTest>();
        QVERIFY(!w->menu().mnuCT->isEnabled());
        QVERIFY(!w->menu().mnuBarvy0->menuAction()->isEnabled());
        QCOMPARE(windowColour(*w), w->board().Bgr);

        // CT has drawn chlorine and looked it up; its mass waits behind the picture.
        QCOMPARE(w->board().T, 17);
        QCOMPARE(w->board().tmpTestZn, qint16(17));
        QCOMPARE(w->board().element.ProtonC, qint16(17));
        QCOMPARE(t.CT_Ar()->text(), QStringLiteral("35,453"));
        QVERIFY(t.CT_Ar()->isHidden());

        const struct
        {
            QWidget *control;
            QRect place;
            const char *tooltip;
        } places[] = {
            // Widened on both sides for the longest masses of today's table: the classic
            // masses stay centred where they always were.
            {t.CT_Ar(), Twips::toRect(1450, 350, 1500, 390),
                " atomová relativní hmotnost (IUPAC 2001) "},
            {t.CT_nazev(), Twips::toRect(3100, 300, 2000, 390), " vložte název prvku "},
            {t.CT_znacka(), Twips::toRect(5300, 300, 600, 390), " vložte značku prvku "},
            {t.CT_err(), Twips::toRect(3105, 795, 2805, 630), ""},
            {t.CT_obr(), QRect(Twips::toRect(3744, 1704, 0, 0).topLeft(), QSize(129, 108)),
                " pokračovat "},
            {w->board().Dobre, Twips::toRect(1860, 900, 315, 225), ""},
            {w->board().Spatne, Twips::toRect(2200, 900, 315, 225), ""},
        };
        for (const auto &p : places) {
            QCOMPARE(p.control->geometry(), p.place);
            QCOMPARE(p.control->toolTip(), QString::fromUtf8(p.tooltip));
        }
        for (QWidget *c : {static_cast<QWidget *>(t.CT_Ar()), static_cast<QWidget *>(t.CT_nazev()),
                 static_cast<QWidget *>(t.CT_znacka()), static_cast<QWidget *>(t.CT_stop())}) {
            QCOMPARE(c->font().pointSizeF(), 11.4);
            QVERIFY(c->font().bold());
        }
        QCOMPARE(t.CT_err()->font().pointSizeF(), 8.4);
        QVERIFY(t.CT_err()->wordWrap());
        QCOMPARE(t.CT_stop()->toolTip(), QStringLiteral(" pokračovat "));
        // The hand is the custom pointer of the cells, the same picture.
        for (QWidget *c :
            {static_cast<QWidget *>(t.CT_obr()), static_cast<QWidget *>(t.CT_stop())}) {
            QCOMPARE(c->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(c->cursor().pixmap().toImage(), w->board().Z[1]->cursor().pixmap().toImage());
        }

        QCOMPARE(t.errCaption(),
            QStringLiteral(" pro uvedenou Ar doplňte název\r\n  prvku, jeho značku a klikněte\r\n"
                           "  na jeho umístění v tabulce."));
        QCOMPARE(background(t.CT_err()), LightYellow);
        QCOMPARE(textColor(t.CT_err()), w->board().FontColorZn);
        QCOMPARE(textColor(t.CT_Ar()), w->board().FontColorZn);
        for (QWidget *c :
            {static_cast<QWidget *>(t.CT_nazev()), static_cast<QWidget *>(t.CT_znacka()),
                static_cast<QWidget *>(t.CT_err()), static_cast<QWidget *>(t.CT_obr()),
                static_cast<QWidget *>(t.CT_stop()), static_cast<QWidget *>(w->board().Dobre),
                static_cast<QWidget *>(w->board().Spatne)})
            QVERIFY(c->isVisible());
        QCOMPARE(t.CT_stop()->text(), QStringLiteral("START!"));
        QCOMPARE(textColor(t.CT_stop()), VbColor(0x00A00000));
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("0"));
        QCOMPARE(w->board().Spatne->text(), QStringLiteral("0"));
        QVERIFY(!w->panel<PlacementTest>().chbLant()->isVisible()
            && !w->panel<PlacementTest>().PocetPr()->isVisible());
        for (int z = 1; z <= 109; ++z) {
            const VbColor c = inGroups(z) ? w->board().Bgr : w->board().BgrS;
            QCOMPARE(w->board().Z[z]->background(), c);
            QCOMPARE(w->board().Z[z]->textColor(), c);
            QCOMPARE(w->board().Z[z]->toolTip(), QString());
        }
        QCOMPARE(w->board().CT_Timer->obrAtom[6].deviceIndependentSize(), QSizeF(32, 28));
    }

    // While the picture shows, the cells take no answer and no other mode can be chosen.
    void thePictureMustBeClickedFirst()
    {
        auto w = enterTest();
        QVERIFY(w);
        TruthTest &t = w->panel<TruthTest>();
        QVERIFY(t.pictureShown());
        answer(*w, w->board().NazevPrvku[w->board().T], w->board().Z[w->board().T]->text(),
            w->board().T);
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("0"));
        for (QAction *a : {w->menu().mnuNazvy, w->menu().mnuEln, w->menu().mnuOx, w->menu().mnuMr,
                 w->menu().mnuVl, w->menu().mnuPoz}) {
            a->trigger();
            QVERIFY2(w->isActive(ModeId::CT), qPrintable(a->objectName()));
            QVERIFY(!w->isActive(ModeId::Nazvy) && !w->isActive(ModeId::Pozice));
        }

        const QString mass = t.CT_Ar()->text();
        QTest::mouseClick(t.CT_stop(), Qt::LeftButton); // the caption on it does as well
        QVERIFY(!t.pictureShown() && t.CT_stop()->isHidden());
        QVERIFY(t.CT_Ar()->isVisible());
        QCOMPARE(t.CT_Ar()->text(), mass); // the same element: no answer was given
        QCOMPARE(QApplication::focusWidget(), t.CT_nazev());
        QCOMPARE(background(t.CT_err()), LightYellow);
        w->menu().mnuNazvy->trigger();
        QVERIFY(w->isActive(ModeId::Nazvy));
    }

    void symbolCaseOnFocusLoss()
    {
        auto w = playing();
        QVERIFY(w);
        TruthTest &t = w->panel<TruthTest>();
        t.CT_znacka()->setFocus();
        QTest::keyClicks(t.CT_znacka(), QStringLiteral("CL"));
        t.CT_nazev()->setFocus();
        QCOMPARE(t.CT_znacka()->text(), QStringLiteral("Cl"));
    }

    void inputMessages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("focusInName");
        QTest::addColumn<QString>("symbolAfter");
        QTest::newRow("no name") << ""
                                 << "Cl"
                                 << "  musíte zadat název prvku" << true << "Cl";
        QTest::newRow("two-letter name, right symbol")
            << "ch"
            << "Cl"
            << "  nejkratší název má 3 písmena" << true << "Cl";
        QTest::newRow("no symbol") << "chlor"
                                   << ""
                                   << "  musíte zadat značku" << false << "";
        QTest::newRow("three letters cut") << "chlor"
                                           << "cLx"
                                           << "  značka má nejvýše 2 písmena" << false << "Cl";
    }
    void inputMessages()
    {
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(QString, message);
        QFETCH(bool, focusInName);
        QFETCH(QString, symbolAfter);
        desktop->randomSource = nullptr;
        desktop->randoms = {drawing(17)};
        auto w = playing();
        QVERIFY(w);
        TruthTest &t = w->panel<TruthTest>();
        answer(*w, name, symbol, 17);
        QCOMPARE(t.errCaption(), QStringLiteral("\r\n") + message + QStringLiteral("\r\n"));
        QCOMPARE(background(t.CT_err()), WrongColour);
        QCOMPARE(QApplication::focusWidget(), focusInName ? t.CT_nazev() : t.CT_znacka());
        QCOMPARE(t.CT_znacka()->text(), symbolAfter);
        QCOMPARE(t.CT_nazev()->text(), name); // kept for mending
        // Not scored: the same element, nothing uncovered.
        QCOMPARE(w->board().T, 17);
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("0"));
        QCOMPARE(w->board().Spatne->text(), QStringLiteral("0"));
        QCOMPARE(w->board().Z[17]->background(), w->board().BgrS);

        // Mended, the next answer clears the message and counts.
        answer(*w, QStringLiteral("chlór"), QStringLiteral("CL"), 17);
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("1"));
        QCOMPARE(t.errCaption(), QString());
        QCOMPARE(background(t.CT_err()), w->board().Bgr);
    }

    // The caret stays in the name box when the window is active again after a message box or
    // another program; only coming back from the About dialog takes it to Blank.
    void focusWhenTheWindowIsActiveAgain_data()
    {
        QTest::addColumn<QString>("away");
        QTest::addColumn<bool>("keptInNameBox");
        QTest::newRow("the impossible click's message") << "message" << true;
        QTest::newRow("another program") << "program" << true;
        QTest::newRow("the About dialog") << "about" << false;
    }
    void focusWhenTheWindowIsActiveAgain()
    {
        QFETCH(QString, away);
        QFETCH(bool, keptInNameBox);
        auto w = playing();
        QVERIFY(w);
        activate(w.get());
        QCOMPARE(QApplication::focusWidget(), w->panel<TruthTest>().CT_nazev());
        if (away == QLatin1String("message")) {
            desktop->onMessage = [&](const RecordingDesktop::Message &) {
                QMessageBox box(QMessageBox::Critical, QString(), QStringLiteral("zpráva"),
                    QMessageBox::Ok, w.get());
                box.show();
                activate(&box);
            };
            answer(*w, QStringLiteral("nic"), QStringLiteral("Q"), 100); // a left-out cell
            QCOMPARE(desktop->messages.size(), 1);
        } else if (away == QLatin1String("program")) {
            activate(nullptr);
            QTRY_VERIFY(!w->isActiveWindow());
        } else {
            AboutDialog d(w.get());
            d.show();
            activate(&d);
        }
        activate(w.get());
        QCOMPARE(QApplication::focusWidget(),
            keptInNameBox ? static_cast<QWidget *>(w->panel<TruthTest>().CT_nazev())
                          : w->board().Blank);
        // The pupil types on where the caret is.
        if (keptInNameBox) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("uhlik"));
            QCOMPARE(w->panel<TruthTest>().CT_nazev()->text(), QStringLiteral("uhlik"));
        }
    }

    void rightAnswerUncoversTheCell()
    {
        desktop->randomSource = nullptr;
        desktop->randoms = {drawing(17), drawing(30)};
        auto w = playing();
        QVERIFY(w);
        TruthTest &t = w->panel<TruthTest>();
        answer(*w, QStringLiteral("Chlor"), QStringLiteral("CL"), 17);
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("1"));
        QCOMPARE(w->board().Z[17]->background(), RightColour);
        QCOMPARE(w->board().Z[17]->textColor(), w->board().FontColorZn);
        QCOMPARE(w->board().Z[17]->toolTip(), QStringLiteral("   Chlor   "));
        // The next element at once, the boxes emptied, the name box ready.
        QCOMPARE(w->board().T, 30);
        QCOMPARE(t.CT_Ar()->text(), QStringLiteral("65,409"));
        QVERIFY(t.CT_nazev()->text().isEmpty() && t.CT_znacka()->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), t.CT_nazev());
    }

    void rightNameAndSymbolOnTheWrongCell()
    {
        desktop->randomSource = nullptr;
        desktop->randoms = {drawing(17), drawing(30)};
        auto w = playing();
        QVERIFY(w);
        answer(*w, QStringLiteral("chlor"), QStringLiteral("Cl"), 35);
        QCOMPARE(w->board().Spatne->text(), QStringLiteral("1"));
        QCOMPARE(w->panel<TruthTest>().errCaption(), QString());
        QCOMPARE(background(w->panel<TruthTest>().CT_err()), w->board().Bgr);
        QCOMPARE(
            w->board().Z[17]->background(), WrongColour); // the asked cell, not the clicked one
        QCOMPARE(w->board().Z[17]->textColor(), w->board().FontColorZn);
        QCOMPARE(w->board().Z[35]->background(), w->board().BgrS);
        QVERIFY(desktop->messages.isEmpty());
    }

    void chlorineExample()
    {
        desktop->randomSource = nullptr;
        desktop->randoms = {drawing(17), drawing(30)};
        auto w = playing();
        QVERIFY(w);
        answer(*w, QStringLiteral("chlór"), QStringLiteral("Cx"), 17);
        QCOMPARE(w->panel<TruthTest>().errCaption(),
            QStringLiteral(" Ar 35,453   [chlor - Cl]\r\n  nesprávně:   Cx\r\n"));
        QCOMPARE(w->panel<TruthTest>().CT_err()->text(),
            QStringLiteral(" Ar 35,453   [chlor - Cl]\n  nesprávně:   Cx\n"));
        QCOMPARE(background(w->panel<TruthTest>().CT_err()), WrongColour);
        QCOMPARE(w->board().Spatne->text(), QStringLiteral("1"));
    }

    void impossibleClickIsWrongAndSaysSo()
    {
        desktop->randomSource = nullptr;
        desktop->randoms = {drawing(17), drawing(30), drawing(40)};
        auto w = playing();
        QVERIFY(w);
        right(*w);
        answer(*w, QStringLiteral("zinek"), QStringLiteral("Zn"), 17); // chlorine's cell
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(desktop->messages[0].icon, Desktop::Icon::Critical);
        QCOMPARE(desktop->messages[0].text, QStringLiteral(" Tak tenthle to přece být nemůže! "));
        QCOMPARE(w->board().Spatne->text(), QStringLiteral("1"));
        QCOMPARE(w->board().Z[30]->background(), WrongColour);
        answer(*w, QStringLiteral("zirkonium"), QStringLiteral("Zr"), 95); // left out
        QCOMPARE(desktop->messages.size(), 2);
    }

    void sevenRightAfterOneWrongWin()
    {
        auto w = playing();
        QVERIFY(w);
        TruthTest &t = w->panel<TruthTest>();
        wrong(*w);
        for (int k = 0; k < 7; ++k)
            right(*w);
        QVERIFY(t.series().won());
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("7"));
        QCOMPARE(windowColour(*w), RightColour);
        QCOMPARE(background(t.CT_err()), RightColour);
        for (int z = 90; z <= 109; ++z)
            QCOMPARE(w->board().Z[z]->background(), RightColour); // the left-out cells follow
        QVERIFY(t.pictureShown() && t.CT_stop()->isHidden());
        QVERIFY(t.CT_nazev()->isHidden() && t.CT_znacka()->isHidden() && t.CT_Ar()->isHidden());
        QVERIFY(t.CT_err()->isVisible());

        // The atom turns over the picture: frame 6 at once, then every 70 ms.
        QVERIFY(w->board().CT_Timer->isEnabled());
        QCOMPARE(w->board().CT_Timer->interval(), SharedTimer::AnimationInterval);
        QCOMPARE(w->board().CT_Timer->paintedFrame(), 6);
        QVERIFY(atomShows(*w));
        QTRY_VERIFY(w->board().CT_Timer->paintedFrame() != 6);
        QVERIFY(atomShows(*w));

        // Clicks on cells are ignored; other modes cannot be chosen.
        const int asked = w->board().T;
        right(*w);
        wrong(*w);
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("7"));
        QCOMPARE(w->board().Spatne->text(), QStringLiteral("1"));
        QCOMPARE(w->board().Z[asked]->background(), w->board().BgrS);
        w->menu().mnuPoz->trigger();
        QVERIFY(w->isActive(ModeId::CT));

        // The picture starts a new series at once.
        QTest::mouseClick(t.CT_obr(), Qt::LeftButton);
        QVERIFY(!w->board().CT_Timer->isEnabled());
        QCOMPARE(w->board().CT_Timer->paintedFrame(), -1);
        QVERIFY(!t.pictureShown() && t.CT_stop()->isHidden());
        QCOMPARE(windowColour(*w), w->board().Bgr);
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("0"));
        QCOMPARE(w->board().Spatne->text(), QStringLiteral("0"));
        QVERIFY(t.CT_Ar()->isVisible() && t.CT_nazev()->isVisible());
        QCOMPARE(QApplication::focusWidget(), t.CT_nazev());
        QCOMPARE(background(t.CT_err()), LightYellow);
        for (int z = 1; z <= 109; ++z)
            QCOMPARE(w->board().Z[z]->background(), inGroups(z) ? w->board().Bgr : w->board().BgrS);
        right(*w);
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("1"));
    }

    void twoWrongAfterSixRightLose()
    {
        auto w = playing();
        QVERIFY(w);
        TruthTest &t = w->panel<TruthTest>();
        for (int k = 0; k < 6; ++k)
            right(*w);
        wrong(*w);
        const int last = w->board().T;
        wrong(*w);
        QVERIFY(t.series().lost());
        QCOMPARE(windowColour(*w), WrongColour);
        QVERIFY(t.pictureShown());
        QVERIFY(t.CT_stop()->isVisible());
        QCOMPARE(t.CT_stop()->text(), QStringLiteral("STOP!"));
        QCOMPARE(textColor(t.CT_stop()), VbColor(0x000000FF));
        QVERIFY(t.CT_Ar()->isHidden() && t.CT_nazev()->isHidden());
        // The explanation of the last answer stays, on the window's red.
        QVERIFY(t.errCaption().contains(QStringLiteral("  nesprávně:   nic - Q")));
        QVERIFY(t.CT_err()->isVisible());
        QCOMPARE(background(t.CT_err()), WrongColour);
        QCOMPARE(w->board().Z[last]->background(), WrongColour);
        QVERIFY(!w->board().CT_Timer->isEnabled());

        right(*w);
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("6"));
        QCOMPARE(w->board().Spatne->text(), QStringLiteral("2"));

        QTest::mouseClick(t.CT_stop(), Qt::LeftButton);
        QCOMPARE(windowColour(*w), w->board().Bgr);
        QVERIFY(!t.pictureShown() && t.CT_Ar()->isVisible());
        QCOMPARE(w->board().Spatne->text(), QStringLiteral("0"));
        QVERIFY(!t.errCaption().contains(QStringLiteral("nesprávně")));
    }

    // Leaving while the won series' atom turns: everything back as the other modes expect.
    void leavingAWonSeriesRestoresEverything()
    {
        auto w = playing();
        QVERIFY(w);
        TruthTest &t = w->panel<TruthTest>();
        for (int k = 0; k < 7; ++k)
            right(*w);
        QVERIFY(w->board().CT_Timer->isEnabled());
        const int drawn = w->board().tmpTestZn;

        w->endMode(ModeId::CT); // what another mode's entry runs
        QVERIFY(!w->board().CT_Timer->isEnabled());
        QCOMPARE(w->board().CT_Timer->paintedFrame(), -1);
        QVERIFY(!atomShows(*w));
        QCOMPARE(windowColour(*w), w->board().Bgr);
        QVERIFY(w->menu().mnuCT->isEnabled() && w->menu().mnuBarvy0->menuAction()->isEnabled());
        QVERIFY(!w->activeMode());
        for (QWidget *c : {static_cast<QWidget *>(t.CT_Ar()), static_cast<QWidget *>(t.CT_nazev()),
                 static_cast<QWidget *>(t.CT_znacka()), static_cast<QWidget *>(t.CT_err()),
                 static_cast<QWidget *>(t.CT_obr()), static_cast<QWidget *>(t.CT_stop()),
                 static_cast<QWidget *>(w->board().Dobre),
                 static_cast<QWidget *>(w->board().Spatne)})
            QVERIFY2(c->isHidden(), qPrintable(c->objectName()));
        for (int z = 1; z <= 109; ++z) {
            QCOMPARE(w->board().Z[z]->background(), w->board().BgrS);
            QCOMPARE(w->board().Z[z]->textColor(), w->board().FontColorZn);
            QCOMPARE(w->board().Z[z]->toolTip(), w->board().NazevPrvku[z]);
        }
        QCOMPARE(w->board().T, 0);
        QVERIFY(w->board().tmpTestZn != drawn); // the new series' element, all that is left of it
        QCOMPARE(QApplication::focusWidget(), w->board().Blank);

        // The next entry begins with "START!" again.
        w->menu().mnuNazvy->trigger();
        w->menu().mnuCT->trigger();
        QVERIFY(t.pictureShown());
        QCOMPARE(t.CT_stop()->text(), QStringLiteral("START!"));
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("0"));
    }

    void leavingInMidSeries()
    {
        auto w = playing();
        QVERIFY(w);
        right(*w);
        wrong(*w);
        w->menu().mnuOx->trigger();
        QVERIFY(w->isActive(ModeId::Ox) && !w->isActive(ModeId::CT));
        QVERIFY(w->panel<TruthTest>().CT_Ar()->isHidden() && !w->panel<TruthTest>().pictureShown());
        for (int z = 1; z <= 109; ++z) {
            QCOMPARE(w->board().Z[z]->textColor(), w->board().FontColorZn);
            QCOMPARE(w->board().Z[z]->toolTip(), w->board().NazevPrvku[z]);
        }
        QCOMPARE(windowColour(*w), w->board().Bgr);
    }

    void lanthanoidsOnlyWithTheirBox()
    {
        auto w = std::make_unique<Zorvan>();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->menu().mnuPoz->trigger();
        QTest::mouseClick(w->panel<PlacementTest>().chbLant(), Qt::LeftButton);
        QVERIFY(w->panel<PlacementTest>().chbLant()->isChecked());
        w->menu().mnuCT->trigger();
        QTest::mouseClick(w->panel<TruthTest>().CT_obr(), Qt::LeftButton);
        for (int z = 58; z <= 71; ++z)
            QCOMPARE(w->board().Z[z]->background(), w->board().BgrS);
        QCOMPARE(w->board().Z[90]->background(), w->board().Bgr);
        bool lanthanoidAsked = false;
        for (int k = 0; k < 300 && !lanthanoidAsked; ++k) {
            lanthanoidAsked = w->board().T >= 58 && w->board().T <= 71;
            right(*w);
            if (w->panel<TruthTest>().pictureShown())
                QTest::mouseClick(w->panel<TruthTest>().CT_obr(), Qt::LeftButton);
        }
        QVERIFY(lanthanoidAsked);
    }

    // Every mass asked shows whole in CT_Ar, in both tables: today's eleven digits of
    // phosphorus were cut at both ends. The classic masses keep the big type.
    void everyAskedMassShowsWhole_data()
    {
        QTest::addColumn<bool>("full"); // the 118-element table
        QTest::newRow("classic table") << false;
        QTest::newRow("118-element table") << true;
    }
    void everyAskedMassShowsWhole()
    {
        QFETCH(bool, full);
        if (full)
            writeIni("Prvky: 118\r\n");
        // Every element asked, in an order in which each may follow the one before.
        QList<int> order;
        for (int from = 0; from < TruthSeries::MinDistance; ++from)
            for (int z = TruthSeries::FirstAsked + from; z <= TruthSeries::LastAsked;
                 z += TruthSeries::MinDistance)
                if (TruthSeries::askable(z))
                    order << z;
        desktop->randomSource = nullptr;
        auto w = std::make_unique<Zorvan>();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(w->board().elementCount(), full ? 118 : 109);
        w->menu().mnuPoz->trigger();
        QTest::mouseClick(w->panel<PlacementTest>().chbLant(), Qt::LeftButton); // asked too
        desktop->randoms = {drawing(order[0])};
        w->menu().mnuCT->trigger();
        TruthTest &t = w->panel<TruthTest>();
        QTest::mouseClick(t.CT_obr(), Qt::LeftButton);
        const QFont big = t.CT_Ar()->font();
        const Board &b = w->board();
        for (const int z : std::as_const(order)) {
            if (b.T != z) {
                // A right answer draws the next element; after seven, the picture's click.
                desktop->randoms = {drawing(z)};
                if (t.pictureShown())
                    QTest::mouseClick(t.CT_obr(), Qt::LeftButton);
                else
                    right(*w);
            }
            QCOMPARE(b.T, z);
            const QLabel *ar = t.CT_Ar();
            const QString what = QStringLiteral("%1: %2").arg(z).arg(ar->text());
            QVERIFY2(QFontMetricsF(ar->font()).horizontalAdvance(ar->text())
                    <= ar->contentsRect().width(),
                qPrintable(what));
            if (!full)
                QVERIFY2(ar->font() == big, qPrintable(what));
        }
        QCOMPARE(order.size(), TruthSeries::LastAsked - TruthSeries::FirstAsked - 1);
    }

    // Switching the table in the test: the masses and CT_Ar's tooltip follow the table, the late
    // group left out runs to Og, and no cell of the old series stays coloured.
    void switchingTablesLeavesNoStrayCell()
    {
        desktop->randomSource = nullptr;
        desktop->randoms
            = {drawing(17), drawing(30), drawing(17), drawing(40), drawing(50), drawing(17)};
        auto w = enterTest();
        QVERIFY(w);
        TruthTest &t = w->panel<TruthTest>();
        const Board &b = w->board();
        QCOMPARE(t.CT_Ar()->toolTip(), QStringLiteral(" atomová relativní hmotnost (IUPAC 2001) "));

        // Every cell blank, or in the window's colour where the boxes leave its group out.
        const auto noAnswerShows = [&](int last) {
            for (int z = 1; z <= last; ++z) {
                const VbColor c = inGroups(z) ? windowColour(*w) : b.BgrS;
                QVERIFY2(b.Z[z]->background() == c && b.Z[z]->textColor() == c,
                    qPrintable(QString::number(z)));
                QVERIFY(b.Z[z]->isVisible());
            }
            QCOMPARE(b.Spatne->text(), QStringLiteral("0"));
        };

        w->menu().mnuPrvky->trigger();
        QVERIFY(w->isActive(ModeId::CT));
        QVERIFY(t.pictureShown());
        QCOMPARE(t.CT_Ar()->toolTip(), QStringLiteral(" atomová relativní hmotnost (IUPAC 2024) "));
        noAnswerShows(118);
        QTest::mouseClick(t.CT_obr(), Qt::LeftButton);
        QCOMPARE(b.T, 30);
        QCOMPARE(t.CT_Ar()->text(), QStringLiteral("65,38")); // the 2021 weight of zinc
        answer(*w, QStringLiteral("zinek"), QStringLiteral("Zn"), 30);
        QCOMPARE(b.Z[30]->background(), RightColour);
        QCOMPARE(t.CT_Ar()->text(), QStringLiteral("35,45")); // chlorine's conventional value
        answer(*w, QStringLiteral("chlor"), QStringLiteral("Cl"), 118); // Og is left out
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(desktop->messages[0].text, QStringLiteral(" Tak tenthle to přece být nemůže! "));
        QCOMPARE(b.Z[17]->background(), WrongColour);
        QCOMPARE(b.Z[118]->background(), windowColour(*w));

        w->menu().mnuPrvky->trigger(); // the classic table
        QVERIFY(t.pictureShown());
        QCOMPARE(t.CT_Ar()->toolTip(), QStringLiteral(" atomová relativní hmotnost (IUPAC 2001) "));
        noAnswerShows(109);
        for (int z = 110; z <= 118; ++z)
            QVERIFY(b.Z[z]->isHidden());
        QCOMPARE(b.T, 17);
        QCOMPARE(t.CT_Ar()->text(), QStringLiteral("35,453"));

        w->menu().mnuPrvky->trigger(); // and the 118-element table again
        noAnswerShows(118);
        QTest::mouseClick(t.CT_obr(), Qt::LeftButton); // no other mode while the picture shows
        w->menu().mnuNazvy->trigger();
        QVERIFY(w->isActive(ModeId::Nazvy));
        for (int z = 1; z <= 118; ++z) { // in BgrA only the element the names mode selects
            QCOMPARE(b.Z[z]->background(), z == b.nKlik ? b.BgrA : b.BgrS);
            QCOMPARE(b.Z[z]->textColor(), b.FontColorZn);
            QCOMPARE(b.Z[z]->toolTip(), b.NazevPrvku[z]);
        }
    }

    void savedModeStartsTheTestAndIsSavedAgain()
    {
        writeIni("Stav: Test \xC8T\r\n");
        {
            Zorvan w;
            QVERIFY(w.isActive(ModeId::CT));
            QVERIFY(w.panel<TruthTest>().pictureShown());
            QCOMPARE(w.panel<TruthTest>().CT_stop()->text(), QStringLiteral("START!"));
            w.close();
        }
        QVERIFY(readIni().startsWith("Stav: Test \xC8T\r\n"));
    }
};

QTEST_MAIN(TestTruthTest)
#include "tst_truthtest.moc"
