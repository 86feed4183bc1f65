#include "catalogue/elements.h"

#include <QRegularExpression>
#include <QTest>

using namespace PrvkyData;

class TestCatalogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void configurationCountsAddUpToProtonNumber()
    {
        // The core's proton number plus every subshell's electrons gives the element.
        int configured = 0;
        for (int z = 1; z <= ElementCount; ++z) {
            const QString k = QString::fromLatin1(row(z).konfig);
            if (k.isEmpty())
                continue;
            ++configured;
            QVERIFY2(k.endsWith(QLatin1Char(':')), qPrintable(k));
            const QStringList f = k.split(QLatin1Char(':'));
            QCOMPARE(f.last(), QString()); // closed by a colon
            QVERIFY2(f.size() - 1 <= 10 && (f.size() - 1) % 2 == 0, qPrintable(k));
            int sum = f[0] == QLatin1String(" ") ? 0 : f[0].toInt();
            for (int i = 2; i + 1 < f.size(); i += 2) {
                QVERIFY2(QRegularExpression(QStringLiteral("^[1-7][spdf]$")).match(f[i]).hasMatch(),
                    qPrintable(k));
                bool ok = false;
                const int n = f[i + 1].toInt(&ok);
                QVERIFY(ok && n >= 0 && n <= 14);
                sum += n;
            }
            QVERIFY2(sum == z, qPrintable(QStringLiteral("%1: %2").arg(z).arg(k)));
        }
        QCOMPARE(configured, 104); // all but Db…Mt
    }

    void symbolsAreOneCapitalAndOptionalSmallLetter()
    {
        const QRegularExpression form(QStringLiteral("^[A-Z][a-z]?$"));
        QSet<QString> seen;
        for (int z = 1; z <= ElementCount; ++z) {
            QVERIFY2(form.match(symbol(z)).hasMatch(), qPrintable(symbol(z)));
            seen.insert(symbol(z));
        }
        QCOMPARE(seen.size(), ElementCount);
    }

    void germanGenders()
    {
        int r = 0, s = 0, e = 0;
        QStringList feminine;
        for (int z = 1; z <= ElementCount; ++z) {
            const QString g = QString::fromUtf8(row(z).german);
            QCOMPARE(g.mid(1, 1), QStringLiteral(" "));
            if (g.startsWith(QLatin1String("r ")))
                ++r;
            else if (g.startsWith(QLatin1String("s ")))
                ++s;
            else if (g.startsWith(QLatin1String("e "))) {
                ++e;
                feminine << symbol(z);
            }
        }
        QCOMPARE(r, 43);
        QCOMPARE(s, 62);
        QCOMPARE(e, 4);
        QCOMPARE(feminine, (QStringList {"S", "Cu", "Pt", "Hg"}));
    }

    void lookup_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("eng");
        QTest::addColumn<QString>("ger");
        QTest::addColumn<double>("ar");
        QTest::addColumn<QString>("konfig");
        QTest::addColumn<float>("e");
        QTest::newRow("H") << 1 << "Hydrogenium"
                           << "Hydrogen"
                           << "r Wasserstoff" << 1.00794 << " : :1s:1:" << 2.15f;
        QTest::newRow("He") << 2 << "Helium"
                            << "Helium"
                            << "s Helium" << 4.002602 << " : :1s:2:" << 0.0f;
        QTest::newRow("O keeps 3.05") << 8 << "Oxygenium"
                                      << "Oxygen"
                                      << "r Sauerstoff" << 15.9994 << "2:He:2s:2:2p:4:" << 3.05f;
        QTest::newRow("Ne is masculine") << 10 << "Neon"
                                         << "Neon"
                                         << "r Neon" << 20.1797 << "2:He:2s:2:2p:6:" << 0.0f;
        QTest::newRow("Fe") << 26 << "Ferrum"
                            << "Iron"
                            << "s Eisen" << 55.845 << "18:Ar:4s:2:3d:6:" << 1.8f;
        QTest::newRow("Tc whole") << 43 << "Technetium"
                                  << "Technetium"
                                  << "s Technetium" << 98.0 << "36:Kr:5s:2:4d:5:" << 2.1f;
        QTest::newRow("Pd zero count") << 46 << "Palladium"
                                       << "Palladium"
                                       << "s Palladium" << 106.42 << "36:Kr:5s:0:4d:10:" << 2.1f;
        QTest::newRow("Th zero count")
            << 90 << "Thorium"
            << "Thorium"
            << "s Thorium" << 232.0381 << "86:Rn:7s:2:5f:0:6d:2:" << 1.3f;
        QTest::newRow("Rf") << 104 << "Rutherfordium"
                            << "Rutherfordium"
                            << "s Rutherfordium" << 261.0 << "86:Rn:7s:2:5f:14:6d:2:" << 0.0f;
        QTest::newRow("Db empty") << 105 << "Dubnium"
                                  << "Dubnium"
                                  << "s Dubnium" << 262.0 << "" << 0.0f;
        QTest::newRow("Mt") << 109 << "Meitnerium"
                            << "Meitnerium"
                            << "s Meitnerium" << 266.0 << "" << 0.0f;
    }

    void lookup()
    {
        QFETCH(int, z);
        ElementInfo info;
        DataPrvku(z, info);
        QTEST(info.Lat, "lat");
        QTEST(info.Eng, "eng");
        QTEST(info.Ger, "ger");
        QTEST(info.Ar, "ar"); // exact: every value is stored as written
        QTEST(info.strKonfig, "konfig");
        QTEST(info.E, "e");
        QCOMPARE(info.ProtonC, qint16(z));
    }

    void fiveOutputsLeaveTheRestAlone()
    {
        QString lat, eng, ger, konfig = QStringLiteral("kept");
        double ar = 0;
        float e = 9.5f;
        qint16 proton = 77;
        DataPrvku(26, lat, eng, ger, ar);
        QCOMPARE(lat, QStringLiteral("Ferrum"));
        QCOMPARE(ar, 55.845);
        QCOMPARE(e, 9.5f);
        QCOMPARE(proton, qint16(77));
        QCOMPARE(konfig, QStringLiteral("kept"));
    }

    void emptyCellKeepsPreviousElement()
    {
        ElementInfo info;
        DataPrvku(26, info);
        DataPrvku(0, info);
        QCOMPARE(info.ProtonC, qint16(0));
        QCOMPARE(info.Lat, QStringLiteral("Ferrum"));
        QCOMPARE(info.Eng, QStringLiteral("Iron"));
        QCOMPARE(info.Ger, QStringLiteral("s Eisen"));
        QCOMPARE(info.Ar, 55.845);
        QCOMPARE(info.strKonfig, QStringLiteral("18:Ar:4s:2:3d:6:"));
        QCOMPARE(info.E, 1.8f);
    }

    void czechNames()
    {
        QCOMPARE(czechName(1), QStringLiteral("Vodík"));
        QCOMPARE(czechName(29), QStringLiteral("Měď"));
        QCOMPARE(czechName(80), QStringLiteral("Rtuť"));
        QCOMPARE(czechName(103), QStringLiteral("Lawrencium"));
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
