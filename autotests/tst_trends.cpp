#include "catalogue/edition.h"
#include "modes/propertyclasses.h"
#include "modes/trends.h"

#include <QLocale>
#include <QTest>

using namespace Trends;
using PrvkyData::Edition;

Q_DECLARE_METATYPE(Trends::Quantity)
Q_DECLARE_METATYPE(Trends::Phase)

namespace {

const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
constexpr quint32 Darkest = 0x00540144; // viridis' first colour, #440154
constexpr quint32 Lightest = 0x0025E7FD; // and its last, #FDE725

int centikelvin(double celsius)
{
    return int(std::lround(celsius * 100)) + 27315;
}

} // namespace

class TestTrends : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // The elements the textbooks name at the ends of each trend take the gradient's ends; an
    // element without a value is grey. In both tables: Ds…Og know none of these values.
    void endsAndUnknown_data()
    {
        QTest::addColumn<Quantity>("q");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("unknown");
        QTest::newRow("electronegativity: Fr … F, He none")
            << Quantity::Electronegativity << 87 << 9 << 2;
        QTest::newRow("radius: He … Cs, Ce none") << Quantity::CovalentRadius << 2 << 55 << 58;
        QTest::newRow("ionisation: Cs … He, Db none") << Quantity::Ionisation << 55 << 2 << 105;
        QTest::newRow("affinity: He (no anion) … Cl, Hf none")
            << Quantity::Affinity << 2 << 17 << 72;
        QTest::newRow("melting: H … C, He none (it does not freeze)")
            << Quantity::Melting << 1 << 6 << 2;
        QTest::newRow("boiling: He … Re, As none (it sublimes)")
            << Quantity::Boiling << 2 << 75 << 33;
        QTest::newRow("density: H … Os, At none") << Quantity::Density << 1 << 76 << 85;
    }
    void endsAndUnknown()
    {
        QFETCH(Quantity, q);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(int, unknown);
        for (Edition e : {Edition::Classic109, Edition::Iupac2024}) {
            QCOMPARE(cellColours(q, e, lowest), (CellColours {Darkest, White}));
            QCOMPARE(cellColours(q, e, highest), (CellColours {Lightest, Black}));
            QCOMPARE(cellColours(q, e, unknown), (CellColours {UnknownColour, Black}));
            for (int z = 1; z <= PrvkyData::elementCount(e); ++z) {
                const std::optional<double> v = value(q, z);
                if (v) {
                    QVERIFY2(*v >= *value(q, lowest) && *v <= *value(q, highest),
                        qPrintable(QString::number(z)));
                }
            }
        }
        QCOMPARE(cellColours(q, Edition::Iupac2024, 118).background, UnknownColour);
    }

    // The gradient darkens evenly towards its low end, so that order shows in grey too; the
    // symbol turns white once black no longer stands out.
    void gradientIsOrderedInLightness()
    {
        // The weights of the eye's sensitivity, as a grey printer or screen uses them.
        const auto lightness = [](quint32 c) {
            return 2126 * (c & 0xFF) + 7152 * ((c >> 8) & 0xFF) + 722 * ((c >> 16) & 0xFF);
        };
        qint64 previous = -1;
        bool white = true;
        for (int i = 0; i <= 100; ++i) {
            const quint32 c = gradient(i / 100.0);
            QVERIFY2(qint64(lightness(c)) > previous, qPrintable(QString::number(i)));
            previous = lightness(c);
            // One switch from white to black along the way, never back.
            if (symbolColour(c) == Black)
                white = false;
            QCOMPARE(symbolColour(c), white ? White : Black);
        }
        QVERIFY(!white);
        QCOMPARE(symbolColour(UnknownColour), Black);
    }

    // Gases weigh grams per litre, solids grams per cubic centimetre: on the common logarithmic
    // scale every gas lies in its lower half and every solid or liquid in its upper half.
    void densityScaleParts()
    {
        const Scale s = scale(Quantity::Density, Edition::Iupac2024);
        QVERIFY(s.log);
        const QList<int> gases = {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
        for (int z = 1; z <= 99; ++z) {
            const std::optional<double> v = value(Quantity::Density, z);
            if (!v)
                continue;
            const double t = position(s, *v);
            QVERIFY2(gases.contains(z) ? t < 0.5 : t > 0.5,
                qPrintable(QStringLiteral("%1 at %2").arg(z).arg(t)));
        }
        QVERIFY(!scale(Quantity::Melting, Edition::Classic109).log);
    }

    void legendTexts_data()
    {
        QTest::addColumn<Quantity>("q");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("note");
        QTest::newRow("electronegativity") << Quantity::Electronegativity << "0,7"
                                           << "3,98"
                                           << "Paulingova stupnice";
        QTest::newRow("melting") << Quantity::Melting << "-259,14 °C"
                                 << "3 552 °C"
                                 << "";
        QTest::newRow("affinity") << Quantity::Affinity << "≤ 0 kJ/mol"
                                  << "348,6 kJ/mol"
                                  << "";
        QTest::newRow("density") << Quantity::Density << "0,00008988 g/cm³"
                                 << "22,59 g/cm³"
                                 << "logaritmická škála";
    }
    void legendTexts()
    {
        QFETCH(Quantity, q);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QString, note);
        QCOMPARE(lowText(q, Edition::Classic109, czech), low);
        QCOMPARE(
            highText(q, Edition::Classic109, czech).replace(QChar(0xA0), QLatin1Char(' ')), high);
        QCOMPARE(scaleNote(q), note);
    }

    void valueTexts_data()
    {
        QTest::addColumn<Quantity>("q");
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("text");
        QTest::newRow("iron melts") << Quantity::Melting << 26 << "1 535 °C (1 808 K)";
        QTest::newRow("hydrogen's density, a gas's")
            << Quantity::Density << 1 << "0,08988 g/l (plyn)";
        QTest::newRow("iron's density") << Quantity::Density << 26 << "7,874 g/cm³";
        QTest::newRow("ionisation in kJ/mol and eV")
            << Quantity::Ionisation << 11 << "495,8 kJ/mol (5,1391 eV)";
        QTest::newRow("no stable anion")
            << Quantity::Affinity << 2 << "záporná (stálý anion netvoří)";
        QTest::newRow("radius") << Quantity::CovalentRadius << 6 << "77 pm";
        QTest::newRow("unknown") << Quantity::Electronegativity << 2 << "neznámá";
    }
    void valueTexts()
    {
        QFETCH(Quantity, q);
        QFETCH(int, z);
        QFETCH(QString, text);
        QCOMPARE(valueText(q, z, czech).replace(QChar(0xA0), QLatin1Char(' ')), text);
    }

    void phases_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("ck");
        QTest::addColumn<Phase>("phase");
        QTest::newRow("Hg at -40 °C") << 80 << centikelvin(-40) << Phase::Solid;
        QTest::newRow("Br at -40 °C") << 35 << centikelvin(-40) << Phase::Solid;
        QTest::newRow("Br at 100 °C") << 35 << centikelvin(100) << Phase::Gas;
        QTest::newRow("Ga at 100 °C") << 31 << centikelvin(100) << Phase::Liquid;
        QTest::newRow("Na at 100 °C: it melts at 98 °C") << 11 << centikelvin(100) << Phase::Liquid;
        QTest::newRow("Na at 97 °C") << 11 << centikelvin(97) << Phase::Solid;
        QTest::newRow("H at 0 K") << 1 << 0 << Phase::Solid;
        QTest::newRow("He at 0 K: it never freezes") << 2 << 0 << Phase::Liquid;
        QTest::newRow("Fe at 1000 °C") << 26 << centikelvin(1000) << Phase::Solid;
        QTest::newRow("Fe at 1600 °C") << 26 << centikelvin(1600) << Phase::Liquid;
        QTest::newRow("As at 600 °C") << 33 << centikelvin(600) << Phase::Solid;
        QTest::newRow("As at 1000 °C: sublimed, never liquid")
            << 33 << centikelvin(1000) << Phase::Gas;
        QTest::newRow("W at 6000 K") << 74 << MaxCentikelvin << Phase::Gas;
        QTest::newRow("C at 6000 K") << 6 << MaxCentikelvin << Phase::Gas;
        QTest::newRow("Es above its melting point: boiling unknown")
            << 99 << MaxCentikelvin << Phase::Unknown;
        QTest::newRow("Fm at 0 K: never weighed") << 100 << 0 << Phase::Unknown;
    }
    void phases()
    {
        QFETCH(int, z);
        QFETCH(int, ck);
        QFETCH(Phase, phase);
        QCOMPARE(phaseAt(z, ck / 100.0), phase);
    }

    // At 20 °C the data agrees with the fixed state lists, which is why the slider's 20 °C can
    // be the fixed view.
    void roomTemperatureAgreesWithTheFixedLists()
    {
        using namespace PropertyClasses;
        for (int z = 1; z < FirstUnmeasuredState; ++z) {
            const Phase p = phaseAt(z, RoomCentikelvin / 100.0);
            const Phase listed = members(0).contains(z) ? Phase::Gas
                : members(1).contains(z)                ? Phase::Liquid
                                                        : Phase::Solid;
            QVERIFY2(p == listed, qPrintable(QString::number(z)));
        }
    }

    void temperatureTexts_data()
    {
        QTest::addColumn<int>("ck");
        QTest::addColumn<QString>("czechText");
        QTest::addColumn<QString>("cText");
        QTest::newRow("20 °C") << RoomCentikelvin << "20 °C (293,15 K)"
                               << "20 °C (293.15 K)";
        QTest::newRow("0 K") << 0 << "-273,15 °C (0 K)"
                             << "-273.15 °C (0 K)";
        QTest::newRow("6000 K") << MaxCentikelvin << "5 726,85 °C (6 000 K)"
                                << "5726.85 °C (6000 K)";
        QTest::newRow("a kelvin up from 0 K") << 100 << "-272,15 °C (1 K)"
                                              << "-272.15 °C (1 K)";
    }
    void temperatureTexts()
    {
        QFETCH(int, ck);
        QFETCH(QString, czechText);
        QFETCH(QString, cText);
        QCOMPARE(temperatureText(ck, czech).replace(QChar(0xA0), QLatin1Char(' ')), czechText);
        QCOMPARE(temperatureText(ck, QLocale::c()), cText);
    }

    void dragsStopOnWholeDegrees_data()
    {
        QTest::addColumn<int>("ck");
        QTest::addColumn<int>("rounded");
        QTest::newRow("961,41 °C") << 123456 << centikelvin(961);
        QTest::newRow("the ends stay") << 0 << 0;
        QTest::newRow("6000 K stays") << MaxCentikelvin << MaxCentikelvin;
        QTest::newRow("near 0 K: -273 °C") << 40 << 15;
        QTest::newRow("near 6000 K: not beyond") << MaxCentikelvin - 10 << MaxCentikelvin;
    }
    void dragsStopOnWholeDegrees()
    {
        QFETCH(int, ck);
        QFETCH(int, rounded);
        QCOMPARE(roundedToCelsius(ck), rounded);
    }

    void timeline_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("gallium"); // 1875: known or not
        QTest::newRow("antiquity") << 0 << "starověk: 12 prvků" << 0;
        QTest::newRow("1669: phosphorus, the first dated") << 1 << "1669: 13 prvků" << 0;
        // Mendeleev counted 63 in 1869; the data dates fluorine by its isolation, 1886.
        QTest::newRow("1869") << 1869 - 1668 << "1869: 62 prvků" << 0;
        QTest::newRow("1875") << 1875 - 1668 << "1875: 63 prvků" << 1;
        QTest::newRow("today") << lastPosition(2026) << "2026: 109 prvků" << 1;
    }
    void timeline()
    {
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(int, gallium);
        QCOMPARE(firstYear(), 1669);
        QCOMPARE(timelineText(Edition::Classic109, yearAt(position)), text);
        QCOMPARE(knownBy(31, yearAt(position)), bool(gallium));
    }

    void timelineEndsWithEveryElement()
    {
        QCOMPARE(yearAt(lastPosition(2026)), 2026);
        QCOMPARE(knownCount(Edition::Iupac2024, 2010), 118); // tennessine, the last
        QCOMPARE(knownCount(Edition::Iupac2024, 2009), 117);
        QCOMPARE(knownCount(Edition::Classic109, 1984), 109); // hassium
    }
};

QTEST_GUILESS_MAIN(TestTrends)
#include "tst_trends.moc"
