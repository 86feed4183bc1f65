#include "board/board.h"
#include "board/elementcell.h"
#include "platform/twips.h"
#include "quizsupport.h"
#include "quizzes/placementtest.h"
#include "readonlyfolder.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>
#include <memory>

namespace {

QByteArray readLog()
{
    QFile f(QStringLiteral("Zorvan.log"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The cells of the table that show an asked element (black symbol).
QList<int> askedCells(const Zorvan &w)
{
    QList<int> asked;
    for (int z = 1; z < w.board().cellCount(); ++z)
        if (w.board().Z[z]->textColor() == 0 && w.board().Z[z]->background() != w.board().BgrS)
            asked << z;
    return asked;
}

// A wrong cell for the element asked: a free one.
int wrongCell(const Zorvan &w)
{
    for (int z = 1; z <= 109; ++z)
        if (z != w.board().T
            && w.panel<PlacementTest>().series().cell(z) == PlacementSeries::Cell::Free)
            return z;
    return w.board().T == 1 ? 2 : 1;
}

} // namespace

class TestPlacementTest : public QObject, public WindowFixture
{
    Q_OBJECT
    std::unique_ptr<QRandomGenerator> rng;

    // A shown window in the placement test, the cells clicked with the mouse.
    std::unique_ptr<Zorvan> enterTest()
    {
        auto w = std::make_unique<Zorvan>();
        w->show();
        if (!QTest::qWaitForWindowActive(w.get()))
            return nullptr;
        w->menu().mnuPoz->trigger();
        return w;
    }

    // Answers `count` times, right unless `wrong` says so, one second apart.
    void play(Zorvan &w, int count, const std::function<bool(int)> &wrong = {})
    {
        for (int k = 0; k < count; ++k) {
            const int cell = wrong && wrong(k) ? wrongCell(w) : w.board().T;
            QTest::mouseClick(w.board().Z[cell], Qt::LeftButton);
            desktop->monotonicMs += 1000;
        }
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

    void entryBlanksTheTableAndShowsThePanel()
    {
        desktop->randomSource = nullptr;
        desktop->randoms = {0.5}; // Int(56 × 0.5 + 1): copper
        auto w = enterTest();
        QVERIFY(w);
        PlacementTest &p = w->panel<PlacementTest>();
        QVERIFY(!w->menu().mnuPoz->isEnabled());
        QVERIFY(!w->menu().mnuBarvy0->menuAction()->isEnabled());
        QCOMPARE(w->board().T, 29);
        QCOMPARE(p.TestP()->text(), QStringLiteral("Cu"));
        QVERIFY(p.TestP()->isVisible());
        QCOMPARE(p.TestP()->geometry(), Twips::toRect(2340, 240, 555, 600));
        QCOMPARE(p.TestP()->font().pointSizeF(), w->board().Z[1]->font().pointSizeF() + 3);
        QCOMPARE(background(p.TestP()), w->board().BgrS);
        QCOMPARE(textColor(p.TestP()), w->board().FontColorZn);
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("0"));
        QCOMPARE(w->board().Spatne->text(), QStringLiteral("0"));
        QCOMPARE(w->board().Dobre->geometry(), Twips::toRect(2280, 900, 315, 225));
        QCOMPARE(w->board().Spatne->geometry(), Twips::toRect(2620, 900, 315, 225));
        QCOMPARE(background(w->board().Dobre), RightColour);
        QCOMPARE(background(w->board().Spatne), WrongColour);
        QCOMPARE(p.PocetPr()->text(), QStringLiteral("30"));
        QCOMPARE(p.PocetPr()->geometry(), Twips::toRect(3480, 240, 405, 300));
        QCOMPARE(p.Pocet()->text(), QStringLiteral("počet zkoušených prvků"));
        QCOMPARE(p.chbLant()->text(), QStringLiteral("včetně Lanthanoidů "));
        QCOMPARE(p.chbAct()->text(), QStringLiteral("včetně Aktinoidů"));
        QCOMPARE(p.chbAct()->geometry().topLeft(), Twips::toRect(3480, 850, 1800, 195).topLeft());
        QVERIFY(p.chbAct()->height() >= Twips::toRect(3480, 850, 1800, 195).height());
        QVERIFY(!p.chbLant()->isChecked() && !p.chbAct()->isChecked());
        for (QWidget *c : {static_cast<QWidget *>(w->board().Dobre),
                 static_cast<QWidget *>(p.PocetPr()), static_cast<QWidget *>(p.Pocet()),
                 static_cast<QWidget *>(p.chbLant()), static_cast<QWidget *>(p.chbAct())})
            QVERIFY(c->isVisible());
        for (int z = 1; z <= 109; ++z) {
            const VbColor c = inGroups(z) ? windowColour(*w) : w->board().BgrS;
            QCOMPARE(w->board().Z[z]->background(), c);
            QCOMPARE(w->board().Z[z]->textColor(), c);
            QCOMPARE(w->board().Z[z]->toolTip(), QString());
        }
    }

    void answersColourTheAskedCell()
    {
        auto w = enterTest();
        QVERIFY(w);
        const int first = w->board().T;
        QTest::mouseClick(w->board().Z[first], Qt::LeftButton);
        QCOMPARE(w->board().Z[first]->textColor(), VbColor(0));
        QCOMPARE(w->board().Z[first]->background(), RightColour);
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("1"));
        QCOMPARE(w->panel<PlacementTest>().TestP()->text(), w->board().Z[w->board().T]->text());
        QVERIFY(w->board().T != first);

        // A wrong free cell: the asked one turns red, no message.
        const int second = w->board().T;
        const int wrong = wrongCell(*w);
        QTest::mouseClick(w->board().Z[wrong], Qt::LeftButton);
        QCOMPARE(w->board().Z[second]->background(), WrongColour);
        QCOMPARE(w->board().Z[wrong]->background(), w->board().BgrS);
        QVERIFY(desktop->messages.isEmpty());
        QCOMPARE(w->board().Spatne->text(), QStringLiteral("1"));

        // A cell asked already, and a left-out one: impossible, and wrong.
        QTest::mouseClick(w->board().Z[first], Qt::LeftButton);
        QTest::mouseClick(w->board().Z[95], Qt::LeftButton);
        QCOMPARE(desktop->messages.size(), 2);
        QCOMPARE(desktop->messages[0].icon, Desktop::Icon::Critical);
        QCOMPARE(desktop->messages[0].text, QStringLiteral(" Tak tenthle to přece být nemůže! "));
        QCOMPARE(w->board().Spatne->text(), QStringLiteral("3"));
        QCOMPARE(askedCells(*w).size(), 4);
        QCOMPARE(QApplication::focusWidget(), w->board().Blank);
    }

    void countBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("lanthanoids");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2") << "2" << false << "3";
        QTest::newRow("-5") << "-5" << false << "3";
        QTest::newRow("12,7") << "12,7" << false << "12";
        QTest::newRow("200") << "200" << false << "75";
        QTest::newRow("200 with the lanthanoids") << "200" << true << "89";
    }

    void countBox()
    {
        QFETCH(QString, typed);
        QFETCH(bool, lanthanoids);
        QFETCH(QString, shown);
        auto w = enterTest();
        QVERIFY(w);
        PlacementTest &p = w->panel<PlacementTest>();
        if (lanthanoids)
            QTest::mouseClick(p.chbLant(), Qt::LeftButton);
        // Typed, then the focus leaves the box.
        p.PocetPr()->setFocus();
        p.PocetPr()->selectAll();
        QTest::keyClicks(p.PocetPr(), typed);
        w->board().Blank->setFocus();
        QTRY_COMPARE(p.PocetPr()->text(), shown);
        // Typed and answered without leaving the box: the same count in the end.
        p.PocetPr()->setFocus();
        p.PocetPr()->selectAll();
        QTest::keyClicks(p.PocetPr(), typed);
        QTest::mouseClick(w->board().Z[w->board().T], Qt::LeftButton);
        QTRY_COMPARE(p.PocetPr()->text(), shown);
        QCOMPARE(p.series().nPr, shown.toInt());
        QVERIFY(desktop->messages.isEmpty());
    }

    // The 118-element table, chosen in the test: the count box's limit with the check boxes,
    // and the late box's tooltip names its last element.
    void countBoxIn118Table_data()
    {
        QTest::addColumn<bool>("lanthanoids");
        QTest::addColumn<bool>("late");
        QTest::addColumn<QString>("shown");
        QTest::newRow("neither") << false << false << "75";
        QTest::newRow("lanthanoids") << true << false << "89";
        QTest::newRow("actinoids") << false << true << "104";
        QTest::newRow("both") << true << true << "118";
    }

    void countBoxIn118Table()
    {
        QFETCH(bool, lanthanoids);
        QFETCH(bool, late);
        QFETCH(QString, shown);
        auto w = enterTest();
        QVERIFY(w);
        w->menu().mnuPrvky->trigger();
        QVERIFY(w->isActive(ModeId::Pozice));
        PlacementTest &p = w->panel<PlacementTest>();
        QVERIFY(p.chbAct()->toolTip().endsWith(QStringLiteral("Rutherdfordium až Oganesson)")));
        if (lanthanoids)
            QTest::mouseClick(p.chbLant(), Qt::LeftButton);
        if (late)
            QTest::mouseClick(p.chbAct(), Qt::LeftButton);
        p.PocetPr()->setFocus();
        p.PocetPr()->selectAll();
        QTest::keyClicks(p.PocetPr(), QStringLiteral("200"));
        w->board().Blank->setFocus();
        QTRY_COMPARE(p.PocetPr()->text(), shown);
        QTest::mouseClick(w->board().Z[w->board().T], Qt::LeftButton);
        QCOMPARE(p.series().nPr, shown.toInt());
        for (int z = 110; z <= 118; ++z)
            QCOMPARE(w->board().Z[z]->background(), late ? w->board().BgrS : windowColour(*w));
    }

    void countThatIsNoNumber()
    {
        auto w = enterTest();
        QVERIFY(w);
        PlacementTest &p = w->panel<PlacementTest>();
        const int asked = w->board().T;
        p.PocetPr()->setFocus();
        p.PocetPr()->selectAll();
        QTest::keyClicks(p.PocetPr(), QStringLiteral("abc"));
        QTest::mouseClick(w->board().Z[asked], Qt::LeftButton);
        QCOMPARE(p.PocetPr()->text(), QStringLiteral("30"));
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(desktop->messages[0].icon, Desktop::Icon::Warning);
        QCOMPARE(desktop->messages[0].title, QStringLiteral("Upozornění"));
        QCOMPARE(desktop->messages[0].text, QStringLiteral("Počet musí být číslo!"));
        QCOMPARE(w->board().T, asked); // the click was ignored
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("0"));
        QCOMPARE(askedCells(*w), QList<int> {});
        QCOMPARE(QApplication::focusWidget(), p.PocetPr());

        // Leaving the box with no number: "30" and the warning again.
        p.PocetPr()->setText(QStringLiteral("x"));
        w->board().Blank->setFocus();
        QTRY_COMPARE(desktop->messages.size(), 2);
        QCOMPARE(p.PocetPr()->text(), QStringLiteral("30"));
    }

