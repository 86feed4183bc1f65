#include "board/board.h"
#include "board/elementcell.h"
#include "board/namelanguage.h"
#include "catalogue/nationalnames.h"
#include "modes/namesmode.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

namespace {

QStringList tooltips(const Zorvan &w)
{
    QStringList t;
    for (int z = 1; z <= 109; ++z)
        t << w.board().Z[z]->toolTip();
    return t;
}

QStringList names(const Zorvan &w)
{
    return QStringList(w.board().NazevPrvku.begin() + 1, w.board().NazevPrvku.end());
}

} // namespace

class TestLanguage : public QObject, public WindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void slovakList()
    {
        using NationalNames::Language;
        int slovak = 0;
        for (int z = 1; z <= 109; ++z) {
            const QString sk = NationalNames::bareName(z, Language::Slovak);
            const QString cz = NationalNames::bareName(z, Language::Czech);
            QVERIFY(!sk.isEmpty() && !cz.isEmpty());
            // A listed name differs from the Czech one; the others are the Czech ones.
            QCOMPARE(NationalNames::hasSlovakName(z), sk != cz);
            slovak += NationalNames::hasSlovakName(z);
        }
        QCOMPARE(slovak, NationalNames::SlovakCount);
        QCOMPARE(NationalNames::name(2, Language::Slovak), QStringLiteral("  Hélium  "));
        QCOMPARE(NationalNames::name(29, Language::Slovak), QStringLiteral("  Meď  "));
        QCOMPARE(NationalNames::name(108, Language::Slovak), QStringLiteral("  Hasium  "));
        QCOMPARE(NationalNames::name(26, Language::Slovak), QStringLiteral("  Železo  "));
    }

    void startsCzechAndSwitchesToSlovak()
    {
        Zorvan w;
        QCOMPARE(w.menu().mnuLang->text(), QStringLiteral("-> SK"));
        QCOMPARE(w.board().Z[2]->toolTip(), QStringLiteral("  Helium  "));

        w.menu().mnuLang->trigger();
        QCOMPARE(w.menu().mnuLang->text(), QStringLiteral("-> CZ"));
        QCOMPARE(w.board().Z[2]->toolTip(), QStringLiteral("  Hélium  "));
        QCOMPARE(w.board().Z[1]->toolTip(), QStringLiteral("  Vodík  "));
        QCOMPARE(w.board().NazevPrvku[80], QStringLiteral("  Ortuť  "));
        QCOMPARE(w.board().NazevPrvku[1], QStringLiteral("  Vodík  "));
        w.close();
        QCOMPARE(w.strLang, QStringLiteral("sk"));
    }

    void twoSwitchesRestoreEverything()
    {
        Zorvan w;
        w.ZClick(29);
        const QStringList tipsBefore = tooltips(w);
        const QStringList namesBefore = names(w);
        w.menu().mnuLang->trigger();
        QVERIFY(tooltips(w) != tipsBefore);
        // Every tooltip and every kept name is the Slovak one now.
        for (int z = 1; z <= 109; ++z) {
            const QString sk = NationalNames::name(z, NationalNames::Language::Slovak);
            QCOMPARE(w.board().Z[z]->toolTip(), sk);
            QCOMPARE(w.board().NazevPrvku[z], sk);
        }
        w.menu().mnuLang->trigger();
        QCOMPARE(tooltips(w), tipsBefore);
        QCOMPARE(names(w), namesBefore);
        QCOMPARE(w.menu().mnuLang->text(), QStringLiteral("-> SK"));
        QCOMPARE(w.board().Text[1]->text(), QStringLiteral("  Měď  "));
    }

    void nameBoxFollows_data()
    {
        QTest::addColumn<int>("shown"); // 0: nothing shown yet
        QTest::addColumn<QString>("slovak");
        QTest::addColumn<QString>("czechAgain");
        QTest::newRow("copper") << 29 << "  Meď  "
                                << "  Měď  ";
        QTest::newRow("iron keeps its name") << 26 << "  Železo  "
                                             << "  Železo  ";
        QTest::newRow("nothing shown") << 0 << "  Slovenský název  "
                                       << "  Český název  ";
    }

    void nameBoxFollows()
    {
        QFETCH(int, shown);
        Zorvan w;
        w.show();
        if (shown)
            w.ZClick(shown);
        w.menu().mnuLang->trigger();
        QTEST(w.board().Text[1]->text(), "slovak");
        QVERIFY(w.panel<NamesMode>().Slovak()->isVisible()
            && !w.panel<NamesMode>().Czech()->isVisible());
        w.menu().mnuLang->trigger();
        QTEST(w.board().Text[1]->text(), "czechAgain");
        QVERIFY(!w.panel<NamesMode>().Slovak()->isVisible()
            && w.panel<NamesMode>().Czech()->isVisible());
    }

    void switchOutsideTheNamesMode()
    {
        Zorvan w;
        w.show();
        w.ZClick(29);
        w.menu().mnuOx->trigger();
        w.menu().mnuLang->trigger();
        // The hidden name box follows; the flags wait for the names mode.
        QCOMPARE(w.board().Text[1]->text(), QStringLiteral("  Meď  "));
        QVERIFY(!w.panel<NamesMode>().Slovak()->isVisible()
            && !w.panel<NamesMode>().Czech()->isVisible());
        w.ZClick(47);
        w.menu().mnuNazvy->trigger();
        QVERIFY(w.panel<NamesMode>().Slovak()->isVisible()
            && !w.panel<NamesMode>().Czech()->isVisible());
        QCOMPARE(w.board().Text[1]->text(), QStringLiteral("  Striebro  "));

        // A fresh names entry with nothing looked up shows the Slovak placeholder.
        Zorvan fresh;
        fresh.menu().mnuOx->trigger();
        fresh.menu().mnuLang->trigger();
        fresh.menu().mnuNazvy->trigger();
        QCOMPARE(fresh.board().Text[1]->text(), QStringLiteral("  Slovenský název"));
    }

    void startupSwitch_data()
    {
        QTest::addColumn<bool>("slovak");
        QTest::newRow("Czech") << false;
        QTest::newRow("Slovak") << true;
    }

    // Start-up puts the language read into the names; the menu follows the Board's value.
    void startupSwitch()
    {
        QFETCH(bool, slovak);
        Zorvan w;
        w.board().Text[1]->clear();
        w.language().start(slovak);
        QCOMPARE(w.board().slovakNames(), slovak);
        QCOMPARE(w.menu().mnuSK->isChecked(), slovak);
        QCOMPARE(
            w.menu().mnuLang->text(), slovak ? QStringLiteral("-> CZ") : QStringLiteral("-> SK"));
        QCOMPARE(w.board().Z[29]->toolTip(),
            slovak ? QStringLiteral("  Meď  ") : QStringLiteral("  Měď  "));
        QCOMPARE(w.board().NazevPrvku[29], w.board().Z[29]->toolTip());
        QCOMPARE(w.board().Text[1]->text(),
            slovak ? QStringLiteral("  Slovenský název  ") : QStringLiteral("  Český název  "));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
