#include "readonlyfolder.h"
#include "settings/settingsfile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using Values = SettingsFile::Values;

namespace {

const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
const QLocale english(QLocale::English, QLocale::UnitedStates);

QVariant field(const Values &v, const QString &name)
{
    static const QHash<QString, std::function<QVariant(const Values &)>> get = {
        {"Stav", [](const Values &v) { return QVariant(v.Stav); }},
        {"Font", [](const Values &v) { return QVariant(v.Font); }},
        {"Size", [](const Values &v) { return QVariant(v.Size); }},
        {"Bold", [](const Values &v) { return QVariant(v.Bold); }},
        {"Italic", [](const Values &v) { return QVariant(v.Italic); }},
        {"BgrS", [](const Values &v) { return QVariant(v.BgrS); }},
        {"BgrA", [](const Values &v) { return QVariant(v.BgrA); }},
        {"BgrT", [](const Values &v) { return QVariant(v.BgrT); }},
        {"Bgr", [](const Values &v) { return QVariant(v.Bgr); }},
        {"FontColor", [](const Values &v) { return QVariant(v.FontColor); }},
        {"FontColorZn", [](const Values &v) { return QVariant(v.FontColorZn); }},
        {"Log", [](const Values &v) { return QVariant(v.Log); }},
        {"Skupiny", [](const Values &v) { return QVariant(v.Skupiny); }},
        {"Lang", [](const Values &v) { return QVariant(v.Lang); }},
    };
    return get.value(name)(v);
}

const QByteArray allDefaultsCzech = "Stav: Nazvy\r\n"
                                    "Font: Arial\r\n"
                                    "Size: 10\r\n"
                                    "Bold: Nepravda\r\n"
                                    "Italic: Nepravda\r\n"
                                    "BgrS: 8454143\r\n"
                                    "BgrA: 8421631\r\n"
                                    "BgrT: 12632319\r\n"
                                    "Bgr: 16761024\r\n"
                                    "FontColor: 0\r\n"
                                    "FontColorZn: 0\r\n"
                                    "Log: Nepravda\r\n"
                                    "Skupiny: CAS\r\n"
                                    "Lang: cz\r\n";

Values allDefaults()
{
    Values v;
    v.Skupiny = QStringLiteral("CAS");
    v.Lang = QStringLiteral("cz");
    return v;
}

// Whatever a file holds, what the writer makes of it reads back to itself once the values
// have settled (a fractional Size settles on the second round).
void checkSettles(const QByteArray &input)
{
    const QByteArray once = SettingsFile::format(SettingsFile::parse(input, czech).values, czech);
    QCOMPARE(once.count("\r\n"), 14);
    const QByteArray twice = SettingsFile::format(SettingsFile::parse(once, czech).values, czech);
    const SettingsFile::ReadResult third = SettingsFile::parse(twice, czech);
    QCOMPARE(SettingsFile::format(third.values, czech), twice);
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readingRules_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        const auto row = [](const char *name, const QByteArray &content, const char *key,
                             const QVariant &expected) {
            QTest::newRow(name) << content << QString::fromLatin1(key) << expected;
        };
        row("Size 13 refused", "Size: 13", "Size", 10.0);
        row("Size 5 refused", "Size: 5", "Size", 10.0);
        row("Size 12 taken", "Size: 12", "Size", 12.0);
        row("Size 6 taken", "Size: 6", "Size", 6.0);
        row("Size fraction in the locale", "Size: 5,5", "Size", 5.5);
        row("Size with a full stop is no number here", "Size: 7.5", "Size", 10.0);
        row("Size empty", "Size: ", "Size", 10.0);
        row("Size not a number", "Size: velké", "Size", 10.0);
        row("Bold Nepravda", "Bold: Nepravda", "Bold", false);
        row("Bold False", "Bold: False", "Bold", false);
        row("Bold Pravda", "Bold: Pravda", "Bold", true);
        row("Bold True", "Bold: True", "Bold", true);
        row("Bold lower case", "Bold: pravda", "Bold", false);
        row("Bold not taken back", "Bold: True\r\nBold: False", "Bold", true);
        row("Italic True", "Italic: True", "Italic", true);
        row("BgrS 0 refused", "BgrS: 0", "BgrS", 0x0080FFFFu);
        row("BgrS -5 refused", "BgrS: -5", "BgrS", 0x0080FFFFu);
        row("BgrS empty refused", "BgrS:", "BgrS", 0x0080FFFFu);
        row("BgrS text refused", "BgrS: red", "BgrS", 0x0080FFFFu);
        row("BgrS beyond 24 bits refused", "BgrS: 16777216", "BgrS", 0x0080FFFFu);
        row("BgrS taken", "BgrS: 255", "BgrS", 255u);
        row("BgrA rounded", "BgrA: 254,6", "BgrA", 255u);
        row("BgrT half to even", "BgrT: 2,5", "BgrT", 2u);
        row("Bgr white", "Bgr: 16777215", "Bgr", 0xFFFFFFu);
        row("FontColor 0 makes black", "FontColor: 255\r\nFontColor: 0", "FontColor", 0u);
        row("FontColor empty makes black", "FontColor: 255\r\nFontColor: ", "FontColor", 0u);
        row("FontColor negative", "FontColor: -5", "FontColor", quint32(-5));
        row("FontColor text refused", "FontColor: 255\r\nFontColor: modrá", "FontColor", 255u);
        row("FontColor beyond 32 bits refused", "FontColor: 255\r\nFontColor: 1e12", "FontColor",
            255u);
        row("FontColorZn", "FontColorZn: 65280", "FontColorZn", 65280u);
        row("Log Pravda", "Log: Pravda", "Log", true);
        row("Log empty switches off", "Log: Pravda\r\nLog: ", "Log", false);
        row("Log number is false", "Log: 1", "Log", false);
        row("Skupiny IUPAC", "Skupiny: IUPAC", "Skupiny", QStringLiteral("IUPAC"));
        row("Skupiny IUPAC_old", "Skupiny: IUPAC_old", "Skupiny", QStringLiteral("IUPAC_old"));
        row("Skupiny lower case ignored", "Skupiny: iupac", "Skupiny", QString());
        row("Skupiny last valid counts", "Skupiny: IUPAC\r\nSkupiny: cas", "Skupiny",
            QStringLiteral("IUPAC"));
        row("Lang sk", "Lang: sk", "Lang", QStringLiteral("sk"));
        row("Lang empty taken", "Lang: sk\r\nLang:", "Lang", QString());
        row("Stav Test ČT in Windows-1250", "Stav: Test \xC8T", "Stav", QStringLiteral("Test ČT"));
        row("Stav empty ignored", "Stav: ", "Stav", QStringLiteral("Nazvy"));
        row("Stav blanks trimmed", "  Stav  :   Mr   ", "Stav", QStringLiteral("Mr"));
        row("Stav tab kept", "Stav:\tMr", "Stav", QStringLiteral("\tMr"));
        row("Font second colon", "Font: Arial:Black", "Font", QStringLiteral("Arial"));
        row("Font no colon", "Font Courier", "Font", QStringLiteral("Arial"));
        row("Font key case", "font: Courier", "Font", QStringLiteral("Arial"));
        row("Font key with tab", "Font\t: Courier", "Font", QStringLiteral("Arial"));
        row("Font undefined byte",
            "Font: Ari\x81"
            "al",
            "Font", QStringLiteral("Ari\uFFFDal"));
        row("Font in Windows-1250", "Font: \x8A\xE1rka", "Font", QStringLiteral("Šárka"));
        row("last line wins", "Font: A\r\nFont: B\r\nFont: C", "Font", QStringLiteral("C"));
        row("LF ends a line", "Stav: Mr\nFont: Courier\n", "Font", QStringLiteral("Courier"));
        row("CR ends a line", "Stav: Mr\rFont: Courier", "Font", QStringLiteral("Courier"));
        row("LF value keeps no LF", "Stav: Mr\nFont: Courier\n", "Stav", QStringLiteral("Mr"));
        row("line after undefined byte", "Font: \x98\r\nStav: Mr", "Stav", QStringLiteral("Mr"));
        row("line after NUL", QByteArray("Font: X\0Y\r\nSize: 7", 18), "Size", 7.0);
    }

