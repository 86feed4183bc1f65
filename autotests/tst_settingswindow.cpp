// The window and its settings file together: what start-up applies, the group notations, and
// what closing writes.

#include "board/board.h"
#include "board/elementcell.h"
#include "modes/namesmode.h"
#include "quizzes/truthtest.h"
#include "readonlyfolder.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

namespace {

QStringList checkedNotations(const Zorvan &w)
{
    QStringList checked;
    for (QAction *a : {w.menu().mnuIUPAC, w.menu().mnuIUPAC_old, w.menu().mnuCAS})
        if (a->isChecked())
            checked << a->text();
    return checked;
}

const QByteArray allDefaultsCzech = "Stav: Nazvy\r\nFont: Arial\r\nSize: 10\r\nBold: Nepravda\r\n"
                                    "Italic: Nepravda\r\nBgrS: 8454143\r\nBgrA: 8421631\r\n"
                                    "BgrT: 12632319\r\nBgr: 16761024\r\nFontColor: 0\r\n"
                                    "FontColorZn: 0\r\nLog: Nepravda\r\nSkupiny: CAS\r\n"
                                    "Lang: cz\r\n";

} // namespace

class TestSettingsWindow : public QObject, public WindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        setUp();
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    }
    void cleanup() { tearDown(); }

    void notations_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("IUPAC") << QStringList {"mnuIUPAC"} << QList<int> {1, 8, 10, 18}
                               << QStringList {"1", "8", "10", "18"};
        QTest::newRow("IUPAC, then CAS")
            << QStringList {"mnuIUPAC", "mnuCAS"} << QList<int> {3, 8, 9, 10, 13}
            << QStringList {"IIIB", "––", "VIIIB", "––", "IIIA"};
        QTest::newRow("IUPAC starý") << QStringList {"mnuIUPAC_old"} << QList<int> {3, 9, 13, 18}
                                     << QStringList {"IIIA", "VIIIA", "IIIB", "VIIIB"};
        QTest::newRow("CAS at the first start")
            << QStringList {"mnuCAS"} << QList<int> {8, 10} << QStringList {"––", "––"};
        QTest::newRow("the checked one again") << QStringList {"mnuIUPAC_old", "mnuIUPAC_old"}
                                               << QList<int> {1, 12} << QStringList {"IA", "IIB"};
    }

    void notations()
    {
        QFETCH(QStringList, choices);
        QFETCH(QList<int>, groups);
        QFETCH(QStringList, captions);
        Zorvan w;
        // No file: the CAS mark alone, with the labels as drawn (8 and 10 empty).
        QCOMPARE(checkedNotations(w), QStringList {"CAS"});
        QCOMPARE(w.board().Skupina[8]->text(), QString());
        QCOMPARE(w.board().Skupina[10]->text(), QString());
        const QString tooltip13 = w.board().Skupina[13]->toolTip();
        for (const QString &name : choices)
            w.findChild<QAction *>(name)->trigger();
        for (int i = 0; i < groups.size(); ++i)
            QCOMPARE(w.board().Skupina[groups[i]]->text(), captions[i]);
        QAction *last = w.findChild<QAction *>(choices.last());
        QCOMPARE(checkedNotations(w), QStringList {last->text()});
        QCOMPARE(w.board().Skupina[13]->toolTip(), tooltip13);
        QVERIFY(w.isActive(ModeId::Nazvy)); // nothing else changes
    }

    void startupAppliesTheFile()
    {
        writeIni("Font: Courier New\r\nSize: 12\r\nBold: Pravda\r\nItalic: True\r\n"
                 "BgrS: 65280\r\nBgrA: 255\r\nBgr: 16711680\r\nFontColor: 255\r\n"
                 "FontColorZn: 16711935\r\nLog: Pravda\r\nSkupiny: IUPAC\r\nLang: sk\n");
        Zorvan w;
        QCOMPARE(w.board().Z[26]->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(w.board().Z[26]->font().pointSizeF(), 12.0);
        QVERIFY(w.board().Z[26]->font().bold() && w.board().Z[26]->font().italic());
        QCOMPARE(w.board().Z[26]->background(), VbColor(65280));
        QCOMPARE(w.board().Z[26]->textColor(), VbColor(16711935));
        QCOMPARE(w.board().BgrA, VbColor(255));
        QCOMPARE(background(w.board().surface()), VbColor(16711680));
        QCOMPARE(background(w.board().Text[1]), VbColor(16711680));
        QCOMPARE(background(w.board().Frame), VbColor(16711680));
        QCOMPARE(textColor(w.board().Skupina[1]), VbColor(255));
        QCOMPARE(textColor(w.board().Perioda[7]), VbColor(255));
        QCOMPARE(textColor(w.board().Popis1), VbColor(255));
        QCOMPARE(textColor(w.board().Text[8]), VbColor(255));
        QCOMPARE(textColor(w.panel<NamesMode>().Data()[2]), VbColor(255));
        QVERIFY(w.menu().mnuLog->isChecked());
        QCOMPARE(checkedNotations(w), QStringList {"IUPAC"});
        QCOMPARE(w.board().Skupina[10]->text(), QStringLiteral("10"));
        QCOMPARE(w.strLang, QStringLiteral("sk"));
        QVERIFY(desktop->messages.isEmpty());
    }

    void clipboardTextKeepsItsColourUntilATextColourIsApplied()
    {
        writeIni("Stav: Nazvy\r\n"); // no FontColor line
        Zorvan w;
        QCOMPARE(textColor(w.board().Text[8]), VbColor(0x003333AA));
        QCOMPARE(textColor(w.board().Text[1]), VbColor(0));
        w.board().FontColor = 0x00008000; // as a colour choice sets it
        w.board().applyFontColor();
        for (QWidget *c :
            {static_cast<QWidget *>(w.board().Text[8]), static_cast<QWidget *>(w.board().Text[3]),
                static_cast<QWidget *>(w.panel<NamesMode>().Data()[1]),
                static_cast<QWidget *>(w.board().Popis2)})
            QCOMPARE(textColor(c), VbColor(0x00008000));
    }

    void lowerCaseNotationIsWrittenBackEmpty()
    {
        writeIni("Skupiny: iupac\r\n");
        Zorvan w;
        QCOMPARE(checkedNotations(w), QStringList());
        QCOMPARE(w.board().Skupina[3]->text(), QStringLiteral("IIIB")); // as drawn
        QCOMPARE(w.board().Skupina[8]->text(), QString());
        w.close();
        QVERIFY(readIni().contains("\r\nSkupiny: \r\nLang: cz\r\n"));
    }

    // The cells draw Arial, Tahoma and MS Sans Serif with an installed look-alike, but the file
    // keeps the name it gave, in its own spelling; other names pass through as they are.
    void fontNameIsWrittenBackAsRead_data()
    {
        QTest::addColumn<QByteArray>("name");
        for (const char *name : {"Arial", "arial", "Tahoma", "Liberation Sans", "No Such Face"})
            QTest::newRow(name) << QByteArray(name);
    }
    void fontNameIsWrittenBackAsRead()
    {
        QFETCH(QByteArray, name);
        writeIni("Font: " + name + "\r\n");
        {
            Zorvan w;
            w.close();
        }
        QVERIFY2(readIni().contains("\r\nFont: " + name + "\r\n"), readIni().constData());
    }

    void closingWithAllDefaults_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::CzechRepublic)
                               << allDefaultsCzech;
        QByteArray english = allDefaultsCzech;
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                 << english.replace("Nepravda", "False");
    }

    void closingWithAllDefaults()
    {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, expected);
        QLocale::setDefault(locale);
        {
            Zorvan w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.close();
        }
        QCOMPARE(readIni(), expected);
        QVERIFY(desktop->messages.isEmpty());
        // The file as written starts the same window again and is written back unchanged.
        {
            Zorvan w;
            QCOMPARE(checkedNotations(w), QStringList {"CAS"});
            QCOMPARE(
                w.board().Skupina[8]->text(), QStringLiteral("––")); // the handler ran this time
            w.close();
        }
        QCOMPARE(readIni(), expected);
    }

    void roundTripThroughTheWindow()
    {
        writeIni("Lang: sk\r\nSize: 12\r\nBold: True\r\nStav: Test \xC8T\r\n");
        {
            Zorvan w;
            QCOMPARE(w.strLang, QStringLiteral("sk"));
            QVERIFY(w.isActive(ModeId::CT));
            w.panel<TruthTest>()
                .CT_obr_Click(); // the test's picture first: until then no mode can be chosen
            w.menu().mnuIUPAC_old->trigger();
            w.menu().mnuOx->trigger();
            w.menu().mnuLog->trigger();
            w.close();
        }
        const QByteArray written = readIni();
        QVERIFY(written.startsWith("Stav: OxCisla\r\nFont: Arial\r\nSize: 12\r\nBold: Pravda\r\n"));
        QVERIFY(written.endsWith("Log: Pravda\r\nSkupiny: IUPAC_old\r\nLang: sk\r\n"));
        {
            Zorvan w;
            QVERIFY(w.isActive(ModeId::Ox));
            QCOMPARE(checkedNotations(w), QStringList {"IUPAC starý"});
            QCOMPARE(w.board().Skupina[3]->text(), QStringLiteral("IIIA"));
            QCOMPARE(w.strLang, QStringLiteral("sk"));
            QVERIFY(w.menu().mnuLog->isChecked());
            QCOMPARE(w.board().Z[1]->font().pointSizeF(), 12.0);
            w.menu().mnuCT->trigger();
            w.close();
        }
        QVERIFY(readIni().startsWith("Stav: Test \xC8T\r\n"));
    }

    void unwritableFileWarnsAndCloses()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("Zorvan.ini")));
        Zorvan w; // a directory is no settings file: the defaults, silently
        QCOMPARE(checkedNotations(w), QStringList {"CAS"});
        QVERIFY(desktop->messages.isEmpty());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.close());
        QVERIFY(!w.isVisible());
        QCOMPARE(desktop->messages.size(), 1);
        const RecordingDesktop::Message &m = desktop->messages.first();
        QCOMPARE(m.icon, Desktop::Icon::Warning);
        QCOMPARE(m.title, QStringLiteral("Upozornění"));
        QVERIFY2(m.text.contains(cwd->file(QStringLiteral("Zorvan.ini"))), qPrintable(m.text));
        QVERIFY(m.text.contains(QStringLiteral("nebylo uloženo")));
    }

    // A signal or the session's end closes with no one to answer: no message box, the warning
    // on standard error. Saving for the session's end alike, and a later close stays quiet.
    void unattendedCloseWarnsOnStandardError()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("Zorvan.ini")));
        QTemporaryFile said;
        QVERIFY(said.open());
        std::fflush(stderr);
        const int saved = ::dup(STDERR_FILENO);
        ::dup2(said.handle(), STDERR_FILENO);
        {
            Zorvan w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.setUnattended();
            w.saveSettings(); // the session manager's request
            QVERIFY(w.close());
        }
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        QCOMPARE(desktop->messages.size(), 0);
        QFile written(said.fileName());
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString text = QString::fromLocal8Bit(written.readAll());
        const QString line = QStringLiteral("zorvan: Upozornění: soubor s nastavením „%1“ nelze "
                                            "zapsat, nastavení nebylo uloženo.\n")
                                 .arg(cwd->file(QStringLiteral("Zorvan.ini")));
        QCOMPARE(text, line + line);
    }

    // Closing in a shared folder the user may not write to keeps the settings in the user's
    // own Zorvan.ini, without a warning, also with Qt's Czech texts installed as the program
    // installs them.
    void closingInAReadOnlyFolder()
    {
        ReadOnlyFolder folder("Stav: Mr\r\nSkupiny: CAS\r\n");
        QDir::setCurrent(folder.path()); // the fixture's TempCwd restores the old one
        CzechQtTexts texts;
        QVERIFY(texts.installed());
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.menu().mnuOx->trigger();
        OrdinaryUser user;
        if (!folder.usable())
            QSKIP(ReadOnlyFolder::unusableReason());
        QVERIFY(w.close());
        QCOMPARE(desktop->messages.size(), 0);
        QCOMPARE(readIni(), QByteArray(allDefaultsCzech).replace("Stav: Nazvy", "Stav: OxCisla"));
    }

    void damagedFilesStartSilently_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<ModeId>("mode");
        QByteArray binary(4096, '\0');
        QRandomGenerator rng(1250);
        for (char &c : binary)
            c = char(rng.bounded(256));
        QTest::newRow("empty") << QByteArray() << ModeId::Nazvy;
        QTest::newRow("binary") << binary << ModeId::Nazvy;
        QTest::newRow("binary after a good line") << "Stav: Mr\r\n" + binary << ModeId::Mr;
        QTest::newRow("undefined bytes")
            << QByteArray("Font: \x81\x83\x88\r\nLang: \x90\x98\r\nStav: Mr") << ModeId::Mr;
        QTest::newRow("LF only") << QByteArray("Size: 12\nStav: Eln\n") << ModeId::Eln;
        QTest::newRow("colours out of range")
            << QByteArray("BgrS: 99999999999\r\nFontColor: 1e300\r\nBgr: -1\r\nStav: Vlastnosti")
            << ModeId::Vl;
        QTest::newRow("huge") << "Stav: Mr\r\n" + QByteArray(3 << 20, 'x') + "\r\nStav: Eln\r\n"
                              << ModeId::Mr; // what lies past the first MiB is not read
    }

    void damagedFilesStartSilently()
    {
        QFETCH(QByteArray, content);
        QFETCH(ModeId, mode);
        writeIni(content);
        Zorvan w;
        QVERIFY(w.isActive(mode));
        QVERIFY(desktop->messages.isEmpty());
        // The four backgrounds never turn black.
        for (VbColor c : {w.board().BgrS, w.board().BgrA, w.board().BgrT, w.board().Bgr})
            QVERIFY(c > 0 && c <= 0xFFFFFF);
        w.close();
        QCOMPARE(readIni().count("\r\n"), 14);
    }
};

QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
