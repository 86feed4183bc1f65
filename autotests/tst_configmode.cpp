#include "board/board.h"
#include "board/elementcell.h"
#include "modes/configmode.h"
#include "modes/orbitallabel.h"
#include "platform/twips.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAction>
#include <QLabel>

namespace {

QRect konfRect(int left)
{
    return Twips::toRect(left, 470, 255, 205);
}

QStringList konfigTexts(const ConfigMode &m)
{
    QStringList texts;
    for (int k = 1; k <= 10; ++k)
        texts << m.Konfig()[k]->text();
    return texts;
}

} // namespace

class TestConfigMode : public QObject, public WindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        setUp();
    }
    void cleanup() { tearDown(); }

    void ironReadsItsConfiguration()
    {
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.menu().mnuEln->trigger();
        QTest::mouseClick(w.board().Z[26], Qt::LeftButton);
        const ConfigMode &m = w.panel<ConfigMode>();

        // Lower row: ₂₆Železo: ₁₈Ar 4s² 3d⁶
        QCOMPARE(m.Pr()->text(), QStringLiteral("26"));
        QCOMPARE(m.NazevCfg()->text(), QStringLiteral("Železo:"));
        QCOMPARE(konfigTexts(m), (QStringList {"18", "Ar", "4s", "2", "3d", "6", "", "", "", ""}));
        QVERIFY(m.Pr()->isVisible() && m.NazevCfg()->isVisible() && m.Konfig()[4]->isVisible());
        // Small and lowered before the name and the core; small and raised after a subshell.
        QVERIFY(m.Pr()->y() > m.NazevCfg()->y() && m.Konfig()[1]->y() > m.Konfig()[2]->y());
        QVERIFY(m.Konfig()[4]->y() < m.Konfig()[3]->y());
        QVERIFY(m.Konfig()[4]->font().pointSizeF() < m.Konfig()[3]->font().pointSizeF());
        QCOMPARE(m.Konfig()[3]->geometry(), Twips::toRect(3720, 930, 220, 220));

        // Upper row: 4s ↑↓, then 3d ↑↓ ↑ ↑ ↑ ↑.
        const QList<std::pair<int, QString>> expected {{1640, "4s"}, {1930, "↑↓"}, {2245, "3d"},
            {2535, "↑↓"}, {2770, "↑"}, {3005, "↑"}, {3240, "↑"}, {3475, "↑"}};
        for (int j = 1; j <= 8; ++j) {
            const OrbitalLabel *l = m.Konf()[j];
            QCOMPARE(l->geometry(), konfRect(expected[j - 1].first));
            QCOMPARE(l->text(), expected[j - 1].second);
            const bool box = j != 1 && j != 3;
            QCOMPARE(l->isBox(), box);
            QCOMPARE(l->textColor(), box ? VbColor(0x000000F0) : w.board().FontColor);
            QVERIFY(l->isVisible());
        }
        for (int j = 9; j <= 20; ++j)
            QVERIFY(m.Konf()[j]->text().isEmpty() && !m.Konf()[j]->isBox());

        QCOMPARE(w.board().Z[26]->background(), w.board().BgrA);
        QCOMPARE(w.board().nKlik, qint16(26));
        // A click on a box is the row's own and keeps the selection.
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
            m.Konf()[2]->mapTo(&w, m.Konf()[2]->rect().center()));
        QCOMPARE(w.board().Z[26]->background(), w.board().BgrA);
        QTest::mouseClick(w.board().Z[24], Qt::LeftButton);
        QCOMPARE(w.board().Z[26]->background(), w.board().BgrS);
        QCOMPARE(m.Konf()[4]->text(), QStringLiteral("↑")); // chromium's half-filled 3d
    }

    void dubniumLeavesNothingOfRadon()
    {
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.menu().mnuEln->trigger();
        w.ZClick(86);
        const ConfigMode &m = w.panel<ConfigMode>();
        QCOMPARE(m.Konf()[20]->geometry(), konfRect(6565));
        QCOMPARE(m.Konf()[20]->text(), QStringLiteral("↑↓"));
        QCOMPARE(m.Konfig()[10]->text(), QStringLiteral("6"));

        QTest::mouseClick(w.board().Z[105], Qt::LeftButton);
        QCOMPARE(m.Pr()->text(), QStringLiteral("105"));
        QCOMPARE(m.NazevCfg()->text(), QStringLiteral("Dubnium:"));
        QCOMPARE(konfigTexts(m), QStringList(10, QString()));
        for (int j = 1; j <= 20; ++j) {
            QVERIFY(m.Konf()[j]->text().isEmpty());
            QVERIFY(!m.Konf()[j]->isBox() && !m.Konf()[j]->isArrowBox());
        }
        // Where radon's last box stood, a click now falls through to the window's background.
        const QPoint emptyPlace = m.Konf()[20]->mapTo(&w, m.Konf()[20]->rect().center());
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, emptyPlace);
        QCOMPARE(w.board().Z[105]->background(), w.board().BgrS);

        // Hydrogen: no core, 1s with one up arrow.
        QTest::mouseClick(w.board().Z[1], Qt::LeftButton);
        QCOMPARE(konfigTexts(m), (QStringList {" ", " ", "1s", "1", "", "", "", "", "", ""}));
        QCOMPARE(m.Konf()[2]->text(), QStringLiteral("↑"));
        QVERIFY(!m.Konf()[3]->isBox());
    }

    void entryShowsTheLastOrARandomElement_data()
    {
        QTest::addColumn<int>("clickedBefore");
        QTest::addColumn<double>("random");
        QTest::addColumn<int>("shown");
        QTest::newRow("random, lowest") << 0 << 0.0 << 1;
        QTest::newRow("random, iron") << 0 << 0.25 << 26;
        QTest::newRow("random, highest") << 0 << 0.99999 << 100;
        QTest::newRow("last looked up") << 92 << 0.5 << 92;
    }

    void entryShowsTheLastOrARandomElement()
    {
        QFETCH(int, clickedBefore);
        QFETCH(double, random);
        QFETCH(int, shown);
        desktop->randoms = {random};
        Zorvan w;
        if (clickedBefore)
            QTest::mouseClick(w.board().Z[clickedBefore], Qt::LeftButton);
        w.menu().mnuEln->trigger();
        QCOMPARE(w.board().element.ProtonC, qint16(shown));
        QCOMPARE(w.panel<ConfigMode>().Pr()->text(), QString::number(shown));
        QCOMPARE(w.board().Z[shown]->background(), w.board().BgrA);
        QVERIFY(!w.menu().mnuEln->isEnabled());
        QCOMPARE(desktop->randoms.isEmpty(), clickedBefore == 0);
    }

    void arrowsStayRedWhenTheTextColourChanges()
    {
        Zorvan w;
        w.menu().mnuEln->trigger();
        w.ZClick(26);
        const ConfigMode &m = w.panel<ConfigMode>();
        w.board().FontColor = 0x00800000; // dark blue
        w.board().applyFontColor();
        QCOMPARE(textColor(m.NazevCfg()), w.board().FontColor);
        QCOMPARE(textColor(m.Pr()), w.board().FontColor);
        QCOMPARE(textColor(m.Konfig()[4]), w.board().FontColor);
        QCOMPARE(m.Konf()[1]->textColor(), w.board().FontColor);
        QCOMPARE(m.Konf()[2]->textColor(), VbColor(0x000000F0));
        // A box that held arrows and now holds a subshell label follows the text colour.
        w.ZClick(86);
        QCOMPARE(m.Konf()[3]->text(), QStringLiteral("4f"));
        QCOMPARE(m.Konf()[3]->textColor(), w.board().FontColor);
    }

    void languageSwitchRenamesTheHeading()
    {
        Zorvan w;
        w.menu().mnuEln->trigger();
        QTest::mouseClick(w.board().Z[80], Qt::LeftButton);
        QCOMPARE(w.panel<ConfigMode>().NazevCfg()->text(), QStringLiteral("Rtuť:"));
        // What the language switch does for the selected cell in this mode.
        w.board().NazevPrvku[80] = QStringLiteral("  Ortuť  ");
        w.panel<ConfigMode>().languageSwitched();
        QCOMPARE(w.panel<ConfigMode>().NazevCfg()->text(), QStringLiteral("Ortuť:"));
    }

    void leavingHidesThePanel()
    {
        Zorvan w;
        w.show();
        w.menu().mnuEln->trigger();
        QTest::mouseClick(w.board().Z[26], Qt::LeftButton);
        w.menu().mnuOx->trigger();
        QVERIFY(w.menu().mnuEln->isEnabled());
        const ConfigMode &m = w.panel<ConfigMode>();
        QVERIFY(!m.Pr()->isVisible() && !m.NazevCfg()->isVisible());
        for (int k = 1; k <= 10; ++k)
            QVERIFY(!m.Konfig()[k]->isVisible());
        for (int j = 1; j <= 20; ++j)
            QVERIFY(!m.Konf()[j]->isVisible());
        // Back again: the element is drawn anew.
        w.menu().mnuEln->trigger();
        QVERIFY(m.Konf()[8]->isVisible());
        QCOMPARE(m.Konf()[8]->text(), QStringLiteral("↑"));
        QCOMPARE(w.board().Z[26]->background(), w.board().BgrA);
    }
};

QTEST_MAIN(TestConfigMode)
#include "tst_configmode.moc"