    void readingRules()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        const SettingsFile::ReadResult r = SettingsFile::parse(content, czech);
        QVERIFY(r.opened);
        QCOMPARE(field(r.values, key), expected);
        // Every other setting keeps its default unless the row's file names it.
        Values defaults;
        for (const char *other : {"Stav", "Font", "Size", "Bold", "Italic", "BgrS", "BgrA", "BgrT",
                 "Bgr", "FontColor", "FontColorZn", "Log", "Skupiny", "Lang"}) {
            if (!content.contains(other))
                QCOMPARE(field(r.values, QString::fromLatin1(other)), field(defaults, other));
        }
    }

    void keysInAnyOrder()
    {
        const QByteArray file = "Lang: sk\r\nBarva: 5\r\nSkupiny: IUPAC_old\r\nLog: True\r\n"
                                "FontColorZn: 128\r\nFontColor: 32768\r\nBgr: 1\r\nBgrT: 2\r\n"
                                "BgrA: 3\r\nBgrS: 4\r\nItalic: True\r\nBold: Pravda\r\n"
                                "Size: 8\r\nFont: Courier New\r\nStav: OxCisla\r\n";
        const SettingsFile::ReadResult r = SettingsFile::parse(file, czech);
        Values expected;
        expected.Stav = QStringLiteral("OxCisla");
        expected.Font = QStringLiteral("Courier New");
        expected.Size = 8;
        expected.Bold = expected.Italic = expected.Log = true;
        expected.BgrS = 4;
        expected.BgrA = 3;
        expected.BgrT = 2;
        expected.Bgr = 1;
        expected.FontColor = 32768;
        expected.FontColorZn = 128;
        expected.Skupiny = QStringLiteral("IUPAC_old");
        expected.Lang = QStringLiteral("sk");
        QVERIFY(r.values == expected);
        QVERIFY(r.hasBgr && r.hasFontColor);

        const SettingsFile::ReadResult none = SettingsFile::parse("Bgr: 0\r\n", czech);
        QVERIFY(none.hasBgr && !none.hasFontColor); // refused, but its controls are coloured
    }

    void writesTheFourteenLines_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("Czech") << czech << allDefaultsCzech;
        QByteArray inEnglish = allDefaultsCzech;
        inEnglish.replace("Nepravda", "False");
        QTest::newRow("English") << english << inEnglish;
        QTest::newRow("C") << QLocale::c() << inEnglish;
    }

    void writesTheFourteenLines()
    {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, expected);
        QCOMPARE(SettingsFile::format(allDefaults(), locale), expected);
        // What either locale wrote reads back under the other.
        QVERIFY(SettingsFile::parse(expected, english).values == allDefaults());
        QVERIFY(SettingsFile::parse(expected, czech).values == allDefaults());
    }

    // The table of 118 elements adds a fifteenth line, and only while it is on: the classic
    // file stays the fourteen lines older readers know.
    void elementTableLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("prvky");
        QTest::newRow("118") << QByteArray("Prvky: 118") << 118;
        QTest::newRow("blanks around") << QByteArray("Prvky:   118  ") << 118;
        QTest::newRow("109") << QByteArray("Prvky: 109") << 109;
        QTest::newRow("another number") << QByteArray("Prvky: 120") << 109;
        QTest::newRow("empty") << QByteArray("Prvky:") << 109;
        QTest::newRow("last line wins") << QByteArray("Prvky: 118\r\nPrvky: 0") << 109;
        QTest::newRow("no line") << QByteArray("Stav: Mr") << 109;
    }

    void elementTableLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, prvky);
        const Values v = SettingsFile::parse(content, czech).values;
        QCOMPARE(v.Prvky, prvky);
        const QByteArray out = SettingsFile::format(v, czech);
        QCOMPARE(out.count("\r\n"), prvky == 118 ? 15 : 14);
        QCOMPARE(out.endsWith("Lang: \r\nPrvky: 118\r\n"), prvky == 118);
        QCOMPARE(out.contains("Prvky"), prvky == 118);
        QVERIFY(SettingsFile::parse(out, czech).values == v);
    }

    // The zoom is one more line after the others, written only when it is not 100 %; a word
    // that names no choice reads as 100 %.
    void zoomLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("written"); // the line written, empty for none
        QTest::newRow("150") << QByteArray("Zoom: 150") << QByteArray("Zoom: 150");
        QTest::newRow("fit") << QByteArray("Zoom: fit") << QByteArray("Zoom: fit");
        QTest::newRow("Fit, blanks") << QByteArray("Zoom:  Fit ") << QByteArray("Zoom: fit");
        QTest::newRow("100") << QByteArray("Zoom: 100") << QByteArray();
        QTest::newRow("no step") << QByteArray("Zoom: 175") << QByteArray();
        QTest::newRow("a word") << QByteArray("Zoom: big") << QByteArray();
        QTest::newRow("after Prvky")
            << QByteArray("Zoom: 300\r\nPrvky: 118") << QByteArray("Prvky: 118\r\nZoom: 300");
        QTest::newRow("no line") << QByteArray("Stav: Mr") << QByteArray();
    }

    void zoomLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, written);
        const Values v = SettingsFile::parse(content, czech).values;
        const QByteArray out = SettingsFile::format(v, czech);
        if (written.isEmpty()) {
            QVERIFY(!out.contains("Zoom"));
            QCOMPARE(v.Zoom, ZoomChoice {});
            QCOMPARE(out.count("\r\n"), 14);
        } else {
            QVERIFY2(out.endsWith("Lang: \r\n" + written + "\r\n"), out.constData());
        }
        QVERIFY(SettingsFile::parse(out, czech).values == v);
    }

    // The interface's language is the last line, written only for Slovak and English; any
    // other word (Czech's own key included) reads as Czech, which writes no line.
    void languageLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("written"); // the lines after Lang, empty for none
        QTest::newRow("sk") << QByteArray("Jazyk: sk") << QByteArray("Jazyk: sk");
        QTest::newRow("en, blanks") << QByteArray("Jazyk:  en ") << QByteArray("Jazyk: en");
        QTest::newRow("cs") << QByteArray("Jazyk: cs") << QByteArray();
        QTest::newRow("de") << QByteArray("Jazyk: de") << QByteArray();
        QTest::newRow("upper case") << QByteArray("Jazyk: SK") << QByteArray();
        QTest::newRow("after Prvky and Zoom") << QByteArray("Jazyk: en\r\nZoom: fit\r\nPrvky: 118")
                                              << QByteArray("Prvky: 118\r\nZoom: fit\r\nJazyk: en");
    }

    void languageLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, written);
        const Values v = SettingsFile::parse(content, czech).values;
        const QByteArray out = SettingsFile::format(v, czech);
        if (written.isEmpty()) {
            QVERIFY(!out.contains("Jazyk"));
            QCOMPARE(out.count("\r\n"), 14);
        } else {
            QVERIFY2(out.endsWith("Lang: \r\n" + written + "\r\n"), out.constData());
        }
        QVERIFY(SettingsFile::parse(out, czech).values == v);
    }

    void writesEachValueAsRead_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("Test ČT in Windows-1250")
            << QByteArray("Stav: Test \xC8T") << QByteArray("Stav: Test \xC8T\r\n");
        QTest::newRow("true in Czech")
            << QByteArray("Bold: True") << QByteArray("Bold: Pravda\r\n");
        QTest::newRow("negative colour")
            << QByteArray("FontColor: -2147483630") << QByteArray("FontColor: -2147483630\r\n");
        QTest::newRow("no notation") << QByteArray("Skupiny: iupac") << QByteArray("Skupiny: \r\n");
        QTest::newRow("fraction written whole")
            << QByteArray("Size: 9,8") << QByteArray("Size: 10\r\n");
        QTest::newRow("unknown mode kept")
            << QByteArray("Stav: Obrazky") << QByteArray("Stav: Obrazky\r\n");
        QTest::newRow("empty language") << QByteArray("Lang:") << QByteArray("Lang: \r\n");
    }

    void writesEachValueAsRead()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, written);
        const QByteArray out = SettingsFile::format(SettingsFile::parse(line, czech).values, czech);
        QVERIFY2(out.contains(written), out.constData());
        QCOMPARE(SettingsFile::format(SettingsFile::parse(out, czech).values, czech), out);
    }

    void sizeAsTheCellsReportIt_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("exact") << 10.0 << QByteArray("Size: 10\r\n");
        QTest::newRow("a hair below") << 9.75 << QByteArray("Size: 10\r\n");
        QTest::newRow("below the hair") << 9.7 << QByteArray("Size: 9\r\n");
        QTest::newRow("fraction") << 11.5 << QByteArray("Size: 11\r\n");
    }

    void sizeAsTheCellsReportIt()
    {
        QFETCH(double, size);
        QFETCH(QByteArray, line);
        Values v;
        v.Size = size;
        QVERIFY(SettingsFile::format(v, czech).contains(line));
    }

    void writingNeverBreaksTheFile()
    {
        Values v;
        v.Font = QStringLiteral("Noto 中文\r\nSans"); // the code page has no Chinese
        const QByteArray out = SettingsFile::format(v, czech);
        QVERIFY(out.contains("Font: Noto ??  Sans\r\n"));
        QCOMPARE(out.count("\r\n"), 14);
    }

    void fileOnDisk()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zorvan.ini"));
        QVERIFY(!SettingsFile::read(path, czech).opened); // missing

        Values v = allDefaults();
        v.Stav = QStringLiteral("Test ČT");
        QVERIFY(SettingsFile::write(path, v, czech));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("Stav: Test \xC8T\r\nFont: Arial\r\n"));
        const SettingsFile::ReadResult r = SettingsFile::read(path, czech);
        QVERIFY(r.opened);
        QVERIFY(r.values == v);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"Zorvan.ini"});
        f.close();

        // Empty: opened, nothing read.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.close();
        const SettingsFile::ReadResult empty = SettingsFile::read(path, czech);
        QVERIFY(empty.opened && empty.values == Values());
    }

    void unusableFilesGiveTheDefaults()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zorvan.ini"));

        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Zorvan.ini")));
        QVERIFY(!SettingsFile::read(path, czech).opened);
        QVERIFY(!SettingsFile::write(path, allDefaults(), czech));
        QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("Zorvan.ini")));

        // A FIFO would block the start until someone writes into it.
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        QVERIFY(!SettingsFile::read(path, czech).opened);
        QVERIFY(QFile::remove(path));

        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        QVERIFY(!SettingsFile::read(path, czech).opened);
        QVERIFY(QFile::remove(path));

        // A file the user protected, in a folder the user may write to (root acts as an
        // ordinary user owning both): not read, and never replaced by a new file.
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Stav: Mr\r\n");
            f.close();
            QVERIFY(OrdinaryUser::own(dir.path()) && OrdinaryUser::own(path));
            OrdinaryUser user;
            QVERIFY(f.setPermissions(QFile::WriteOwner));
            QVERIFY(!SettingsFile::read(path, czech).opened);
            // A read-only file is kept as it is.
            QVERIFY(f.setPermissions(QFile::ReadOwner));
            QVERIFY(!SettingsFile::write(path, allDefaults(), czech));
            QCOMPARE(SettingsFile::read(path, czech).values.Stav, QStringLiteral("Mr"));
        }
    }

    // A shared folder the user may not write to, with a Zorvan.ini the user may: the file is
    // rewritten in place, as the folder takes no file beside it. A file that cannot be
    // written there either still fails.
    void readOnlyFolder()
    {
        ReadOnlyFolder folder("Stav: Mr\r\nFont: Courier New\r\n");
        OrdinaryUser user;
        if (!folder.usable())
            QSKIP(ReadOnlyFolder::unusableReason());
        Values v = allDefaults();
        v.Stav = QStringLiteral("OxCisla");
        QVERIFY(SettingsFile::write(folder.file(QStringLiteral("Zorvan.ini")), v, czech));
        QFile f(folder.file(QStringLiteral("Zorvan.ini")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray expected = allDefaultsCzech;
        QCOMPARE(f.readAll(), expected.replace("Stav: Nazvy", "Stav: OxCisla"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {"Zorvan.ini"});

        QVERIFY(!SettingsFile::write(folder.file(QStringLiteral("New.ini")), v, czech));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {"Zorvan.ini"});
    }

    void hugeFileIsReadQuickly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zorvan.ini"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Stav: Mr\r\nSize: 12\n");
        QByteArray junk(1 << 20, '\0');
        QRandomGenerator rng(7);
        for (int i = 0; i < 20; ++i) { // 20 MiB, beyond the reading limit
            for (char &c : junk)
                c = char(rng.bounded(256));
            f.write(junk);
        }
        f.write("\r\nStav: Eln\r\n");
        f.close();
        // How long this takes is bench_models' largeSettingsFile.
        const SettingsFile::ReadResult r = SettingsFile::read(path, czech);
        QVERIFY(r.opened);
        QCOMPARE(r.values.Size, 12.0);
        QCOMPARE(r.values.Stav, QStringLiteral("Mr")); // the line past the limit is not read
    }

    // A file that ends exactly at the reading limit is read whole; where the limit falls before
    // the end of its last line, that line is not read at all.
    void lastLineAtTheReadingLimit_data()
    {
        QTest::addColumn<qsizetype>("extra");
        QTest::addColumn<QString>("stav");
        QTest::newRow("exactly at the limit") << qsizetype(0) << QStringLiteral("Eln");
        QTest::newRow("line end past it") << qsizetype(2) << QStringLiteral("Mr");
    }
    void lastLineAtTheReadingLimit()
    {
        QFETCH(qsizetype, extra);
        QFETCH(QString, stav);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zorvan.ini"));
        const QByteArray head = "Stav: Mr\r\n";
        const QByteArray tail = "\r\nStav: Eln\r\n";
        QByteArray content = head;
        content += QByteArray(SettingsFile::MaxReadBytes + extra - head.size() - tail.size(), 'x');
        content += tail;
        QCOMPARE(content.size(), SettingsFile::MaxReadBytes + extra);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
        f.close();
        QCOMPARE(SettingsFile::read(path, czech).values.Stav, stav);
    }

    // A short randomized run; the libFuzzer target runs the same checks for as long as wanted.
    void randomFilesSettle()
    {
        static const char *const pieces[] = {"Stav", "Font", "Size", "Bold", "Italic", "BgrS",
            "BgrA", "BgrT", "Bgr", "FontColor", "FontColorZn", "Log", "Skupiny", "Lang", ":", ": ",
            " ", "\t", "\r", "\n", "\r\n", "Pravda", "True", "CAS", "IUPAC", "IUPAC_old", "sk",
            "Test \xC8T", "-", "0", "5", "12,75", "1e9", "999999999999", "\x81", "\xFF", ","};
        QRandomGenerator rng(20261213);
        const int rounds = 20000;
        for (int i = 0; i < rounds; ++i) {
            QByteArray input;
            const int parts = rng.bounded(40);
            for (int p = 0; p < parts; ++p) {
                if (rng.bounded(4) == 0)
                    input += char(rng.bounded(256));
                else
                    input += pieces[rng.bounded(int(std::size(pieces)))];
            }
            checkSettles(input);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("input %1: %2")
                                     .arg(i)
                                     .arg(QString::fromLatin1(input.toPercentEncoding()))));
        }
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
