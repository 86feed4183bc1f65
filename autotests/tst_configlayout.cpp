#include "catalogue/elements.h"
#include "modes/configlayout.h"

#include <QTest>

using namespace ConfigLayout;

namespace {

// The used labels of a row as "index:caption@left", boxes in brackets.
QString describe(const Row &row)
{
    QStringList parts;
    for (int j = 1; j <= LabelCount; ++j) {
        const Konf &k = row[j];
        if (k.kind == Konf::Subshell)
            parts << QStringLiteral("%1:%2@%3").arg(j).arg(k.caption).arg(k.left);
        else if (k.kind == Konf::Box)
            parts << QStringLiteral("%1:[%2]@%3").arg(j).arg(k.caption).arg(k.left);
    }
    return parts.join(QLatin1Char(' '));
}

QStringList fieldList(const Fields &f)
{
    return QStringList(f.begin() + 1, f.end());
}

} // namespace

class TestConfigLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void split_data()
    {
        QTest::addColumn<QString>("strKonfig");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("hydrogen: blank core")
            << " : :1s:1:" << QStringList {" ", " ", "1s", "1", "", "", "", "", "", ""};
        QTest::newRow("iron") << "18:Ar:4s:2:3d:6:"
                              << QStringList {"18", "Ar", "4s", "2", "3d", "6", "", "", "", ""};
        QTest::newRow("radon fills all ten")
            << "54:Xe:6s:2:4f:14:5d:10:6p:6:"
            << QStringList {"54", "Xe", "6s", "2", "4f", "14", "5d", "10", "6p", "6"};
        QTest::newRow("dubnium: empty") << "" << QStringList(10, QString());
        QTest::newRow("text after the last colon is no field")
            << "18:Ar:4s:2:3d" << QStringList {"18", "Ar", "4s", "2", "", "", "", "", "", ""};
        QTest::newRow("an eleventh field is dropped")
            << "1:2:3:4:5:6:7:8:9:10:11:"
            << QStringList {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        QTest::newRow("empty fields keep their places")
            << "::4s:1:" << QStringList {"", "", "4s", "1", "", "", "", "", "", ""};
    }

    void split()
    {
        QFETCH(QString, strKonfig);
        QTEST(fieldList(ConfigLayout::split(strKonfig)), "fields");
    }

    void upperRow_data()
    {
        QTest::addColumn<QString>("strKonfig");
        QTest::addColumn<QString>("row");
        QTest::newRow("H") << " : :1s:1:"
                           << "1:1s@1640 2:[↑]@1930";
        QTest::newRow("Fe: 4s paired, 3d one pair and four single")
            << "18:Ar:4s:2:3d:6:"
            << "1:4s@1640 2:[↑↓]@1930 3:3d@2245 4:[↑↓]@2535 5:[↑]@2770 6:[↑]@3005 7:[↑]@3240 "
               "8:[↑]@3475";
        QTest::newRow("Cr: six single electrons")
            << "18:Ar:4s:1:3d:5:"
            << "1:4s@1640 2:[↑]@1930 3:3d@2245 4:[↑]@2535 5:[↑]@2770 6:[↑]@3005 7:[↑]@3240 "
               "8:[↑]@3475";
        QTest::newRow("Pd: empty 5s box, full 4d")
            << "36:Kr:5s:0:4d:10:"
            << "1:5s@1640 2:[]@1930 3:4d@2245 4:[↑↓]@2535 5:[↑↓]@2770 6:[↑↓]@3005 "
               "7:[↑↓]@3240 8:[↑↓]@3475";
        QTest::newRow("Th: seven empty 5f boxes, then 6d")
            << "86:Rn:7s:2:5f:0:6d:2:"
            << "1:7s@1640 2:[↑↓]@1930 3:5f@2245 4:[]@2535 5:[]@2770 6:[]@3005 7:[]@3240 "
               "8:[]@3475 9:[]@3710 10:[]@3945 11:6d@4260 12:[↑]@4550 13:[↑]@4785 14:[]@5020 "
               "15:[]@5255 16:[]@5490";
        QTest::newRow("O: Hund's rule in p")
            << "2:He:2s:2:2p:4:"
            << "1:2s@1640 2:[↑↓]@1930 3:2p@2245 4:[↑↓]@2535 5:[↑]@2770 6:[↑]@3005";
        QTest::newRow("Db: nothing") << ""
                                     << "";
        QTest::newRow("no more than two arrows in a box") << " : :1s:5:"
                                                          << "1:1s@1640 2:[↑↓]@1930";
        QTest::newRow("an unknown subshell is skipped, its label index too")
            << "2:He:2x:1:2p:1:"
            << "2:2p@1640 3:[↑]@1930 4:[]@2165 5:[]@2400";
        QTest::newRow("a count that is no number places nothing") << " : :1s:x:"
                                                                  << "1:1s@1640 2:[]@1930";
    }

    void upperRow()
    {
        QFETCH(QString, strKonfig);
        QTEST(describe(ConfigLayout::upperRow(ConfigLayout::split(strKonfig))), "row");
    }

    void radonFillsTheWholeRow()
    {
        const Row row = ConfigLayout::upperRow(ConfigLayout::split(PrvkyData::row(86).konfig));
        for (int j = 1; j <= LabelCount; ++j)
            QVERIFY2(row[j].kind != Konf::Unused, qPrintable(QString::number(j)));
        QCOMPARE(row[20].kind, Konf::Box);
        QCOMPARE(row[20].left, 6565);
        QCOMPARE(row[20].caption, QStringLiteral("↑↓"));
        QCOMPARE(row[17].caption, QStringLiteral("6p"));
        QCOMPARE(row[17].left, 5805);
    }

    void moreBoxesThanLabelsAreCutOff()
    {
        // Four f subshells would need 32 labels; the row has 20 and the rest is not drawn.
        const Row row = ConfigLayout::upperRow(ConfigLayout::split("0:X:4f:14:5f:14:6f:14:7f:14:"));
        QCOMPARE(row[1].caption, QStringLiteral("4f"));
        QCOMPARE(row[9].caption, QStringLiteral("5f"));
        QCOMPARE(row[17].caption, QStringLiteral("6f"));
        QCOMPARE(row[20].kind, Konf::Box);
    }

    // Every element of the catalogue: the lower row gives the string back, and the upper row
    // shows each of its electrons as one arrow.
    void everyElementShowsAllItsElectrons()
    {
        for (int z = 1; z <= PrvkyData::ElementCount; ++z) {
            const QString s = QString::fromUtf8(PrvkyData::row(z).konfig);
            const Fields f = ConfigLayout::split(s);
            QString back;
            for (int k = 1; k <= FieldCount && !f[k].isEmpty(); ++k)
                back += f[k] + QLatin1Char(':');
            QCOMPARE(back, s);

            int electrons = 0;
            for (int k = 4; k <= FieldCount; k += 2)
                electrons += f[k].toInt();
            int arrows = 0;
            const Row row = ConfigLayout::upperRow(f);
            for (int j = 1; j <= LabelCount; ++j)
                if (row[j].kind == Konf::Box)
                    arrows += row[j].caption.size();
            QVERIFY2(arrows == electrons, qPrintable(PrvkyData::symbol(z)));
        }
    }
};

QTEST_GUILESS_MAIN(TestConfigLayout)
#include "tst_configlayout.moc"