    void fiveAfterSevenAnswersMakesASeriesOfEight()
    {
        auto w = enterTest();
        QVERIFY(w);
        PlacementTest &p = w->panel<PlacementTest>();
        play(*w, 7);
        p.PocetPr()->setText(QStringLiteral("5"));
        play(*w, 1); // the 8th answer, and the last of a series of 8
        QCOMPARE(p.PocetPr()->text(), QStringLiteral("8"));
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(
            desktop->messages[0].text, QStringLiteral("100 % správně\r\n7 sec.\r\nSkóre: 3,09"));
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("0"));
    }

    void checkBoxesUncoverTheirCells()
    {
        auto w = enterTest();
        QVERIFY(w);
        PlacementTest &p = w->panel<PlacementTest>();
        QTest::mouseClick(p.chbLant(), Qt::LeftButton);
        QVERIFY(p.chbLant()->isChecked());
        p.PocetPr()->setText(QStringLiteral("89"));
        for (int z = 58; z <= 71; ++z) {
            QCOMPARE(w->board().Z[z]->background(), w->board().BgrS);
            QCOMPARE(w->board().Z[z]->textColor(), w->board().BgrS);
        }
        QCOMPARE(w->board().Z[90]->background(), windowColour(*w));

        // An answered lanthanoid keeps its look when the box is cleared again.
        while (w->board().T < 58 || w->board().T > 71)
            play(*w, 1);
        const int answered = w->board().T; // (a series of 89 does not end meanwhile)
        play(*w, 1);
        QTest::mouseClick(p.chbLant(), Qt::LeftButton);
        QVERIFY(!p.chbLant()->isChecked());
        QCOMPARE(w->board().Z[answered]->background(), RightColour);
        for (int z = 58; z <= 71; ++z)
            if (z != answered)
                QCOMPARE(w->board().Z[z]->background(), windowColour(*w));

        // The keyboard changes the box but recolours nothing.
        p.chbAct()->setFocus();
        QTest::keyClick(p.chbAct(), Qt::Key_Space);
        QVERIFY(p.chbAct()->isChecked());
        QCOMPARE(w->board().Z[100]->background(), windowColour(*w));
    }

    // Leaving a group out after more answers than the new limit: the next click scores
    // nothing and blanks every cell, the group left out too.
    void groupLeftOutInMidSeriesRestartsOnABlankTable()
    {
        auto w = enterTest();
        QVERIFY(w);
        PlacementTest &p = *&w->panel<PlacementTest>();
        QTest::mouseClick(p.chbAct(), Qt::LeftButton);
        p.PocetPr()->setText(QStringLiteral("95"));
        play(*w, 80);
        QTest::mouseClick(p.chbAct(), Qt::LeftButton); // limit 75 < 80 answers
        QVERIFY(!p.chbAct()->isChecked());
        QVERIFY(desktop->messages.isEmpty());
        const int asked = w->board().T;
        QTest::mouseClick(w->board().Z[asked], Qt::LeftButton);
        QCOMPARE(w->board().T, asked);
        QCOMPARE(p.TestP()->text(), w->board().Z[asked]->text());
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("0"));
        QCOMPARE(w->board().Spatne->text(), QStringLiteral("0"));
        for (int z = 1; z <= 109; ++z) {
            QCOMPARE(w->board().Z[z]->background(), w->board().BgrS);
            QCOMPARE(w->board().Z[z]->textColor(), w->board().BgrS);
        }
        // A blank cell of the group is no impossible answer; the group is still never asked.
        QTest::mouseClick(w->board().Z[asked == 100 ? 101 : 100], Qt::LeftButton);
        QCOMPARE(w->board().Spatne->text(), QStringLiteral("1"));
        QVERIFY(desktop->messages.isEmpty());
        for (int k = 0; k < 60; ++k) {
            QVERIFY2(w->board().T < 90, qPrintable(QString::number(w->board().T)));
            play(*w, 1);
        }
    }

    void leftOutElementsAreNeverAsked()
    {
        auto w = enterTest();
        QVERIFY(w);
        w->panel<PlacementTest>().PocetPr()->setText(QStringLiteral("75"));
        for (int k = 0; k < 300; ++k) {
            play(*w, 1, [k](int) { return k % 4 == 0; });
            QVERIFY2(!inGroups(w->board().T), qPrintable(QString::number(w->board().T)));
        }
        int results = 0;
        for (const RecordingDesktop::Message &m : std::as_const(desktop->messages))
            results += m.title == QStringLiteral("Výsledek");
        QCOMPARE(results, 4); // four series of 75
    }

    void perfectSeriesWithinOneSecond_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("score");
        QTest::newRow("Czech") << czech << QStringLiteral("0,00");
        QTest::newRow("C") << QLocale::c() << QStringLiteral("0.00");
    }

    void perfectSeriesWithinOneSecond()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, score);
        QLocale::setDefault(locale);
        auto w = enterTest();
        QVERIFY(w);
        w->panel<PlacementTest>().PocetPr()->setText(QStringLiteral("3"));
        for (int k = 0; k < 3; ++k) {
            QTest::mouseClick(w->board().Z[w->board().T], Qt::LeftButton);
            desktop->monotonicMs += 300;
        }
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(desktop->messages[0].icon, Desktop::Icon::Information);
        QCOMPARE(desktop->messages[0].title, QStringLiteral("Výsledek"));
        QCOMPARE(desktop->messages[0].text,
            QStringLiteral("100 % správně\r\n0 sec.\r\nSkóre: ") + score);
    }

    // The seconds are counted as a clock of whole seconds shows them, and the score follows.
    void secondsOfTheClockNotOfTheStopwatch()
    {
        desktop->monotonicMs = 10950;
        auto w = enterTest();
        QVERIFY(w);
        w->panel<PlacementTest>().PocetPr()->setText(QStringLiteral("3"));
        for (qint64 ms : {10950, 12000, 13080}) {
            desktop->monotonicMs = ms;
            QTest::mouseClick(w->board().Z[w->board().T], Qt::LeftButton);
        }
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(
            desktop->messages[0].text, QStringLiteral("100 % správně\r\n3 sec.\r\nSkóre: 5,77"));
    }

    void endOfSeriesOrder()
    {
        auto w = enterTest();
        QVERIFY(w);
        w->menu().mnuLog->setChecked(true);
        w->panel<PlacementTest>().PocetPr()->setText(QStringLiteral("4"));
        play(*w, 3, [](int k) { return k == 1; });
        const int last = w->board().T;
        const QString lastSymbol = w->board().Z[last]->text();
        bool seen = false;
        desktop->onMessage = [&](const RecordingDesktop::Message &m) {
            if (m.title != QStringLiteral("Výsledek"))
                return;
            seen = true;
            // The finished series still shows while the result is read.
            QCOMPARE(w->panel<PlacementTest>().TestP()->text(), lastSymbol);
            QCOMPARE(askedCells(*w).size(), 4);
            QCOMPARE(w->board().Z[last]->background(), RightColour);
            QCOMPARE(w->board().Dobre->text(), QStringLiteral("3"));
            QCOMPARE(w->board().Spatne->text(), QStringLiteral("1"));
            QVERIFY(!QFile::exists(QStringLiteral("Zorvan.log")));
        };
        QTest::mouseClick(w->board().Z[last], Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(desktop->messages.last().text,
            QStringLiteral("75 % správně\r\n3 sec.\r\nSkóre: 10,00"));
        // Then the log line, the cleared table and the next element.
        QCOMPARE(readLog(),
            QByteArray("13.12.2026           Sk\xF3re: 10,00   \xE8"
                       "as: 3 sec.    75 % spr\xE1vn\xEC      (Po\xE8"
                       "et: 4 , Dob\xF8"
                       "e:3, \x8Apatn\xEC:1)\r\n"));
        QCOMPARE(askedCells(*w), QList<int> {});
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("0"));
        QCOMPARE(w->panel<PlacementTest>().TestP()->text(), w->board().Z[w->board().T]->text());
        QCOMPARE(w->panel<PlacementTest>().series().nBody, 0);
    }

    void leavingAndReenteringResumes()
    {
        auto w = enterTest();
        QVERIFY(w);
        play(*w, 2);
        const int asked = w->board().T;
        w->menu().mnuNazvy->trigger();
        QCOMPARE(w->board().T, 0);
        QCOMPARE(w->board().tmpTestZn, asked);
        QVERIFY(w->menu().mnuPoz->isEnabled() && w->menu().mnuBarvy0->menuAction()->isEnabled());
        QVERIFY(!w->panel<PlacementTest>().TestP()->isVisible() && !w->board().Dobre->isVisible());
        for (int z = 1; z <= 109; ++z) {
            QCOMPARE(w->board().Z[z]->textColor(), w->board().FontColorZn);
            QCOMPARE(w->board().Z[z]->toolTip(), w->board().NazevPrvku[z]);
        }
    }

    void reenteringAsksTheSameElement()
    {
        auto w = enterTest();
        QVERIFY(w);
        play(*w, 2);
        const int asked = w->board().T;
        w->menu().mnuOx->trigger();
        w->menu().mnuPoz->trigger();
        QCOMPARE(w->board().T, asked);
        QCOMPARE(w->panel<PlacementTest>().TestP()->text(), w->board().Z[asked]->text());
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("0"));
        QCOMPARE(askedCells(*w), QList<int> {});
    }

    // A series in the 118-element table asks the new cells: Og drawn, answered and logged.
    void seriesIn118TableAsksOganesson()
    {
        desktop->randomSource = nullptr;
        desktop->randoms = {0.5, 0.999999}; // copper first, then Int(118 × r + 1): oganesson
        auto w = enterTest();
        QVERIFY(w);
        PlacementTest &p = w->panel<PlacementTest>();
        w->menu().mnuLog->trigger();
        w->menu().mnuPrvky->trigger(); // the test again, with the element it asked
        QCOMPARE(w->board().T, 29);
        QTest::mouseClick(p.chbAct(), Qt::LeftButton);
        p.PocetPr()->setText(QStringLiteral("3"));
        play(*w, 1);
        QCOMPARE(w->board().T, 118);
        QCOMPARE(p.TestP()->text(), QStringLiteral("Og"));
        QCOMPARE(w->board().Z[118]->background(), w->board().BgrS); // blank until answered
        play(*w, 1, [](int) { return true; });
        QCOMPARE(w->board().Z[118]->background(), WrongColour);
        QCOMPARE(w->board().Z[118]->textColor(), VbColor(0));
        QCOMPARE(askedCells(*w), QList<int>({29}) << 118);
        play(*w, 1); // hydrogen ends the series of 3
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(desktop->messages[0].title, QStringLiteral("Výsledek"));
        QVERIFY(desktop->messages[0].text.startsWith(QStringLiteral("66,6 % správně\r\n2 sec.")));
        // The log line as in the classic table.
        const QList<QByteArray> lines = readLog().split('\n');
        QVERIFY(lines.size() >= 2);
        QVERIFY(lines[lines.size() - 2].startsWith("13.12.2026           Sk\xF3re: "));
        QVERIFY(lines[lines.size() - 2].endsWith("(Po\xE8"
                                                 "et: 3 , Dob\xF8"
                                                 "e:2, \x8Apatn\xEC:1)\r"));
        QCOMPARE(askedCells(*w), QList<int> {});
        QCOMPARE(w->board().Z[118]->background(), w->board().BgrS);
    }

    // Switching the table in the test: a new series on the table shown, no cell of the old one
    // left coloured, the new cells hidden in the classic table and blank or left out in the
    // 118-element one, and every cell back to normal when the test is left.
    void switchingTablesLeavesNoStrayCell()
    {
        desktop->randomSource = nullptr;
        desktop->randoms = {0.5, 116.5 / 118, 0.999999}; // copper, tennessine, oganesson
        auto w = enterTest();
        QVERIFY(w);
        PlacementTest &p = w->panel<PlacementTest>();
        const Board &b = w->board();
        w->menu().mnuPrvky->trigger();
        QTest::mouseClick(p.chbAct(), Qt::LeftButton);
        p.PocetPr()->setText(QStringLiteral("118"));
        play(*w, 2); // copper and tennessine, right
        QCOMPARE(b.Z[117]->background(), RightColour);
        QCOMPARE(b.T, 118);

        const auto noAnswerShows = [&](int last) {
            for (int z = 1; z <= last; ++z) {
                const VbColor c = (z >= 58 && z <= 71) ? windowColour(*w) : b.BgrS;
                QVERIFY2(b.Z[z]->background() == c && b.Z[z]->textColor() == c,
                    qPrintable(QString::number(z)));
                QVERIFY(b.Z[z]->isVisible());
            }
            QCOMPARE(b.Dobre->text(), QStringLiteral("0"));
        };
        w->menu().mnuPrvky->trigger(); // the classic table
        QVERIFY(w->isActive(ModeId::Pozice));
        noAnswerShows(109);
        for (int z = 110; z <= 118; ++z)
            QVERIFY(b.Z[z]->isHidden());
        QCOMPARE(p.PocetPr()->text(), QStringLiteral("30")); // the classic table's own length
        QVERIFY(b.T >= 1 && b.T <= 56); // Og is no element of this table: one drawn anew
        QCOMPARE(p.TestP()->text(), b.Z[b.T]->text());

        w->menu().mnuPrvky->trigger(); // and the 118-element table again
        noAnswerShows(118);
        w->menu().mnuNazvy->trigger();
        for (int z = 1; z <= 118; ++z) { // in BgrA only the element the names mode selects
            QCOMPARE(b.Z[z]->background(), z == b.nKlik ? b.BgrA : b.BgrS);
            QCOMPARE(b.Z[z]->textColor(), b.FontColorZn);
            QCOMPARE(b.Z[z]->toolTip(), b.NazevPrvku[z]);
        }
    }

    // The length chosen for each table stays its own: 118 in today's table is 118 again after a
    // visit to the classic one, which kept its own length meanwhile. No series is under way, so
    // nothing is asked.
    void lengthIsKeptForEachTable()
    {
        auto w = enterTest();
        QVERIFY(w);
        PlacementTest &p = w->panel<PlacementTest>();
        QTest::mouseClick(p.chbLant(), Qt::LeftButton);
        QTest::mouseClick(p.chbAct(), Qt::LeftButton);
        const auto choose = [&](const QString &count) {
            p.PocetPr()->setFocus();
            p.PocetPr()->selectAll();
            QTest::keyClicks(p.PocetPr(), count);
            w->board().Blank->setFocus();
            QTRY_COMPARE(p.PocetPr()->text(), count);
        };
        choose(QStringLiteral("100"));
        w->menu().mnuPrvky->trigger();
        QCOMPARE(p.PocetPr()->text(), QStringLiteral("100")); // first shown: the length goes along
        choose(QStringLiteral("118"));
        w->menu().mnuPrvky->trigger();
        QCOMPARE(p.PocetPr()->text(), QStringLiteral("100"));
        w->menu().mnuPrvky->trigger();
        QCOMPARE(p.PocetPr()->text(), QStringLiteral("118"));
        QTest::mouseClick(w->board().Z[w->board().T], Qt::LeftButton);
        QCOMPARE(p.series().nPr, 118);
        // Through another mode alike.
        w->menu().mnuNazvy->trigger();
        w->menu().mnuPrvky->trigger();
        w->menu().mnuPoz->trigger();
        QCOMPARE(p.PocetPr()->text(), QStringLiteral("100"));
        QVERIFY(desktop->questions.isEmpty());
        QVERIFY(desktop->messages.isEmpty());
    }

    // A switch of tables in the middle of a series ends it, so it asks first: No keeps the
    // table and the series, Yes switches and starts anew.
    void switchInMidSeriesAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void switchInMidSeriesAsksFirst()
    {
        QFETCH(bool, yes);
        auto w = enterTest();
        QVERIFY(w);
        const PlacementTest &p = w->panel<PlacementTest>();
        const Board &b = w->board();
        play(*w, 2, [](int k) { return k == 1; }); // one right, one wrong
        const QList<int> asked = askedCells(*w);
        const int t = b.T;
        desktop->questionAnswers = {yes};
        w->menu().mnuPrvky->trigger();

        QCOMPARE(desktop->questions.size(), 1);
        QCOMPARE(desktop->questions[0].title, QStringLiteral("Přepnutí tabulky"));
        QCOMPARE(desktop->questions[0].text,
            QStringLiteral("Přepnutím tabulky skončí rozehraná série testu (zodpovězeno 2 z 30). "
                           "Přepnout tabulku?"));
        QVERIFY(w->isActive(ModeId::Pozice));
        QCOMPARE(b.edition(), yes ? PrvkyData::Edition::Iupac2024 : PrvkyData::Edition::Classic109);
        QCOMPARE(w->menu().mnuPrvky->isChecked(), yes);
        if (yes) {
            QCOMPARE(askedCells(*w), QList<int> {});
            QCOMPARE(p.series().nBody, 0);
            QCOMPARE(b.Dobre->text(), QStringLiteral("0"));
            return;
        }
        QCOMPARE(askedCells(*w), asked);
        QCOMPARE(b.T, t);
        QCOMPARE(p.series().nBody, 2);
        QCOMPARE(b.Spatne->text(), QStringLiteral("1"));
        QTest::mouseClick(b.Z[b.T], Qt::LeftButton); // the series goes on
        QCOMPARE(b.Dobre->text(), QStringLiteral("2"));
        QCOMPARE(p.series().nBody, 3);
    }

    void logClearedThenTwoSeries()
    {
        auto w = enterTest();
        QVERIFY(w);
        w->menu().mnuLogClear->trigger();
        w->menu().mnuLog->trigger();
        QVERIFY(w->menu().mnuLog->isChecked());
        w->panel<PlacementTest>().PocetPr()->setText(QStringLiteral("3"));
        play(*w, 6);
        const QList<QByteArray> lines = readLog().split('\n');
        QCOMPARE(lines.size(), 4); // three lines and the empty rest
        QCOMPARE(lines[0],
            QByteArray("V\xFDsledky testov\xE1n\xED znalosti um\xEDst\xECn\xED prvk\xF9 v "
                       "periodick\xE9 tabulce prvk\xF9\r"));
        QVERIFY(lines[1].startsWith("13.12.2026           Sk\xF3re: "));
        QVERIFY(lines[2].endsWith("(Po\xE8"
                                  "et: 3 , Dob\xF8"
                                  "e:3, \x8Apatn\xEC:0)\r"));
    }

    void loggingOffLeavesTheFileAlone()
    {
        QFile f(QStringLiteral("Zorvan.log"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kept\r\n");
        f.close();
        auto w = enterTest();
        QVERIFY(w);
        QVERIFY(!w->menu().mnuLog->isChecked());
        w->panel<PlacementTest>().PocetPr()->setText(QStringLiteral("3"));
        play(*w, 3);
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(readLog(), QByteArray("kept\r\n"));
    }

    void unwritableLogWarnsAndTheTestGoesOn()
    {
        QVERIFY(QDir::current().mkdir(QStringLiteral("Zorvan.log")));
        auto w = enterTest();
        QVERIFY(w);
        w->menu().mnuLog->setChecked(true);
        w->panel<PlacementTest>().PocetPr()->setText(QStringLiteral("3"));
        play(*w, 3);
        QCOMPARE(desktop->messages.size(), 2);
        QCOMPARE(desktop->messages[0].title, QStringLiteral("Výsledek"));
        const RecordingDesktop::Message &warning = desktop->messages[1];
        QCOMPARE(warning.icon, Desktop::Icon::Warning);
        QCOMPARE(warning.title, QStringLiteral("Upozornění"));
        QVERIFY(warning.text.contains(cwd->file(QStringLiteral("Zorvan.log"))));
        QCOMPARE(askedCells(*w), QList<int> {}); // the next series is ready
        play(*w, 1);
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("1"));

        w->menu().mnuLogClear->trigger();
        QCOMPARE(desktop->messages.size(), 3);
        QCOMPARE(desktop->messages[2].title, QStringLiteral("Upozornění"));
        QVERIFY(desktop->messages[2].text.contains(cwd->file(QStringLiteral("Zorvan.log"))));
    }

    // A shared class folder the pupil may not write to: the log menu and the end of a series
    // behave alike. The pupil's own writable log is cleared in place and then written to; with
    // no log, or one they may not write, both warn and name the file.
    void logInAReadOnlyFolder_data()
    {
        QTest::addColumn<bool>("hasLog");
        QTest::addColumn<bool>("writable");
        QTest::newRow("the pupil's own log") << true << true;
        QTest::newRow("no log") << false << false;
        QTest::newRow("a log the pupil may not write") << true << false;
    }

    void logInAReadOnlyFolder()
    {
        QFETCH(bool, hasLog);
        QFETCH(bool, writable);
        ReadOnlyFolder folder("Stav: Nazvy\r\n");
        const QString log = folder.file(QStringLiteral("Zorvan.log"));
        if (hasLog) {
            QVERIFY(folder.add(QStringLiteral("Zorvan.log"), "old line\r\n"));
            QFile f(log);
            QVERIFY(f.setPermissions(writable
                    ? QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther
                    : QFile::ReadOwner | QFile::ReadOther));
        }
        QDir::setCurrent(folder.path()); // the fixture's TempCwd restores the old one
        CzechQtTexts texts;
        auto w = enterTest();
        QVERIFY(w);
        OrdinaryUser user;
        if (!folder.usable())
            QSKIP(ReadOnlyFolder::unusableReason());
        w->menu().mnuLog->setChecked(true);
        w->menu().mnuLogClear->trigger();
        w->panel<PlacementTest>().PocetPr()->setText(QStringLiteral("3"));
        play(*w, 3);
        const QByteArray now = readLog();
        // The answers file cannot be made in the folder: told once, at the first answer.
        const QString answers = folder.file(QStringLiteral("Zorvan-odpovedi.csv"));
        if (writable) {
            QCOMPARE(desktop->messages.size(), 2); // the answers file, the result
            QVERIFY(desktop->messages[0].text.contains(answers));
            QVERIFY(now.startsWith("V\xFDsledky testov\xE1n\xED"));
            QCOMPARE(now.count("\r\n"), 2);
        } else {
            // The clearing, the answers file, the result, the log.
            QCOMPARE(desktop->messages.size(), 4);
            QVERIFY(desktop->messages[1].text.contains(answers));
            for (const int i : {0, 3}) {
                QCOMPARE(desktop->messages[i].title, QStringLiteral("Upozornění"));
                QVERIFY(desktop->messages[i].text.contains(log));
            }
            QCOMPARE(now, hasLog ? QByteArray("old line\r\n") : QByteArray());
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
            hasLog ? QStringList({"Zorvan.ini", "Zorvan.log"}) : QStringList {"Zorvan.ini"});
    }

    void blackCellBackgroundNeverHangs()
    {
        auto w = std::make_unique<Zorvan>();
        w->board().BgrS = 0; // a colour the settings file refuses, but black is a colour
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->menu().mnuPoz->trigger();
        play(*w, 30, [](int k) { return k % 3 == 0; });
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(desktop->messages[0].text.left(14), QStringLiteral("66,6 % správně"));
        play(*w, 30);
        QCOMPARE(desktop->messages.size(), 2);
    }

    void seriesAcrossMidnight()
    {
        desktop->clock = QDateTime(QDate(2026, 12, 13), QTime(23, 59, 50));
        desktop->monotonicMs = 1000000;
        auto w = enterTest();
        QVERIFY(w);
        w->menu().mnuLog->setChecked(true);
        w->panel<PlacementTest>().PocetPr()->setText(QStringLiteral("3"));
        play(*w, 2);
        desktop->clock = QDateTime(QDate(2026, 12, 14), QTime(0, 0, 10));
        desktop->monotonicMs = 1020000;
        QTest::mouseClick(w->board().Z[w->board().T], Qt::LeftButton);
        QCOMPARE(desktop->messages.size(), 1);
        QVERIFY(desktop->messages[0].text.contains(QStringLiteral("\r\n20 sec.\r\n")));
        QVERIFY(readLog().startsWith("14.12.2026           Sk\xF3re: 38,49   \xE8"
                                     "as: 20 sec."));
    }

    void savedModeStartsTheTest()
    {
        writeIni("Stav: Test Pozice\r\n");
        desktop->randomSource = nullptr;
        desktop->randoms = {0.0};
        {
            Zorvan w;
            QVERIFY(!w.menu().mnuPoz->isEnabled());
            QCOMPARE(w.board().T, 1);
            QCOMPARE(w.panel<PlacementTest>().TestP()->text(), QStringLiteral("H"));
            w.close();
        }
        QVERIFY(readIni().startsWith("Stav: Test Pozice\r\n"));
    }

    // Random counts, check-box flips by mouse and keyboard, clicks anywhere, clock jumps and
    // a black cell background: thousands of answers, and the bookkeeping always adds up.
    void randomAnswersNeverHangOrCrash()
    {
        const quint32 seed = qEnvironmentVariableIsSet("ZORVAN_SEED")
            ? quint32(qEnvironmentVariableIntValue("ZORVAN_SEED"))
            : 20261213u;
        QRandomGenerator r(seed);
        auto w = enterTest();
        QVERIFY(w);
        PlacementTest &p = w->panel<PlacementTest>();
        w->menu().mnuLog->setChecked(true);
        static const QStringList counts {QStringLiteral("30"), QStringLiteral("3"),
            QStringLiteral("2"), QStringLiteral("-5"), QStringLiteral("12,7"),
            QStringLiteral("200"), QStringLiteral("abc"), QString(),
            QStringLiteral("99999999999999999999999"), QStringLiteral("1e400"),
            QStringLiteral("-1e400"), QStringLiteral("nan"), QStringLiteral("5"),
            QStringLiteral("109"), QStringLiteral("4")};
        const auto fail = [&](int step, const char *what) {
            return qPrintable(QStringLiteral("seed %1 (ZORVAN_SEED), step %2: %3")
                                  .arg(seed)
                                  .arg(step)
                                  .arg(QLatin1String(what)));
        };
        for (int step = 0; step < 4000; ++step) {
            switch (r.bounded(40)) {
            case 0:
                p.PocetPr()->setText(counts[r.bounded(int(counts.size()))]);
                break;
            case 1:
                QTest::mouseClick(r.bounded(2) ? p.chbLant() : p.chbAct(), Qt::LeftButton);
                break;
            case 2: // the keyboard: the box changes, the cells do not
                (r.bounded(2) ? p.chbLant() : p.chbAct())->toggle();
                break;
            case 3:
                desktop->monotonicMs += qint64(r.bounded(100000)) - 50000; // even backwards
                break;
            case 4:
                w->board().Blank->setFocus();
                break;
            default: {
                const int cell = r.bounded(3) ? w->board().T : int(r.bounded(110));
                w->ZClick(cell);
                desktop->monotonicMs += r.bounded(3000);
            }
            }
            QCoreApplication::processEvents();
            const PlacementSeries &s = p.series();
            QVERIFY2(w->board().T >= 1 && w->board().T <= 109, fail(step, "T out of the table"));
            QVERIFY2(w->board().T == s.T, fail(step, "the window's T differs"));
            QVERIFY2(s.nBody == s.dobre + s.spatne, fail(step, "counts do not add up"));
            QVERIFY2(w->board().Dobre->text().toInt() == s.dobre
                    && w->board().Spatne->text().toInt() == s.spatne,
                fail(step, "captions differ from the counts"));
            QVERIFY2(askedCells(*w).size() == s.nBody, fail(step, "asked cells differ"));
            QVERIFY2(s.nBody < PlacementSeries::limit(true, true), fail(step, "series too long"));
            QVERIFY2(p.TestP()->text() == w->board().Z[w->board().T]->text(),
                fail(step, "TestP differs"));
            if (step == 2000)
                w->board().BgrS = 0; // black from here on: a new entry paints with it
            if (step == 2001) {
                w->menu().mnuNazvy->trigger();
                w->menu().mnuPoz->trigger();
            }
        }
        int results = 0;
        for (const RecordingDesktop::Message &m : std::as_const(desktop->messages))
            results += m.title == QStringLiteral("Výsledek");
        QVERIFY2(results > 10, fail(4000, "too few series ended"));
        QCOMPARE(readLog().count("Sk\xF3re: "), results);
    }
};

QTEST_MAIN(TestPlacementTest)
#include "tst_placementtest.moc"
