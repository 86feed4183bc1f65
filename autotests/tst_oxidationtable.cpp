#include "modes/oxidationtable.h"

#include <QSet>
#include <QTest>

using namespace OxidationTable;

class TestOxidationTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttons()
    {
        QStringList captions;
        QList<int> numbers;
        for (int k = 0; k < ButtonCount; ++k) {
            captions << buttonCaption(k);
            numbers << number(k);
        }
        QCOMPARE(captions,
            (QStringList {"– 4", "– 3", "– 2", "– 1", "+ 1", "+ 2", "+ 3", "+ 4", "+ 5", "+ 6",
                "+ 7", "+ 8"}));
        QCOMPARE(captions.first().at(0), QChar(0x2013));
        QCOMPARE(numbers, (QList<int> {-4, -3, -2, -1, 1, 2, 3, 4, 5, 6, 7, 8}));
        QCOMPARE(buttonColor(3), quint32(0x008080FF));
        QCOMPARE(buttonColor(4), quint32(0x0080FF80));
    }

    // Each list rises and holds elements 1…109, or the single 0 for none; no element is both
    // common and uncommon for one number.
    void listsAreWellFormed()
    {
        for (int k = 0; k < ButtonCount; ++k) {
            QList<int> uncommon;
            const QList<int> common = OxPrvky(k, uncommon);
            for (const QList<int> &list : {common, uncommon}) {
                QVERIFY(!list.isEmpty());
                if (list == QList<int> {0})
                    continue;
                for (int i = 0; i < list.size(); ++i) {
                    QVERIFY(list[i] >= 1 && list[i] <= 109);
                    QVERIFY(i == 0 || list[i - 1] < list[i]);
                }
            }
            for (int n : uncommon)
                QVERIFY2(n == 0 || !common.contains(n), qPrintable(QString::number(n)));
        }
    }

    void OxPrvkyOverwritesTheUncommonList()
    {
        QList<int> OxNebezne;
        QCOMPARE(OxPrvky(3, OxNebezne), (QList<int> {1, 9, 17, 35, 53, 85}));
        QCOMPARE(OxNebezne, QList<int> {75});
        QCOMPARE(OxPrvky(0, OxNebezne), QList<int> {6});
        QCOMPARE(OxNebezne, QList<int> {0});
        QCOMPARE(OxPrvky(11, OxNebezne), QList<int> {76});
        QCOMPARE(OxNebezne, QList<int> {44});
    }

    void plusThreeHasAllLanthanoidsAndAcToCf()
    {
        QList<int> uncommon;
        const QList<int> common = OxPrvky(6, uncommon);
        for (int n = 57; n <= 71; ++n)
            QVERIFY2(common.contains(n), qPrintable(QString::number(n)));
        for (int n = 89; n <= 98; ++n)
            QVERIFY2(common.contains(n), qPrintable(QString::number(n)));
        QVERIFY(!common.contains(99));
    }

    void caption_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("caption");
        QTest::newRow("H") << 1 << " –1, +1";
        QTest::newRow("Fe") << 26 << " +2, +3";
        QTest::newRow("Ru") << 44 << " +3, +4  (+2, +6, +8)";
        QTest::newRow("U") << 92 << " +3, +4, +6  (+5)";
        QTest::newRow("He") << 2 << "– – –";
        QTest::newRow("Os") << 76 << " +2, +3, +4, +6, +8";
        QTest::newRow("At") << 85 << " –1, +1  (+3, +5, +7)";
        QTest::newRow("Re: a negative uncommon number") << 75 << " +4, +6, +7  (–1, +2)";
        QTest::newRow("C: from –4 to +4") << 6 << " –4, +2, +4";
        QTest::newRow("Mt") << 109 << "– – –";
        QTest::newRow("the hidden cell") << 0 << "– – –";
    }

    void caption()
    {
        QFETCH(int, n);
        QTEST(lblOxCaption(n), "caption");
    }

    void dashesExactlyForNobleGasesAndEsToMt()
    {
        QSet<int> expected {2, 10, 18, 36, 54, 86};
        for (int n = 99; n <= 109; ++n)
            expected << n;
        QSet<int> dashes;
        for (int n = 1; n <= 109; ++n)
            if (lblOxCaption(n) == QStringLiteral("– – –"))
                dashes << n;
        QCOMPARE(dashes, expected);
    }

    // Both editions give the same lists; the 118-element table adds no element to any.
    void editionsShareTheLists()
    {
        for (PrvkyData::Edition e : {PrvkyData::Edition::Classic109, PrvkyData::Edition::Iupac2024})
            for (int k = -1; k <= ButtonCount; ++k) {
                QList<int> uncommon;
                QList<int> editionUncommon;
                QCOMPARE(OxPrvky(e, k, editionUncommon), OxPrvky(k, uncommon));
                QCOMPARE(editionUncommon, uncommon);
            }
    }

    void editionCaption_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("numbers");
        const int c = int(PrvkyData::Edition::Classic109);
        const int n = int(PrvkyData::Edition::Iupac2024);
        QTest::newRow("classic Fe") << c << 26 << " +2, +3" << true;
        QTest::newRow("118 Fe") << n << 26 << " +2, +3" << true;
        QTest::newRow("118 Mt") << n << 109 << "– – –" << false;
        QTest::newRow("118 Ds") << n << 110 << "– – –" << false;
        QTest::newRow("118 Og") << n << 118 << "– – –" << false;
        QTest::newRow("classic has no Og") << c << 118 << "– – –" << false;
        QTest::newRow("past the table") << n << 119 << "– – –" << false;
        QTest::newRow("the hidden cell") << n << 0 << "– – –" << false;
        QTest::newRow("118 He") << n << 2 << "– – –" << false;
    }

    void editionCaption()
    {
        QFETCH(int, edition);
        QFETCH(int, n);
        QFETCH(bool, numbers);
        QTEST(lblOxCaption(PrvkyData::Edition(edition), n), "caption");
        QCOMPARE(hasOxidationNumbers(PrvkyData::Edition(edition), n), numbers);
    }
};

QTEST_GUILESS_MAIN(TestOxidationTable)
#include "tst_oxidationtable.moc"
