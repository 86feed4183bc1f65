#include "catalogue/nationalnames.h"
#include "mainwin/elementcell.h"
#include "mainwin/namesmode.h"
#include "mainwin/zorvan.h"
#include "testsupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

namespace {

QStringList tooltips(const Zorvan &w)
{
    QStringList t;
    for (int z = 1; z <= 109; ++z)
        t << w.Z[z]->toolTip();
    return t;
}

QStringList names(const Zorvan &w)
{
    return QStringList(w.NazevPrvku.begin() + 1, w.NazevPrvku.end());
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT
    std::unique_ptr<TempCwd> cwd;

private Q_SLOTS:
    void init()
    {
        cwd = std::make_unique<TempCwd>();
        RecordingDesktop::install();
    }
    void cleanup() { cwd.reset(); }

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
        QCOMPARE(w.mnuLang->text(), QStringLiteral("-> SK"));
        QCOMPARE(w.Z[2]->toolTip(), QStringLiteral("  Helium  "));

        w.mnuLang->trigger();
        QCOMPARE(w.mnuLang->text(), QStringLiteral("-> CZ"));
        QCOMPARE(w.Z[2]->toolTip(), QStringLiteral("  Hélium  "));
        QCOMPARE(w.Z[1]->toolTip(), QStringLiteral("  Vodík  "));
        QCOMPARE(w.NazevPrvku[80], QStringLiteral("  Ortuť  "));
        QCOMPARE(w.NazevPrvku[1], QStringLiteral("  Vodík  "));
        w.close();
        QCOMPARE(w.strLang, QStringLiteral("sk"));
    }

    void twoSwitchesRestoreEverything()
    {
        Zorvan w;
        w.ZClick(29);
        const QStringList tipsBefore = tooltips(w);
        const QStringList namesBefore = names(w);
        w.mnuLang->trigger();
        QVERIFY(tooltips(w) != tipsBefore);
        // Every tooltip and every kept name is the Slovak one now.
        for (int z = 1; z <= 109; ++z) {
            const QString sk = NationalNames::name(z, NationalNames::Language::Slovak);
            QCOMPARE(w.Z[z]->toolTip(), sk);
            QCOMPARE(w.NazevPrvku[z], sk);
        }
        w.mnuLang->trigger();
        QCOMPARE(tooltips(w), tipsBefore);
        QCOMPARE(names(w), namesBefore);
        QCOMPARE(w.mnuLang->text(), QStringLiteral("-> SK"));
        QCOMPARE(w.Text[1]->text(), QStringLiteral("  Měď  "));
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
        w.mnuLang->trigger();
        QTEST(w.Text[1]->text(), "slovak");
        QVERIFY(w.names->Slovak->isVisible() && !w.names->Czech->isVisible());
        w.mnuLang->trigger();
        QTEST(w.Text[1]->text(), "czechAgain");
        QVERIFY(!w.names->Slovak->isVisible() && w.names->Czech->isVisible());
    }

    void switchOutsideTheNamesMode()
    {
        Zorvan w;
        w.show();
        w.ZClick(29);
        w.mnuOx->trigger();
        w.mnuLang->trigger();
        // The hidden name box follows; the flags wait for the names mode.
        QCOMPARE(w.Text[1]->text(), QStringLiteral("  Meď  "));
        QVERIFY(!w.names->Slovak->isVisible() && !w.names->Czech->isVisible());
        w.ZClick(47);
        w.mnuNazvy->trigger();
        QVERIFY(w.names->Slovak->isVisible() && !w.names->Czech->isVisible());
        QCOMPARE(w.Text[1]->text(), QStringLiteral("  Striebro  "));

        // A fresh names entry with nothing looked up shows the Slovak placeholder.
        Zorvan fresh;
        fresh.mnuOx->trigger();
        fresh.mnuLang->trigger();
        fresh.mnuNazvy->trigger();
        QCOMPARE(fresh.Text[1]->text(), QStringLiteral("  Slovenský název"));
    }

    void startupSwitch_data()
    {
        QTest::addColumn<bool>("slovak");
        QTest::newRow("Czech") << false;
        QTest::newRow("Slovak") << true;
    }

    // Start-up sets the caption and the opposite check mark, then lets mnuSK's handler switch.
    void startupSwitch()
    {
        QFETCH(bool, slovak);
        Zorvan w;
        w.Text[1]->clear();
        w.mnuSK->setChecked(!slovak);
        w.mnuLang->setText(slovak ? QStringLiteral("-> CZ") : QStringLiteral("-> SK"));
        w.mnuSK_Click();
        QCOMPARE(w.mnuSK->isChecked(), slovak);
        QCOMPARE(
            w.Z[29]->toolTip(), slovak ? QStringLiteral("  Meď  ") : QStringLiteral("  Měď  "));
        QCOMPARE(w.NazevPrvku[29], w.Z[29]->toolTip());
        QCOMPARE(w.Text[1]->text(),
            slovak ? QStringLiteral("  Slovenský název  ") : QStringLiteral("  Český název  "));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
