#include "board/arrowkeys.h"
#include "board/symbolsearch.h"
#include "catalogue/edition.h"
#include "catalogue/elements.h"

#include <QTest>

using ArrowKeys::Down;
using ArrowKeys::Left;
using ArrowKeys::Right;
using ArrowKeys::Up;

class TestKeyboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void arrows_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Up
        QTest::newRow("up Li -> H") << int(Up) << 3 << 1;
        QTest::newRow("up Ne -> He") << int(Up) << 10 << 2;
        QTest::newRow("up Na -> Li") << int(Up) << 11 << 3;
        QTest::newRow("up Ca -> Mg") << int(Up) << 20 << 12;
        QTest::newRow("up Ga -> Al") << int(Up) << 31 << 13;
        QTest::newRow("up Rb -> K") << int(Up) << 37 << 19;
        QTest::newRow("up La -> Y") << int(Up) << 57 << 39;
        QTest::newRow("up Hf -> Zr") << int(Up) << 72 << 40;
        QTest::newRow("up Rn -> Xe") << int(Up) << 86 << 54;
        QTest::newRow("up Th -> Ce") << int(Up) << 90 << 58;
        QTest::newRow("up Lr -> Lu") << int(Up) << 103 << 71;
        QTest::newRow("up Mt -> Ir") << int(Up) << 109 << 77;
        QTest::newRow("up H stays") << int(Up) << 1 << 1;
        QTest::newRow("up He stays") << int(Up) << 2 << 2;
        QTest::newRow("up Ce stays") << int(Up) << 58 << 58;
        QTest::newRow("up Lu stays") << int(Up) << 71 << 71;
        // Down
        QTest::newRow("down H -> Li") << int(Down) << 1 << 3;
        QTest::newRow("down He -> Ne") << int(Down) << 2 << 10;
        QTest::newRow("down Mg -> Ca") << int(Down) << 12 << 20;
        QTest::newRow("down Al -> Ga") << int(Down) << 13 << 31;
        QTest::newRow("down Y -> La") << int(Down) << 39 << 57;
        QTest::newRow("down La -> Ac") << int(Down) << 57 << 89;
        QTest::newRow("down Ce -> Th") << int(Down) << 58 << 90;
        QTest::newRow("down Lu -> Lr") << int(Down) << 71 << 103;
        QTest::newRow("down Ir -> Mt") << int(Down) << 77 << 109;
        QTest::newRow("down Pt stays") << int(Down) << 78 << 78;
        QTest::newRow("down Rn stays") << int(Down) << 86 << 86;
        QTest::newRow("down Fr stays") << int(Down) << 87 << 87;
        // Left and right walk by proton number.
        QTest::newRow("right Ba -> La") << int(Right) << 56 << 57;
        QTest::newRow("right Lu -> Hf") << int(Right) << 71 << 72;
        QTest::newRow("right Mt stays") << int(Right) << 109 << 109;
        QTest::newRow("left La -> Ba") << int(Left) << 57 << 56;
        QTest::newRow("left H stays") << int(Left) << 1 << 1;
        // Nothing selected yet: right starts at H, every other key at Ru.
        QTest::newRow("right from nothing") << int(Right) << 0 << 1;
        QTest::newRow("left from nothing") << int(Left) << 0 << 44;
        QTest::newRow("up from nothing") << int(Up) << 0 << 44;
        QTest::newRow("other key from nothing") << 32 << 0 << 44;
        QTest::newRow("other key keeps Fe") << 32 << 26 << 26;
    }

    void arrows()
    {
        QFETCH(int, key);
        QFETCH(int, from);
        QTEST(ArrowKeys::target(key, from), "to");
    }

    // The 118-element table: period 7 runs on to Og under Pt…Rn.
    void arrowsInThe118Table_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("down Pt -> Ds") << int(Down) << 78 << 110;
        QTest::newRow("down Rn -> Og") << int(Down) << 86 << 118;
        QTest::newRow("down Pd -> Pt, not on to Ds") << int(Down) << 46 << 78;
        QTest::newRow("down Ir -> Mt as before") << int(Down) << 77 << 109;
        QTest::newRow("down Og stays") << int(Down) << 118 << 118;
        QTest::newRow("up Ds -> Pt") << int(Up) << 110 << 78;
        QTest::newRow("up Og -> Rn") << int(Up) << 118 << 86;
        QTest::newRow("right Mt -> Ds") << int(Right) << 109 << 110;
        QTest::newRow("right Og stays") << int(Right) << 118 << 118;
        QTest::newRow("left Ds -> Mt") << int(Left) << 110 << 109;
    }

    void arrowsInThe118Table()
    {
        QFETCH(int, key);
        QFETCH(int, from);
        QTEST(ArrowKeys::target(key, from, PrvkyData::Edition::Iupac2024), "to");
        // Every key stays inside the table and moves at most once.
        for (int k : {int(Up), int(Down), int(Left), int(Right)}) {
            for (int z = 1; z <= 118; ++z) {
                int selections = 0;
                int at = z;
                ArrowKeys::keyUp(
                    k, [&at] { return at; },
                    [&](int n) {
                        at = n;
                        ++selections;
                    },
                    PrvkyData::Edition::Iupac2024);
                QVERIFY(selections <= 1 && at >= 1 && at <= 118);
            }
        }
    }

    void upLeavesTheGapsAlone()
    {
        // Beryllium to fluorine and scandium to zinc have nothing above them.
        for (int z : {4, 5, 6, 7, 8, 9, 21, 22, 25, 30})
            QCOMPARE(ArrowKeys::target(Up, z), z);
    }

    // Every rule tests the element the rules before it selected, and still no key moves twice.
    void noKeyMovesTwice()
    {
        for (int key : {int(Up), int(Down), int(Left), int(Right), 0}) {
            for (int from = 0; from <= 109; ++from) {
                int z = from;
                int selections = 0;
                ArrowKeys::keyUp(
                    key, [&z] { return z; },
                    [&](int n) {
                        z = n;
                        ++selections;
                    });
                QVERIFY2(
                    selections <= 1, qPrintable(QStringLiteral("%1 from %2").arg(key).arg(from)));
                QVERIFY((z >= 1 && z <= 109) || (from == 0 && z == 44));
            }
        }
    }

    void buffer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("buffers"); // after each character
        QTest::addColumn<QString>("outcomes"); // S search, C cleared, I ignored
        QTest::newRow("N, a, then C starts anew") << "NaC" << QStringList {"N", "Na", "C"} << "SSS";
        QTest::newRow("n a") << "na" << QStringList {"N", "Na"} << "SS";
        QTest::newRow("N A") << "NA" << QStringList {"N", "Na"} << "SS";
        QTest::newRow("X then x") << "Xx" << QStringList {"X", "Xx"} << "SS";
        QTest::newRow("digits neither add nor clear")
            << "N1a" << QStringList {"N", "N", "Na"} << "SIS";
        QTest::newRow(":;<=>?@ are ignored too") << "C@l" << QStringList {"C", "C", "Cl"} << "SIS";
        QTest::newRow("space clears") << "N a" << QStringList {"N", "", "A"} << "SCS";
        QTest::newRow("a diacritic clears")
            << QString::fromUtf8("Hé") << QStringList {"H", ""} << "SC";
        QTest::newRow("brackets lie between the cases") << "[z" << QStringList {"[", "[z"} << "SS";
        QTest::newRow("brace clears") << "F{" << QStringList {"F", ""} << "SC";
    }

    void buffer()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, buffers);
        QFETCH(QString, outcomes);
        QString strBuff;
        for (int i = 0; i < typed.size(); ++i) {
            const int code = typed.at(i).unicode() < 128 ? typed.at(i).unicode() : 233;
            const SymbolSearch::Outcome outcome = SymbolSearch::type(strBuff, code);
            const char expected = outcomes.at(i).toLatin1();
            QCOMPARE(outcome,
                expected == 'S'       ? SymbolSearch::Outcome::Search
                    : expected == 'C' ? SymbolSearch::Outcome::Cleared
                                      : SymbolSearch::Outcome::Ignored);
            QCOMPARE(strBuff, buffers.at(i));
        }
    }

    void search_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("clearingPasses");
        QTest::newRow("H clears nothing") << "H" << 1 << 0;
        QTest::newRow("Na") << "Na" << 11 << 10;
        QTest::newRow("Mt, the last") << "Mt" << 109 << 108;
        QTest::newRow("X names no element") << "X" << 0 << 109;
        QTest::newRow("Xx names no element") << "Xx" << 0 << 109;
        QTest::newRow("case matters") << "NA" << 0 << 109;
    }

    // The search goes on to Og only in the 118-element table.
    void searchInThe118Table()
    {
        const auto symbol
            = [](int z) { return PrvkyData::symbol(PrvkyData::Edition::Iupac2024, z); };
        QList<int> selections;
        const auto select = [&](int z) { selections << z; };
        QVERIFY(!SymbolSearch::search(QStringLiteral("Og"), symbol, select, [] {}));
        QVERIFY(SymbolSearch::search(
            QStringLiteral("Og"), symbol, select, [] {}, 118));
        QVERIFY(SymbolSearch::search(
            QStringLiteral("Ds"), symbol, select, [] {}, 118));
        QCOMPARE(selections, (QList<int> {118, 110}));
    }

    void search()
    {
        QFETCH(QString, symbol);
        QFETCH(int, selected);
        QList<int> selections;
        int passes = 0;
        const bool found = SymbolSearch::search(
            symbol, [](int z) { return PrvkyData::symbol(z); }, [&](int z) { selections << z; },
            [&] { ++passes; });
        QCOMPARE(found, selected != 0);
        QCOMPARE(selections, selected ? QList<int> {selected} : QList<int> {});
        QTEST(passes, "clearingPasses");
        QCOMPARE(SymbolSearch::boxText(symbol), QStringLiteral("Najít: ") + symbol);
    }
};

QTEST_GUILESS_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
