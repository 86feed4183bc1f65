#include "board/board.h"
#include "board/elementcell.h"
#include "modes/namesmode.h"
#include "testsupport.h"
#include "window/keyboard.h"
#include "window/zorvan.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QResource>
#include <cstring>

namespace {

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// Keys go where the window's key preview sees them: the focused control.
QWidget *keyTarget(Zorvan &w)
{
    QWidget *f = QApplication::focusWidget();
    return f ? f : &w;
}

void type(Zorvan &w, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(keyTarget(w), c.toLatin1());
}

void press(Zorvan &w, Qt::Key key)
{
    QTest::keyClick(keyTarget(w), key);
}

int cellsIn(const Zorvan &w, VbColor colour)
{
    int n = 0;
    for (int z = 1; z <= 109; ++z)
        n += w.board().Z[z]->background() == colour;
    return n;
}

} // namespace

class TestNamesMode : public QObject, public WindowFixture
{
    Q_OBJECT

    Zorvan &shownWindow()
    {
        w = std::make_unique<Zorvan>();
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("window not active");
        return *w;
    }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void entryClearsTheClipboardAndShowsPlaceholders()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("from before"));
        Zorvan &z = shownWindow();
        QCOMPARE(clipboardText(), QString());
        QCOMPARE(z.board().Text[1]->text(), QStringLiteral("  Český název"));
        QCOMPARE(z.board().Text[2]->text(), QStringLiteral("  Latinský název"));
        QCOMPARE(z.board().Text[3]->text(), QStringLiteral("  Anglický název"));
        QCOMPARE(z.board().Text[4]->text(), QStringLiteral("  Německý název"));
        for (int i = 5; i <= 8; ++i)
            QCOMPARE(z.board().Text[i]->text(), QString());
        for (int i = 1; i <= 8; ++i)
            QVERIFY(z.board().Text[i]->isVisible());
        QVERIFY(!z.board().Frame->isVisible());
        QCOMPARE(z.board().Text[8]->toolTip(),
            QStringLiteral(" Kliknutím zde se vymaže obsah schránky! "));
        QVERIFY(z.panel<NamesMode>().Czech()->isVisible()
            && !z.panel<NamesMode>().Slovak()->isVisible());
        QVERIFY(z.panel<NamesMode>().Latin()->isVisible()
            && z.panel<NamesMode>().English()->isVisible()
            && z.panel<NamesMode>().German()->isVisible());
        QCOMPARE(z.panel<NamesMode>().German()->geometry(), QRect(133, 74, 14, 10));
        QCOMPARE(z.panel<NamesMode>().Data()[2]->text(), QStringLiteral("Ar"));
        QCOMPARE(z.panel<NamesMode>().Data()[2]->toolTip(),
            QStringLiteral(" Atomová relativní hmotnost (IUPAC 1995) "));
        // The pictures are drawn from the resources: the Czech flag is red at its lower right
        // corner, the Slovak one blue in the middle of its fly.
        const QImage cz = z.panel<NamesMode>().Czech()->pixmap().toImage();
        const QColor lowerRight = cz.pixelColor(cz.width() - 3, cz.height() - 2);
        QVERIFY2(lowerRight.red() > 150 && lowerRight.green() < 100, qPrintable(lowerRight.name()));
        const QImage sk = z.panel<NamesMode>().Slovak()->pixmap().toImage();
        const QColor fly = sk.pixelColor(sk.width() - 3, sk.height() / 2);
        QVERIFY2(fly.blue() > 120 && fly.red() < 80, qPrintable(fly.name()));
    }

    // The value boxes show the text pointer; the clipboard box, its frame, the labels and the
    // pictures the arrow.
    // The Ar caption names the table whose masses and names the boxes show, in either table
    // and also when the table changed while another mode was active.
    void captionAndBoxesFollowTheTable()
    {
        Zorvan &z = shownWindow();
        const Board &b = z.board();
        const QLabel *ar = z.panel<NamesMode>().Data()[2];
        const QString classic = QStringLiteral(" Atomová relativní hmotnost (IUPAC 1995) ");
        QCOMPARE(ar->toolTip(), classic);

        z.menu().mnuPrvky->trigger();
        QCOMPARE(ar->toolTip(), QStringLiteral(" Atomová relativní hmotnost (IUPAC 2024) "));
        QTest::mouseClick(b.Z[103], Qt::LeftButton);
        QCOMPARE(b.Text[3]->text(), QStringLiteral("  Lawrencium"));
        QCOMPARE(b.Text[4]->text(), QStringLiteral("  s Lawrencium"));
        QCOMPARE(b.Text[6]->text(), QStringLiteral("266"));

        z.menu().mnuMr->trigger();
        z.menu().mnuPrvky->trigger();
        z.menu().mnuNazvy->trigger();
        QCOMPARE(ar->toolTip(), classic);
        QTest::mouseClick(b.Z[103], Qt::LeftButton);
        QCOMPARE(b.Text[3]->text(), QStringLiteral("  Laurentium"));
        QCOMPARE(b.Text[6]->text(), QStringLiteral("262"));
    }

    void pointerShapes()
    {
        Zorvan &z = shownWindow();
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(z.board().Text[i]->cursor().shape(), Qt::IBeamCursor);
        const QList<QWidget *> arrows {z.board().Text[8], z.board().Frame,
            z.panel<NamesMode>().Data()[1], z.panel<NamesMode>().Data()[2],
            z.panel<NamesMode>().Data()[3], z.panel<NamesMode>().Czech(),
            z.panel<NamesMode>().Slovak(), z.panel<NamesMode>().Latin(),
            z.panel<NamesMode>().English(), z.panel<NamesMode>().German()};
        for (QWidget *c : arrows)
            QVERIFY2(c->cursor().shape() == Qt::ArrowCursor, qPrintable(c->objectName()));
    }

    // The build draws each flag at the size of its place, at 1x and 2x (src/CMakeLists.txt
    // lists the sizes); a place that moved would get a blurred, scaled picture.
    void flagsAreDrawnAtTheSizeOfTheirPlaces()
    {
        Zorvan z;
        const auto drawnSize = [](const QString &file) {
            const QResource r(file);
            quint32 header[2] = {};
            if (r.isValid() && r.size() >= qint64(sizeof header))
                std::memcpy(header, r.data(), sizeof header);
            return QSize(int(header[0]), int(header[1]));
        };
        const QList<std::pair<QLabel *, QString>> flags {{z.panel<NamesMode>().Czech(), "flag_cz"},
            {z.panel<NamesMode>().Slovak(), "flag_sk"}, {z.panel<NamesMode>().Latin(), "latin"},
            {z.panel<NamesMode>().English(), "flag_uk"},
            {z.panel<NamesMode>().German(), "flag_de"}};
        for (const auto &[label, name] : flags) {
            QCOMPARE(drawnSize(":/artwork/" + name + ".argb"), label->size());
            QCOMPARE(drawnSize(":/artwork/" + name + "@2x.argb"), label->size() * 2);
        }
    }

    // Every relative atomic mass shows whole in the box Ar, in both tables; the eleven digits
    // of today's P, F and Cs take smaller type, the classic masses keep the box's own.
    void everyMassShowsWhole_data()
    {
        QTest::addColumn<bool>("full"); // the 118-element table
        QTest::newRow("classic table") << false;
        QTest::newRow("118-element table") << true;
    }
    void everyMassShowsWhole()
    {
        QFETCH(bool, full);
        Zorvan &z = shownWindow();
        if (full)
            z.menu().mnuPrvky->trigger();
        const Board &b = z.board();
        QLineEdit *ar = b.Text[6];
        const QFont own = ar->font();
        // The box's contents less the two pixels a line edit keeps clear on either side.
        const int room = ar->contentsRect().width() - 4;
        for (int n = 1; n <= b.elementCount(); ++n) {
            QTest::mouseClick(b.Z[n], Qt::LeftButton);
            const QString what = QStringLiteral("%1: %2").arg(n).arg(ar->text());
            QVERIFY2(!ar->text().isEmpty(), qPrintable(what));
            QVERIFY2(
                QFontMetricsF(ar->font()).horizontalAdvance(ar->text()) <= room, qPrintable(what));
            if (!full)
                QVERIFY2(ar->font() == own, qPrintable(what));
        }
        if (full) { // "30,973761998" in smaller type, iron again in the box's own
            QTest::mouseClick(b.Z[15], Qt::LeftButton);
            QCOMPARE(ar->text().size(), 12);
            QVERIFY(ar->font().pointSizeF() < own.pointSizeF());
            QTest::mouseClick(b.Z[26], Qt::LeftButton);
            QCOMPARE(ar->font(), own);
        }
    }

    void ironUnderACzechLocale()
    {
        Zorvan &z = shownWindow();
        QTest::mouseClick(z.board().Z[26], Qt::LeftButton);
        const QStringList texts {
            "  Železo  ", "  Ferrum", "  Iron", "  s Eisen", "26", "55,845", "1,8"};
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(z.board().Text[i]->text(), texts.at(i - 1));
        QCOMPARE(z.board().Z[26]->background(), z.board().BgrA);
        QCOMPARE(z.board().nKlik, qint16(26));

        // Clicking the selected cell again keeps it selected.
        QTest::mouseClick(z.board().Z[26], Qt::LeftButton);
        QCOMPARE(z.board().Z[26]->background(), z.board().BgrA);

        // A noble gas has no electronegativity; a radioactive element a whole mass.
        z.ZClick(2);
        QCOMPARE(z.board().Text[7]->text(), QStringLiteral("0"));
        QCOMPARE(z.board().Z[26]->background(), z.board().BgrS);
        z.ZClick(84);
        QCOMPARE(z.board().Text[6]->text(), QStringLiteral("209"));
    }

    void copyRule_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("control"); // "Text4" or "Data2"
        QTest::addColumn<QString>("copied");
        QTest::newRow("German name of hydrogen") << 1 << "Text4"
                                                 << "r Wasserstoff";
        QTest::newRow("German name of iron") << 26 << "Text4"
                                             << "s Eisen";
        QTest::newRow("national name without blanks") << 26 << "Text1"
                                                      << "Železo";
        QTest::newRow("Latin name") << 26 << "Text2"
                                    << "Ferrum";
        QTest::newRow("English name") << 29 << "Text3"
                                      << "Copper";
        QTest::newRow("proton number") << 26 << "Text5"
                                       << "26";
        QTest::newRow("mass") << 26 << "Text6"
                              << "55,845";
        QTest::newRow("label Ar copies the mass") << 26 << "Data2"
                                                  << "55,845";
        QTest::newRow("label Z") << 79 << "Data1"
                                 << "79";
        QTest::newRow("label E") << 26 << "Data3"
                                 << "1,8";
    }

    void copyRule()
    {
        QFETCH(int, element);
        QFETCH(QString, control);
        QFETCH(QString, copied);
        Zorvan &z = shownWindow();
        QTest::mouseClick(z.board().Z[element], Qt::LeftButton);
        auto *target = z.findChild<QWidget *>(control);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(clipboardText(), copied);
        QVERIFY(z.board().Frame->isVisible() && z.board().Text[8]->isVisible());
        QCOMPARE(z.board().Text[8]->text(), copied);
        QCOMPARE(QApplication::focusWidget(), z.board().Blank);
        QVERIFY(!z.board().Text[control.right(1).toInt()]->hasSelectedText());
        // The click belongs to the panel, not to the window's background.
        QCOMPARE(z.board().Z[element]->background(), z.board().BgrA);

        // A double-click does what a click does.
        QGuiApplication::clipboard()->clear();
        QTest::mouseDClick(target, Qt::LeftButton);
        QCOMPARE(clipboardText(), copied);
        QVERIFY(z.board().Frame->isVisible());
    }

    void clipboardBoxTogglesOnItsClicks()
    {
        Zorvan &z = shownWindow();
        z.ZClick(26);
        QTest::mouseClick(z.board().Text[3], Qt::LeftButton);
        QCOMPARE(clipboardText(), QStringLiteral("Iron"));

        // A click on the copied text empties the clipboard and hides the box.
        QTest::mouseClick(z.board().Text[8], Qt::LeftButton);
        QCOMPARE(clipboardText(), QString());
        QCOMPARE(z.board().Text[8]->text(), QString());
        QVERIFY(!z.board().Frame->isVisible());
        QVERIFY(z.board().Text[8]->isVisible()); // the empty field still lies there

        // Clicked again while empty, it shows the empty box.
        QTest::mouseClick(z.board().Text[8], Qt::LeftButton);
        QVERIFY(z.board().Frame->isVisible());
        QCOMPARE(z.board().Text[8]->text(), QString());

        // A click on the box's frame empties the clipboard as its tooltip says.
        QTest::mouseClick(z.board().Text[2], Qt::LeftButton);
        QCOMPARE(clipboardText(), QStringLiteral("Ferrum"));
        QTest::mouseClick(z.board().Frame, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(clipboardText(), QString());
        QVERIFY(!z.board().Frame->isVisible());
        QCOMPARE(z.board().Z[26]->background(), z.board().BgrA);
    }

    void emptyValueBoxCopiesNothing()
    {
        Zorvan &z = shownWindow();
        QTest::mouseClick(z.board().Text[2], Qt::LeftButton); // the placeholder can be copied
        QCOMPARE(clipboardText(), QStringLiteral("Latinský název"));
        QTest::mouseClick(z.board().Text[6], Qt::LeftButton); // empty before any element
        QCOMPARE(clipboardText(), QString());
        QVERIFY(!z.board().Frame->isVisible());
        QCOMPARE(z.board().Text[8]->text(), QString());
    }

    void textEightKeepsItsCopyInTheMrModeOnly()
    {
        Zorvan &z = shownWindow();
        z.menu().mnuMr->trigger();
        // The formula mode shows its computed mass in the box.
        z.board().Text[8]->setText(QStringLiteral("58,44"));
        z.board().Text[8]->show();
        z.board().Frame->show();
        z.panel<NamesMode>().Text_Click(8);
        QCOMPARE(clipboardText(), QStringLiteral("58,44"));
        QCOMPARE(z.board().Text[8]->text(), QStringLiteral("58,44"));
        QVERIFY(z.board().Frame->isVisible());
        z.panel<NamesMode>().Text_Click(8); // copies it again
        QCOMPARE(clipboardText(), QStringLiteral("58,44"));

        // In any other mode the same click empties clipboard and box.
        z.menu().mnuOx->trigger();
        z.board().Text[8]->setText(QStringLiteral("Najít: Fe"));
        z.board().Text[8]->show();
        z.board().Frame->show();
        QTest::mouseClick(z.board().Text[8], Qt::LeftButton);
        QCOMPARE(clipboardText(), QString());
        QVERIFY(!z.board().Frame->isVisible());
    }

    void teardownHidesThePanelAndKeepsTheClipboard()
    {
        Zorvan &z = shownWindow();
        z.ZClick(26);
        QTest::mouseClick(z.board().Text[4], Qt::LeftButton);
        z.menu().mnuOx->trigger();
        QCOMPARE(clipboardText(), QStringLiteral("s Eisen"));
        for (int i = 1; i <= 8; ++i)
            QVERIFY(!z.board().Text[i]->isVisible());
        for (QWidget *c : std::initializer_list<QWidget *> {z.panel<NamesMode>().Czech(),
                 z.panel<NamesMode>().Slovak(), z.panel<NamesMode>().Latin(),
                 z.panel<NamesMode>().English(), z.panel<NamesMode>().German(),
                 z.panel<NamesMode>().Data()[1], z.panel<NamesMode>().Data()[2],
                 z.panel<NamesMode>().Data()[3], z.board().Frame})
            QVERIFY(!c->isVisible());
        QVERIFY(z.menu().mnuNazvy->isEnabled());

        // Back in the names mode the element is shown again and the clipboard emptied.
        z.menu().mnuNazvy->trigger();
        QCOMPARE(z.board().Text[4]->text(), QStringLiteral("  s Eisen"));
        QCOMPARE(clipboardText(), QString());
    }

    void typedSymbolsSelect()
    {
        Zorvan &z = shownWindow();
        type(z, QStringLiteral("N"));
        QCOMPARE(z.board().element.ProtonC, qint16(7));
        QVERIFY(z.board().Frame->isVisible() && z.board().Text[8]->isVisible());
        QCOMPARE(z.board().Text[8]->text(), QStringLiteral("Najít: N"));
        type(z, QStringLiteral("a"));
        QCOMPARE(z.board().element.ProtonC, qint16(11));
        QCOMPARE(z.board().Text[8]->text(), QStringLiteral("Najít: Na"));
        QCOMPARE(z.board().Z[7]->background(), z.board().BgrS);
        QCOMPARE(z.board().Z[11]->background(), z.board().BgrA);
        type(z, QStringLiteral("C"));
        QCOMPARE(z.board().element.ProtonC, qint16(6));
        QCOMPARE(z.board().Text[1]->text(), QStringLiteral("  Uhlík  "));
        QCOMPARE(cellsIn(z, z.board().BgrA), 1);

        // A key outside 0…z empties the buffer and hides the box.
        press(z, Qt::Key_Space);
        QCOMPARE(z.keyboard().strBuff, QString());
        QVERIFY(!z.board().Frame->isVisible() && !z.board().Text[8]->isVisible());
        QCOMPARE(z.board().element.ProtonC, qint16(6));
    }

    // After "Na", the keys that type a character outside 0…z clear the search; Tab and Delete
    // type none and leave it. Each key comes with the text the desktop gives it.
    void keysThatClearTheSearch_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("clears");
        QTest::newRow("Tab") << Qt::Key_Tab << "\t" << false;
        QTest::newRow("Shift+Tab") << Qt::Key_Backtab << "\t" << false;
        QTest::newRow("Delete") << Qt::Key_Delete << "\x7f" << false;
        QTest::newRow("Space") << Qt::Key_Space << " " << true;
        QTest::newRow("Backspace") << Qt::Key_Backspace << "\b" << true;
        QTest::newRow("Enter") << Qt::Key_Return << "\r" << true;
        QTest::newRow("Escape") << Qt::Key_Escape << "\x1b" << true;
        QTest::newRow("é") << Qt::Key_Eacute << QStringLiteral("é") << true;
    }
    void keysThatClearTheSearch()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, text);
        QFETCH(bool, clears);
        Zorvan &z = shownWindow();
        type(z, QStringLiteral("Na"));
        QTest::sendKeyEvent(QTest::Click, keyTarget(z), key, text, Qt::NoModifier);
        QCOMPARE(z.keyboard().strBuff, clears ? QString() : QStringLiteral("Na"));
        QCOMPARE(z.board().Frame->isVisible(), !clears);
        QCOMPARE(z.board().Text[8]->isVisible(), !clears);
        if (!clears)
            QCOMPARE(z.board().Text[8]->text(), QStringLiteral("Najít: Na"));
        QCOMPARE(z.board().element.ProtonC, qint16(11));
    }

    void missLeavesNoCellMarked()
    {
        Zorvan &z = shownWindow();
        z.ZClick(26);
        z.board().Z[50]->setBackground(z.board().BgrT);
        type(z, QStringLiteral("Xx"));
        QCOMPARE(cellsIn(z, z.board().BgrA), 0);
        QCOMPARE(cellsIn(z, z.board().BgrT), 0);
        QCOMPARE(z.board().Text[8]->text(), QStringLiteral("Najít: Xx"));
        QVERIFY(z.board().Frame->isVisible());
        QCOMPARE(z.board().element.ProtonC, qint16(26));
    }

    void hydrogenNeedsNoClearingPass()
    {
        Zorvan &z = shownWindow();
        z.ZClick(26);
        z.board().Z[50]->setBackground(z.board().BgrT);
        type(z, QStringLiteral("H"));
        QCOMPARE(z.board().element.ProtonC, qint16(1));
        QCOMPARE(z.board().Z[1]->background(), z.board().BgrA);
        QCOMPARE(z.board().Z[26]->background(), z.board().BgrS); // by the names branch
        QCOMPARE(z.board().Z[50]->background(), z.board().BgrT); // no clearing pass ran
    }

    void searchRunsInEveryModeButMr()
    {
        Zorvan &z = shownWindow();
        z.menu().mnuVl->trigger();
        type(z, QStringLiteral("Au"));
        QCOMPARE(z.board().element.ProtonC, qint16(79));
        QCOMPARE(z.board().Text[8]->text(), QStringLiteral("Najít: Au"));

        z.menu().mnuMr->trigger();
        type(z, QStringLiteral("N"));
        QCOMPARE(z.board().element.ProtonC, qint16(79));
        press(z, Qt::Key_Right);
        QCOMPARE(z.board().element.ProtonC, qint16(79));

        // A pending test question takes the letters for itself.
        z.menu().mnuOx->trigger();
        z.board().T = 5;
        type(z, QStringLiteral("N"));
        QCOMPARE(z.board().element.ProtonC, qint16(79));
    }

    void arrowsWalkTheTable()
    {
        Zorvan &z = shownWindow();
        press(z, Qt::Key_Right); // nothing selected yet: hydrogen
        QCOMPARE(z.board().element.ProtonC, qint16(1));
        QCOMPARE(z.board().Z[1]->background(), z.board().BgrA);
        press(z, Qt::Key_Down);
        QCOMPARE(z.board().element.ProtonC, qint16(3));
        press(z, Qt::Key_Up);
        QCOMPARE(z.board().element.ProtonC, qint16(1));
        z.ZClick(58);
        press(z, Qt::Key_Up);
        QCOMPARE(z.board().element.ProtonC, qint16(58));
        press(z, Qt::Key_Down);
        QCOMPARE(z.board().element.ProtonC, qint16(90));
        QCOMPARE(z.board().Text[1]->text(), QStringLiteral("  Thorium  "));

        // After a click on the background the arrows go on from the element selected.
        z.Form_Click();
        press(z, Qt::Key_Right);
        QCOMPARE(z.board().element.ProtonC, qint16(91));

        // Only the names and configuration modes move.
        z.menu().mnuOx->trigger();
        press(z, Qt::Key_Left);
        QCOMPARE(z.board().element.ProtonC, qint16(91));
        z.menu().mnuEln->trigger();
        press(z, Qt::Key_Left);
        QCOMPARE(z.board().element.ProtonC, qint16(90));
    }

    void anyOtherKeyStartsAtRuthenium()
    {
        Zorvan &z = shownWindow();
        press(z, Qt::Key_Space);
        QCOMPARE(z.board().element.ProtonC, qint16(44));
        QCOMPARE(z.board().Z[44]->background(), z.board().BgrA);
    }
};

QTEST_MAIN(TestNamesMode)
#include "tst_namesmode.moc"
