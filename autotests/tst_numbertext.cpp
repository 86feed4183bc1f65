#include "catalogue/elements.h"
#include "platform/numbertext.h"

#include <QLocale>
#include <QTest>

class TestNumberText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void numbersForPeople_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("isE"); // a 32-bit electronegativity, else a double mass
        QTest::addColumn<QString>("text");
        const QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
        const QLocale c = QLocale::c();
        QTest::newRow("iron's mass, Czech") << cz << 55.845 << false << "55,845";
        QTest::newRow("iron's mass, C") << c << 55.845 << false << "55.845";
        QTest::newRow("whole mass") << cz << 209.0 << false << "209";
        QTest::newRow("seven decimals") << cz << 18.9984032 << false << "18,9984032";
        QTest::newRow("15 digits, no more") << c << 1.0 / 3 << false << "0.333333333333333";
        QTest::newRow("above 1000 has no group separator") << cz << 1234.5 << false << "1234,5";
        QTest::newRow("E 2.2 without float noise") << cz << 2.2 << true << "2,2";
        QTest::newRow("E 1.8, C") << c << 1.8 << true << "1.8";
        QTest::newRow("E 3.05") << cz << 3.05 << true << "3,05";
        QTest::newRow("no electronegativity") << cz << 0.0 << true << "0";
        QTest::newRow("whole E") << cz << 4.0 << true << "4";
    }

    void numbersForPeople()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, value);
        QFETCH(bool, isE);
        QLocale::setDefault(locale);
        const QString text
            = isE ? NumberText::electronegativity(float(value)) : NumberText::mass(value);
        QTEST(text, "text");
    }

    // Fixed decimals are grouped where the locale groups digits, and only there.
    void fixedGroupsAsTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QLocale systemC = QLocale::c(); // as Qt gives the C locale when it is the system's
        systemC.setNumberOptions(QLocale::DefaultNumberOptions);
        QTest::newRow("C") << QLocale::c() << "2142.260190";
        QTest::newRow("C as the system's locale") << systemC << "2142.260190";
        QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::CzechRepublic)
                               << QStringLiteral("2\u00A0142,260190");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << "2,142.260190";
    }
    void fixedGroupsAsTheLocale()
    {
        QFETCH(QLocale, locale);
        QTEST(NumberText::fixed(2142.26019, 6, locale), "text");
    }

    // Every value of the table reads back as itself and carries no padding digits.
    void everyCatalogueValueRoundTrips()
    {
        const QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
        QLocale::setDefault(cz);
        for (int z = 1; z <= PrvkyData::ElementCount; ++z) {
            const auto &row = PrvkyData::row(z);
            const QString ar = NumberText::mass(row.ar);
            const QString e = NumberText::electronegativity(row.e);
            QVERIFY2(
                !ar.endsWith(QLatin1Char('0')) || !ar.contains(QLatin1Char(',')), qPrintable(ar));
            QCOMPARE(cz.toDouble(ar), row.ar);
            QCOMPARE(cz.toFloat(e), row.e);
            QVERIFY2(e.size() <= 4, qPrintable(e)); // "2,15" at most
            QVERIFY(!ar.contains(QLatin1Char('e')) && !ar.contains(QLatin1Char('E')));
        }
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
