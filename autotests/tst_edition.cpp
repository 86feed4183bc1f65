#include "catalogue/edition.h"
#include "catalogue/nationalnames.h"
#include "modes/configlayout.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace PrvkyData;

namespace {

constexpr Edition Today = Edition::Iupac2024;

// Electrons of every subshell in a configuration string, or -1 where the string is malformed.
int electrons(const QString &konfig)
{
    if (!konfig.endsWith(QLatin1Char(':')))
        return -1;
    const QStringList f = konfig.split(QLatin1Char(':'));
    if (f.size() - 1 > ConfigLayout::FieldCount || (f.size() - 1) % 2 != 0)
        return -1;
    static const QRegularExpression subshell(QStringLiteral("^[1-7][spdf]$"));
    int sum = f[0] == QLatin1String(" ") ? 0 : f[0].toInt();
    for (int i = 2; i + 1 < f.size(); i += 2) {
        if (!subshell.match(f[i]).hasMatch())
            return -1;
        bool ok = false;
        const int n = f[i + 1].toInt(&ok);
        if (!ok || n < 0 || n > 2 * ConfigLayout::orbitals(f[i]))
            return -1;
        sum += n;
    }
    return sum;
}

} // namespace

class TestEdition : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void counts()
    {
        QCOMPARE(elementCount(Edition::Classic109), 109);
        QCOMPARE(elementCount(Today), 118);
    }

    void classicEditionIsTheClassicTable()
    {
        // The same rows, not copies: nothing of the default table can drift.
        for (int z = 1; z <= ElementCount; ++z) {
            QCOMPARE(&row(Edition::Classic109, z), &row(z));
            QCOMPARE(massSource(Edition::Classic109, z),
                row(z).ar == std::floor(row(z).ar) ? MassSource::MassNumber : MassSource::Standard);
        }
        QCOMPARE(row(1).ar, 1.00794);
        QCOMPARE(row(30).ar, 65.409);
        QCOMPARE(row(82).ar, 207.2);
        QCOMPARE(row(105).konfig, "");
        QCOMPARE(symbol(Edition::Classic109, 109), QStringLiteral("Mt"));
    }

    void todayKeepsTheClassicCzechNamesAndElectronegativities()
    {
        for (int z = 1; z <= ElementCount; ++z) {
            const ElementRow &classic = row(z);
            const ElementRow &today = row(Today, z);
            QCOMPARE(today.symbol, classic.symbol);
            QCOMPARE(today.czech, classic.czech);
            QCOMPARE(today.e, classic.e);
            if (z <= 104 && z != 58 && z != 103)
                QCOMPARE(today.konfig, classic.konfig);
        }
    }

    // The classic table keeps its own spellings, genders, configurations and masses; only
    // today's table mends them.
    void classicAndTodayDiffer_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("classic");
        QTest::addColumn<QString>("today");
        const auto add = [](const char *name, int z, const char *field, const char *classic,
                             const char *today) {
            QTest::newRow(name) << z << QString::fromLatin1(field) << QString::fromUtf8(classic)
                                << QString::fromUtf8(today);
        };
        add("S German gender", 16, "german", "e Schwefel", "r Schwefel");
        add("Cu German gender", 29, "german", "e Kupfer", "s Kupfer");
        add("B German gender", 5, "german", "r Bor", "s Bor");
        add("As German", 33, "german", "r Arsenic", "s Arsen");
        add("Pt German gender", 78, "german", "e Platin", "s Platin");
        add("Hg German gender", 80, "german", "e Quecksilber", "s Quecksilber");
        add("Cs German", 55, "german", "s Zäsium", "s Cäsium");
        add("Ce German", 58, "german", "r Zer", "s Cer");
        add("At German", 85, "german", "r Astatin", "s Astat");
        add("Ac German", 89, "german", "s Akinium", "s Actinium");
        add("Pa German", 91, "german", "s Protaktiniu", "s Protactinium");
        add("Am German", 95, "german", "s Amerizium", "s Americium");
        add("Lr German", 103, "german", "s Laurentium", "s Lawrencium");
        add("Nd English", 60, "english", "Neodymum", "Neodymium");
        add("Cs English", 55, "english", "Cesium", "Caesium");
        add("Lr English", 103, "english", "Laurentium", "Lawrencium");
        add("P Latin", 15, "latin", "Phosphorum", "Phosphorus");
        add("Cs Latin", 55, "latin", "Cesium", "Caesium");
        add("Ba Latin", 56, "latin", "Baryum", "Barium");
        add("Lu Latin", 71, "latin", "Lutecium", "Lutetium");
        add("Lr Latin", 103, "latin", "Laurentium", "Lawrencium");
        add("Ce 4f1 5d1 6s2", 58, "konfig", "54:Xe:6s:2:4f:2:", "54:Xe:6s:2:4f:1:5d:1:");
        add("Lr 5f14 7s2 7p1", 103, "konfig", "86:Rn:7s:2:5f:14:6d:1:", "86:Rn:7s:2:5f:14:7p:1:");
        add("Zr revised 2024", 40, "ar", "91.224", "91.222");
        add("Gd revised 2024", 64, "ar", "157.25", "157.249");
        add("Lu revised 2024", 71, "ar", "174.967", "174.96669");
        add("Lr longest-lived", 103, "ar", "262", "266");
        add("Mt longest-lived", 109, "ar", "266", "278");
    }

    void classicAndTodayDiffer()
    {
        QFETCH(int, z);
        QFETCH(QString, field);
        const auto value = [&field](const ElementInfo &info) {
            if (field == QLatin1String("german"))
                return info.Ger;
            if (field == QLatin1String("english"))
                return info.Eng;
            if (field == QLatin1String("latin"))
                return info.Lat;
            if (field == QLatin1String("konfig"))
                return info.strKonfig;
            return QString::number(info.Ar, 'g', 12);
        };
        ElementInfo classic, today;
        DataPrvku(Edition::Classic109, z, classic);
        DataPrvku(Today, z, today);
        QTEST(value(classic), "classic");
        QTEST(value(today), "today");
    }

    // German element names are neuter but for six: the four gases named in German and
    // phosphorus and sulphur (Duden).
    void germanGendersOfToday()
    {
        const QStringList masculine {QStringLiteral("r Wasserstoff"),
            QStringLiteral("r Kohlenstoff"), QStringLiteral("r Stickstoff"),
            QStringLiteral("r Sauerstoff"), QStringLiteral("r Phosphor"),
            QStringLiteral("r Schwefel")};
        for (int z = 1; z <= elementCount(Today); ++z) {
            const QString g = QString::fromUtf8(row(Today, z).german);
            if (!masculine.contains(g))
                QVERIFY2(g.startsWith(QLatin1String("s ")), qPrintable(g));
        }
    }

    void symbolsAreWellFormedAndUnique()
    {
        const QRegularExpression form(QStringLiteral("^[A-Z][a-z]?$"));
        QSet<QString> seen;
        for (int z = 1; z <= elementCount(Today); ++z) {
            QVERIFY2(form.match(symbol(Today, z)).hasMatch(), qPrintable(symbol(Today, z)));
            seen.insert(symbol(Today, z));
        }
        QCOMPARE(seen.size(), 118);
    }

    void everyNameIsSetAndEveryGermanNameHasItsGender()
    {
        for (int z = 1; z <= elementCount(Today); ++z) {
            const ElementRow &r = row(Today, z);
            QVERIFY(qstrlen(r.czech) > 0 && qstrlen(r.latin) > 0 && qstrlen(r.english) > 0);
            const QString g = QString::fromUtf8(r.german);
            QVERIFY2(g.startsWith(QLatin1String("r ")) || g.startsWith(QLatin1String("s "))
                    || g.startsWith(QLatin1String("e ")),
                qPrintable(g));
            QVERIFY(g.size() > 2);
        }
    }

    void everyElementHasAConfigurationThatAddsUpAndFits()
    {
        for (int z = 1; z <= elementCount(Today); ++z) {
            const QString k = QString::fromLatin1(row(Today, z).konfig);
            QVERIFY2(electrons(k) == z, qPrintable(QStringLiteral("%1: %2").arg(z).arg(k)));
        }
        // The configuration mode draws the subshells beyond the core in its twenty labels:
        // one label and its boxes per subshell, and every electron as an arrow.
        for (int z = 1; z <= elementCount(Today); ++z) {
            const QString k = QString::fromLatin1(row(Today, z).konfig);
            const ConfigLayout::Fields fields = ConfigLayout::split(k);
            const ConfigLayout::Row upper = ConfigLayout::upperRow(fields);
            int arrows = 0;
            int subshells = 0;
            for (int i = 1; i <= ConfigLayout::LabelCount; ++i) {
                arrows += upper[i].caption.count(ConfigLayout::UpArrow)
                    + upper[i].caption.count(ConfigLayout::DownArrow);
                subshells += upper[i].kind == ConfigLayout::Konf::Subshell ? 1 : 0;
            }
            QVERIFY2(arrows == z - fields[1].toInt(), qPrintable(k));
            QCOMPARE(subshells, (k.count(QLatin1Char(':')) - 2) / 2);
        }
    }

    // Ce and Lr as the configuration mode draws them: the subshells in the string's order.
    void configurationRows_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QStringList>("captions");
        const QString u = ConfigLayout::UpArrow;
        const QString ud = u + ConfigLayout::DownArrow;
        const auto empty = [](int n) { return QStringList(n, QString()); };
        const QStringList ce = QStringList {"6s", ud, "4f", u} + empty(6) + QStringList {"5d", u};
        QTest::newRow("Ce") << 58 << ce + empty(4);
        const QStringList lr = QStringList {"7s", ud, "5f"} + QStringList(7, ud);
        QTest::newRow("Lr") << 103 << lr + QStringList {"7p", u} + empty(2);
    }

    void configurationRows()
    {
        QFETCH(int, z);
        QFETCH(QStringList, captions);
        const ConfigLayout::Row upper = ConfigLayout::upperRow(
            ConfigLayout::split(QString::fromLatin1(row(Today, z).konfig)));
        QStringList drawn;
        for (int i = 1;
             i <= ConfigLayout::LabelCount && upper[i].kind != ConfigLayout::Konf::Unused; ++i)
            drawn << upper[i].caption;
        QCOMPARE(drawn, captions);
    }

    void configurationsOfTheNewCells_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("konfig");
        QTest::newRow("Rf as before") << 104 << "86:Rn:7s:2:5f:14:6d:2:";
        QTest::newRow("Db") << 105 << "86:Rn:7s:2:5f:14:6d:3:";
        QTest::newRow("Mt") << 109 << "86:Rn:7s:2:5f:14:6d:7:";
        QTest::newRow("Cn closes 6d") << 112 << "86:Rn:7s:2:5f:14:6d:10:";
        QTest::newRow("Nh opens 7p") << 113 << "86:Rn:7s:2:5f:14:6d:10:7p:1:";
        QTest::newRow("Ts") << 117 << "86:Rn:7s:2:5f:14:6d:10:7p:5:";
        QTest::newRow("Og") << 118 << "86:Rn:7s:2:5f:14:6d:10:7p:6:";
    }

    void configurationsOfTheNewCells()
    {
        QFETCH(int, z);
        QTEST(QString::fromLatin1(row(Today, z).konfig), "konfig");
    }

    void everyElementHasAMass()
    {
        for (int z = 1; z <= elementCount(Today); ++z) {
            const double ar = row(Today, z).ar;
            QVERIFY2(ar >= 1 && ar < 300, qPrintable(symbol(Today, z)));
            // A mass number is whole; a weight of the Commission never is.
            QCOMPARE(ar == std::floor(ar), massSource(Today, z) == MassSource::MassNumber);
        }
    }

    void massesRiseExceptAtTheKnownInversions()
    {
        // Where the heavier element is lighter or as heavy: isotopic make-up (Ar/K, Co/Ni,
        // Te/I, Th/Pa, U/Np) and mass numbers of long-lived isotopes.
        const QStringList expected {"Ar", "Co", "Te", "Th", "U", "Pu", "Cm", "Ts"};
        QStringList inversions;
        for (int z = 1; z < elementCount(Today); ++z)
            if (row(Today, z + 1).ar <= row(Today, z).ar)
                inversions << symbol(Today, z);
        QCOMPARE(inversions, expected);
    }

    void weightsStayCloseToTheClassicOnes()
    {
        // The revisions since the classic table move no weight by as much as 0.05 (zinc moved
        // most, 65.409 to 65.38); a shifted or mistyped digit would. The classic mass numbers
        // are kept up to nobelium; from lawrencium on, longer-lived isotopes are heavier ones.
        for (int z = 1; z <= ElementCount; ++z) {
            const double classic = row(z).ar;
            const double today = row(Today, z).ar;
            if (massSource(Today, z) == MassSource::MassNumber && z < 103)
                QCOMPARE(today, classic);
            else if (massSource(Today, z) == MassSource::MassNumber)
                QVERIFY2(today > classic && today < 281, qPrintable(symbol(Today, z)));
            else
                QVERIFY2(std::abs(today - classic) < 0.05, qPrintable(symbol(Today, z)));
        }
    }

    // The fourteen elements whose standard atomic weight is an interval, with the interval and
    // the value for everyday use from the 2021 report; `unit` is the last digit of that value.
    void conventionalValues_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<double>("conventional");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("unit");
        QTest::newRow("H") << 1 << 1.008 << 1.00784 << 1.00811 << 0.001;
        QTest::newRow("Li") << 3 << 6.94 << 6.938 << 6.997 << 0.01;
        QTest::newRow("B") << 5 << 10.81 << 10.806 << 10.821 << 0.01;
        QTest::newRow("C") << 6 << 12.011 << 12.0096 << 12.0116 << 0.001;
        QTest::newRow("N") << 7 << 14.007 << 14.00643 << 14.00728 << 0.001;
        QTest::newRow("O") << 8 << 15.999 << 15.99903 << 15.99977 << 0.001;
        QTest::newRow("Mg") << 12 << 24.305 << 24.304 << 24.307 << 0.001;
        QTest::newRow("Si") << 14 << 28.085 << 28.084 << 28.086 << 0.001;
        QTest::newRow("S") << 16 << 32.06 << 32.059 << 32.076 << 0.01;
        QTest::newRow("Cl") << 17 << 35.45 << 35.446 << 35.457 << 0.01;
        QTest::newRow("Ar, an interval since 2017") << 18 << 39.95 << 39.792 << 39.963 << 0.01;
        QTest::newRow("Br") << 35 << 79.904 << 79.901 << 79.907 << 0.001;
        QTest::newRow("Tl, rounded below its interval")
            << 81 << 204.38 << 204.382 << 204.385 << 0.01;
        QTest::newRow("Pb, an interval since 2020") << 82 << 207.2 << 206.14 << 207.94 << 0.1;
    }

    void conventionalValues()
    {
        QFETCH(int, z);
        QFETCH(double, conventional);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, unit);
        QCOMPARE(row(Today, z).ar, conventional);
        QCOMPARE(massSource(Today, z), MassSource::Conventional);
        // The single value is the interval written to its last digit.
        QVERIFY(conventional >= low - unit / 2 && conventional <= high + unit / 2);
    }

    void onlyTheIntervalElementsTakeAConventionalValue()
    {
        QStringList conventional;
        for (int z = 1; z <= elementCount(Today); ++z)
            if (massSource(Today, z) == MassSource::Conventional)
                conventional << symbol(Today, z);
        QCOMPARE(conventional,
            (QStringList {
                "H", "Li", "B", "C", "N", "O", "Mg", "Si", "S", "Cl", "Ar", "Br", "Tl", "Pb"}));
    }

    // Values a reader finds in Table 1 of the 2021 report and the Commission's revision of
    // 2024 (standard atomic weights) or, for the elements without one, the mass number of the
    // longest-lived isotope in NUBASE2020.
    void massesFromTheSource_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<double>("ar");
        QTest::addColumn<MassSource>("source");
        QTest::newRow("He") << 2 << 4.002602 << MassSource::Standard;
        QTest::newRow("F") << 9 << 18.998403162 << MassSource::Standard;
        QTest::newRow("Zn since 2007") << 30 << 65.38 << MassSource::Standard;
        QTest::newRow("Ge") << 32 << 72.630 << MassSource::Standard;
        QTest::newRow("Se since 2013") << 34 << 78.971 << MassSource::Standard;
        QTest::newRow("Mo since 2013") << 42 << 95.95 << MassSource::Standard;
        QTest::newRow("Tc keeps 98") << 43 << 98.0 << MassSource::MassNumber;
        QTest::newRow("Cd since 2013") << 48 << 112.414 << MassSource::Standard;
        QTest::newRow("Sn") << 50 << 118.710 << MassSource::Standard;
        QTest::newRow("Yb since 2015") << 70 << 173.045 << MassSource::Standard;
        QTest::newRow("Zr since 2024") << 40 << 91.222 << MassSource::Standard;
        QTest::newRow("Gd since 2024") << 64 << 157.249 << MassSource::Standard;
        QTest::newRow("Lu since 2024") << 71 << 174.96669 << MassSource::Standard;
        QTest::newRow("Hf since 2019") << 72 << 178.486 << MassSource::Standard;
        QTest::newRow("Ir") << 77 << 192.217 << MassSource::Standard;
        QTest::newRow("Au") << 79 << 196.966570 << MassSource::Standard;
        QTest::newRow("Th since 2013") << 90 << 232.0377 << MassSource::Standard;
        QTest::newRow("U") << 92 << 238.02891 << MassSource::Standard;
        QTest::newRow("No keeps 259") << 102 << 259.0 << MassSource::MassNumber;
        QTest::newRow("Lr") << 103 << 266.0 << MassSource::MassNumber;
        QTest::newRow("Rf") << 104 << 267.0 << MassSource::MassNumber;
        QTest::newRow("Db") << 105 << 268.0 << MassSource::MassNumber;
        QTest::newRow("Sg") << 106 << 269.0 << MassSource::MassNumber;
        QTest::newRow("Bh") << 107 << 270.0 << MassSource::MassNumber;
        QTest::newRow("Hs") << 108 << 271.0 << MassSource::MassNumber;
        QTest::newRow("Mt") << 109 << 278.0 << MassSource::MassNumber;
        QTest::newRow("Ds") << 110 << 281.0 << MassSource::MassNumber;
        QTest::newRow("Og") << 118 << 294.0 << MassSource::MassNumber;
    }

    void massesFromTheSource()
    {
        QFETCH(int, z);
        QTEST(row(Today, z).ar, "ar"); // exact: every value is stored as written
        QTEST(massSource(Today, z), "source");
    }

    void newElements_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("czech");
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("Ds") << 110 << "Ds"
                            << "Darmstadtium"
                            << "Darmstadtium"
                            << "Darmstadtium"
                            << "s Darmstadtium";
        QTest::newRow("Rg") << 111 << "Rg"
                            << "Roentgenium"
                            << "Roentgenium"
                            << "Roentgenium"
                            << "s Roentgenium";
        QTest::newRow("Cn") << 112 << "Cn"
                            << "Kopernicium"
                            << "Copernicium"
                            << "Copernicium"
                            << "s Copernicium";
        QTest::newRow("Nh") << 113 << "Nh"
                            << "Nihonium"
                            << "Nihonium"
                            << "Nihonium"
                            << "s Nihonium";
        QTest::newRow("Fl") << 114 << "Fl"
                            << "Flerovium"
                            << "Flerovium"
                            << "Flerovium"
                            << "s Flerovium";
        QTest::newRow("Mc") << 115 << "Mc"
                            << "Moscovium"
                            << "Moscovium"
                            << "Moscovium"
                            << "s Moscovium";
        QTest::newRow("Lv") << 116 << "Lv"
                            << "Livermorium"
                            << "Livermorium"
                            << "Livermorium"
                            << "s Livermorium";
        QTest::newRow("Ts") << 117 << "Ts"
                            << "Tennessin"
                            << "Tennessine"
                            << "Tennessine"
                            << "s Tenness";
        QTest::newRow("Og") << 118 << "Og"
                            << "Oganesson"
                            << "Oganesson"
                            << "Oganesson"
                            << "s Oganesson";
    }

    void newElements()
    {
        QFETCH(int, z);
        ElementInfo info;
        DataPrvku(Today, z, info);
        QTEST(symbol(Today, z), "symbol");
        QTEST(czechName(Today, z), "czech");
        QTEST(info.Lat, "latin");
        QTEST(info.Eng, "english");
        QTEST(info.Ger, "german");
        QCOMPARE(info.E, 0.0f); // no electronegativity is established
        QCOMPARE(info.Ar, row(Today, z).ar);
        QCOMPARE(info.strKonfig, QString::fromLatin1(row(Today, z).konfig));
        QCOMPARE(info.ProtonC, qint16(z));
    }

    void lookupOutsideAnEditionKeepsThePreviousElement_data()
    {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<int>("index");
        QTest::newRow("empty cell") << Today << 0;
        QTest::newRow("past Og") << Today << 119;
        QTest::newRow("Ds in the classic table") << Edition::Classic109 << 110;
    }

    void lookupOutsideAnEditionKeepsThePreviousElement()
    {
        QFETCH(Edition, edition);
        QFETCH(int, index);
        ElementInfo info;
        DataPrvku(edition, 26, info);
        DataPrvku(edition, index, info);
        QCOMPARE(info.ProtonC, qint16(index));
        QCOMPARE(info.Lat, QStringLiteral("Ferrum"));
        QCOMPARE(info.Ar, 55.845);
        QCOMPARE(info.strKonfig, QStringLiteral("18:Ar:4s:2:3d:6:"));
    }

    void lookupInTheEditionGivesItsMass()
    {
        ElementInfo classic, today;
        DataPrvku(Edition::Classic109, 30, classic);
        DataPrvku(Today, 30, today);
        QCOMPARE(classic.Ar, 65.409);
        QCOMPARE(today.Ar, 65.38);
        QCOMPARE(today.Lat, classic.Lat);
        QCOMPARE(today.E, classic.E);
    }

    void nationalNames_data()
    {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("czech");
        QTest::addColumn<QString>("slovak");
        QTest::newRow("Fe as before") << Today << 26 << "Železo"
                                      << "Železo";
        QTest::newRow("Mt as before") << Today << 109 << "Meitnerium"
                                      << "Meitnerium";
        QTest::newRow("Ds, no Slovak form of its own") << Today << 110 << "Darmstadtium"
                                                       << "Darmstadtium";
        QTest::newRow("Cn") << Today << 112 << "Kopernicium"
                            << "Kopernícium";
        QTest::newRow("Nh") << Today << 113 << "Nihonium"
                            << "Nihónium";
        QTest::newRow("Fl") << Today << 114 << "Flerovium"
                            << "Fleróvium";
        QTest::newRow("Mc") << Today << 115 << "Moscovium"
                            << "Moskóvium";
        QTest::newRow("Lv") << Today << 116 << "Livermorium"
                            << "Livermórium";
        QTest::newRow("Ts") << Today << 117 << "Tennessin"
                            << "Tenés";
        QTest::newRow("Og") << Today << 118 << "Oganesson"
                            << "Oganesón";
        QTest::newRow("Og in the classic table") << Edition::Classic109 << 118 << ""
                                                 << "";
        QTest::newRow("past Og") << Today << 119 << ""
                                 << "";
    }

    void nationalNames()
    {
        using namespace NationalNames;
        QFETCH(Edition, edition);
        QFETCH(int, z);
        QFETCH(QString, czech);
        QFETCH(QString, slovak);
        QCOMPARE(bareName(edition, z, Language::Czech), czech);
        QCOMPARE(bareName(edition, z, Language::Slovak), slovak);
        QCOMPARE(hasSlovakName(edition, z), slovak != czech);
        if (!czech.isEmpty())
            QCOMPARE(name(edition, z, Language::Slovak), QStringLiteral("  %1  ").arg(slovak));
    }
};

QTEST_GUILESS_MAIN(TestEdition)
#include "tst_edition.moc"
