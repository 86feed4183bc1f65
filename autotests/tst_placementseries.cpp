#include "quizzes/placementseries.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

namespace {

using Cell = PlacementSeries::Cell;
using Group = PlacementSeries::Group;

// A series as the panel starts it: everything free, the groups as the boxes say.
PlacementSeries started(int first, bool lanthanoids = false, bool late = false)
{
    PlacementSeries s;
    s.start(first);
    s.includeGroup(Group::Lanthanoids, lanthanoids);
    s.includeGroup(Group::Late, late);
    return s;
}

// The same on a table: the edition set before the start.
PlacementSeries startedOn(PrvkyData::Edition edition, int first, bool lanthanoids, bool late)
{
    PlacementSeries s;
    s.setEdition(edition);
    s.start(first);
    s.includeGroup(Group::Lanthanoids, lanthanoids);
    s.includeGroup(Group::Late, late);
    return s;
}

int askedCount(const PlacementSeries &s)
{
    int n = 0;
    for (int z = 1; z <= 118; ++z)
        n += s.asked(z) ? 1 : 0;
    return n;
}

} // namespace

class TestPlacementSeries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }

    void limits()
    {
        QCOMPARE(PlacementSeries::limit(false, false), 75);
        QCOMPARE(PlacementSeries::limit(true, false), 89);
        QCOMPARE(PlacementSeries::limit(false, true), 95);
        QCOMPARE(PlacementSeries::limit(true, true), 109);
        // The groups hold exactly the elements the limits add.
        int lanthanoids = 0, late = 0;
        for (int z = 1; z <= 109; ++z) {
            lanthanoids += PlacementSeries::inGroup(Group::Lanthanoids, z);
            late += PlacementSeries::inGroup(Group::Late, z);
        }
        QCOMPARE(lanthanoids, 14);
        QCOMPARE(late, 20);
    }

    // The series size of each edition with both check boxes: the groups keep their meaning
    // (58…71; 90 to the end of period 7), the rest of the table is the 75 of the classic table.
    void editionLimits_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("lanthanoids");
        QTest::addColumn<bool>("late");
        QTest::addColumn<int>("limit");
        const int c = int(PrvkyData::Edition::Classic109);
        const int n = int(PrvkyData::Edition::Iupac2024);
        QTest::newRow("classic, neither") << c << false << false << 75;
        QTest::newRow("classic, lanthanoids") << c << true << false << 89;
        QTest::newRow("classic, actinoids") << c << false << true << 95;
        QTest::newRow("classic, both") << c << true << true << 109;
        QTest::newRow("118, neither") << n << false << false << 75;
        QTest::newRow("118, lanthanoids") << n << true << false << 89;
        QTest::newRow("118, actinoids") << n << false << true << 104;
        QTest::newRow("118, both") << n << true << true << 118;
    }

    void editionLimits()
    {
        QFETCH(int, edition);
        QFETCH(bool, lanthanoids);
        QFETCH(bool, late);
        const auto e = PrvkyData::Edition(edition);
        QTEST(PlacementSeries::limit(e, lanthanoids, late), "limit");
        if (e == PrvkyData::Edition::Classic109)
            QCOMPARE(PlacementSeries::limit(e, lanthanoids, late),
                PlacementSeries::limit(lanthanoids, late));
    }

    void editionGroups_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<bool>("lanthanoid");
        QTest::addColumn<bool>("classicLate");
        QTest::addColumn<bool>("late118");
        QTest::newRow("La") << 57 << false << false << false;
        QTest::newRow("Ce") << 58 << true << false << false;
        QTest::newRow("Lu") << 71 << true << false << false;
        QTest::newRow("Ac") << 89 << false << false << false;
        QTest::newRow("Th") << 90 << false << true << true;
        QTest::newRow("Mt") << 109 << false << true << true;
        QTest::newRow("Ds") << 110 << false << false << true;
        QTest::newRow("Og") << 118 << false << false << true;
        QTest::newRow("past Og") << 119 << false << false << false;
    }

    void editionGroups()
    {
        QFETCH(int, z);
        using PrvkyData::Edition;
        for (Edition e : {Edition::Classic109, Edition::Iupac2024})
            QTEST(PlacementSeries::inGroup(e, Group::Lanthanoids, z), "lanthanoid");
        QTEST(PlacementSeries::inGroup(Edition::Classic109, Group::Late, z), "classicLate");
        QTEST(PlacementSeries::inGroup(Edition::Iupac2024, Group::Late, z), "late118");
        QCOMPARE(PlacementSeries::inGroup(Edition::Classic109, Group::Late, z),
            PlacementSeries::inGroup(Group::Late, z));
    }

    // A whole series as long as the table allows, answered right: every element the boxes take
    // in is asked once, nothing else, and the last answer ends the series.
    void wholeTable_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("lanthanoids");
        QTest::addColumn<bool>("late");
        QTest::addColumn<int>("limit");
        const int c = int(PrvkyData::Edition::Classic109);
        const int n = int(PrvkyData::Edition::Iupac2024);
        QTest::newRow("classic, both") << c << true << true << 109;
        QTest::newRow("classic, actinoids") << c << false << true << 95;
        QTest::newRow("118, both") << n << true << true << 118;
        QTest::newRow("118, actinoids") << n << false << true << 104;
        QTest::newRow("118, neither") << n << false << false << 75;
    }

    void wholeTable()
    {
        QFETCH(int, edition);
        QFETCH(bool, lanthanoids);
        QFETCH(bool, late);
        QFETCH(int, limit);
        const auto e = PrvkyData::Edition(edition);
        QRandomGenerator rng(118);
        const auto random = [&] { return rng.generateDouble(); };
        PlacementSeries s = startedOn(e, 1, lanthanoids, late);
        QCOMPARE(s.lastCell(), e == PrvkyData::Edition::Iupac2024 ? 118 : 109);
        QSet<int> asked;
        std::optional<PlacementSeries::Result> result;
        for (int k = 0; k < limit; ++k) {
            QVERIFY2(!result, "ended early");
            asked.insert(s.T);
            const PlacementSeries::Answer a
                = s.answer(s.T, QStringLiteral("200"), lanthanoids, late, k * 1000, random);
            QVERIFY(a.scored && !a.impossible);
            result = a.result;
        }
        QVERIFY(result);
        QCOMPARE(result->nBody, limit);
        QCOMPARE(result->percentText(), QStringLiteral("100"));
        QCOMPARE(s.nPr, limit); // the count box held "200"
        QCOMPARE(int(asked.size()), limit);
        for (int z = 1; z <= 118; ++z) {
            const bool in = z <= s.lastCell()
                && (lanthanoids || !PlacementSeries::inGroup(e, Group::Lanthanoids, z))
                && (late || !PlacementSeries::inGroup(e, Group::Late, z));
            QVERIFY2(asked.contains(z) == in, qPrintable(QString::number(z)));
        }
    }

    // Int(109 × r + 1) in the classic table, Int(118 × r + 1) in the 118-element table; a source
    // stuck on a left-out or asked cell walks on to the next acceptable one, past the last
    // cell to hydrogen.
    void drawRange_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("late");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("drawn");
        const int c = int(PrvkyData::Edition::Classic109);
        const int n = int(PrvkyData::Edition::Iupac2024);
        QTest::newRow("classic, top") << c << true << 0.999999 << 109;
        QTest::newRow("classic, middle") << c << true << 0.5 << 55;
        QTest::newRow("118, top: Og") << n << true << 0.999999 << 118;
        QTest::newRow("118, Ts") << n << true << 116.5 / 118 << 117;
        QTest::newRow("118, middle") << n << true << 0.5 << 60;
        QTest::newRow("118, Og left out: walks to H") << n << false << 0.999999 << 2;
        QTest::newRow("classic, Mt left out: walks to H") << c << false << 0.999999 << 2;
    }

    void drawRange()
    {
        QFETCH(int, edition);
        QFETCH(bool, late);
        QFETCH(double, r);
        PlacementSeries s = startedOn(PrvkyData::Edition(edition), 1, true, late);
        // Hydrogen is asked first: the walk from a left-out Og or Mt passes it for helium.
        s.answer(1, QStringLiteral("30"), true, late, 0, [r] { return r; });
        QTEST(s.T, "drawn");
    }

    void firstElementOfTheTable_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("remembered");
        QTest::addColumn<int>("first");
        const int c = int(PrvkyData::Edition::Classic109);
        const int n = int(PrvkyData::Edition::Iupac2024);
        QTest::newRow("classic, Mt") << c << 109 << 109;
        QTest::newRow("classic, Ts left by the 118 table") << c << 117 << 29; // drawn
        QTest::newRow("118, Ts") << n << 117 << 117;
        QTest::newRow("118, Og") << n << 118 << 118;
        QTest::newRow("118, past Og") << n << 119 << 29;
    }

    void firstElementOfTheTable()
    {
        QFETCH(int, edition);
        QFETCH(int, remembered);
        QTEST(PlacementSeries::firstElement(PrvkyData::Edition(edition), remembered, 0.5), "first");
    }

    // Another table frees every cell; the cells past the classic table's end are none of its.
    void setEditionFreesTheCells()
    {
        PlacementSeries s = startedOn(PrvkyData::Edition::Iupac2024, 1, false, false);
        QCOMPARE(s.cell(118), Cell::LeftOut);
        s.answer(1, QStringLiteral("30"), false, false, 0, [] { return 0.0; });
        QCOMPARE(s.cell(1), Cell::Right);
        s.setEdition(PrvkyData::Edition::Classic109);
        for (int z = 1; z <= 118; ++z)
            QCOMPARE(s.cell(z), Cell::Free);
        s.includeGroup(Group::Late, false);
        QCOMPARE(s.cell(109), Cell::LeftOut);
        QCOMPARE(s.cell(110), Cell::Free); // no such cell
    }

    // The length chosen for each table: a switch keeps the box's text for the table left and
    // gives back the one of the table shown; a table not shown before takes the box's text.
    void lengthIsKeptForEachTable()
    {
        using E = PrvkyData::Edition;
        PlacementSeries s;
        const struct
        {
            E table;
            const char *box; // the count box's text when the table is shown
            const char *shown;
        } steps[] = {
            {E::Classic109, "30", "30"},
            {E::Classic109, "100", "100"}, // the same table: the box as it is
            {E::Iupac2024, "100", "100"}, // first shown: the length goes along
            {E::Iupac2024, "118", "118"},
            {E::Classic109, "118", "100"}, // its own, not shrunk to the limit
            {E::Iupac2024, "100", "118"},
            {E::Iupac2024, "50", "50"},
            {E::Classic109, "50", "100"},
        };
        for (const auto &step : steps)
            QCOMPARE(s.countFor(step.table, QString::fromLatin1(step.box)),
                QString::fromLatin1(step.shown));
    }

    void countOnFocusLoss_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("notNumeric");
        QTest::newRow("2") << "2" << 75 << "3" << false;
        QTest::newRow("-5") << "-5" << 75 << "3" << false;
        QTest::newRow("12,7 cut down") << "12,7" << 75 << "12" << false;
        QTest::newRow("3,99") << "3,99" << 75 << "3" << false;
        QTest::newRow("blanks around") << " 40 " << 75 << "40" << false;
        QTest::newRow("200, 75") << "200" << 75 << "75" << false;
        QTest::newRow("200, 89") << "200" << 89 << "89" << false;
        QTest::newRow("200, 95") << "200" << 95 << "95" << false;
        QTest::newRow("200, 109") << "200" << 109 << "109" << false;
        QTest::newRow("past any integer") << "99999999999999999999999" << 75 << "75" << false;
        QTest::newRow("past a double") << "1e400" << 89 << "89" << false;
        QTest::newRow("far below") << "-1e400" << 89 << "3" << false;
        QTest::newRow("abc") << "abc" << 75 << "30" << true;
        QTest::newRow("empty") << "" << 75 << "30" << true;
        QTest::newRow("decimal point under Czech") << "12.7" << 75 << "30" << true;
        QTest::newRow("nan") << "nan" << 75 << "30" << true;
        QTest::newRow("inf") << "inf" << 75 << "30" << true;
    }

    void countOnFocusLoss()
    {
        QFETCH(QString, typed);
        QFETCH(int, limit);
        QFETCH(QString, shown);
        QFETCH(bool, notNumeric);
        const PlacementSeries::CountCheck c = PlacementSeries::checkCount(typed, limit);
        QCOMPARE(c.text, shown);
        QCOMPARE(c.notNumeric, notNumeric);
    }

    void countAtAnAnswer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answersBefore");
        QTest::addColumn<QString>("shown"); // empty: the box keeps its text
        QTest::addColumn<int>("nPr");
        QTest::newRow("kept") << "12,7" << 0 << "" << 12;
        QTest::newRow("raised to 3") << "2" << 0 << "3" << 3;
        QTest::newRow("5 after 7 answers") << "5" << 7 << "8" << 8;
        QTest::newRow("2 after 7 answers") << "2" << 7 << "8" << 8;
        QTest::newRow("lowered to the limit") << "200" << 0 << "75" << 75;
        QTest::newRow("past any integer") << "99999999999999999999999" << 3 << "75" << 75;
    }

    void countAtAnAnswer()
    {
        QFETCH(QString, typed);
        QFETCH(int, answersBefore);
        QFETCH(QString, shown);
        QFETCH(int, nPr);
        PlacementSeries s = started(1);
        QRandomGenerator rng(7);
        const auto random = [&] { return rng.generateDouble(); };
        for (int k = 0; k < answersBefore; ++k)
            s.answer(s.T, QStringLiteral("30"), false, false, 0, random);
        QCOMPARE(s.nBody, answersBefore);
        const PlacementSeries::Answer a = s.answer(s.T, typed, false, false, 0, random);
        QVERIFY(!a.ignored);
        QCOMPARE(a.countText.value_or(QString()), shown);
        QCOMPARE(s.nPr, nPr);
        QVERIFY(a.scored);
    }

    void countThatIsNoNumberIgnoresTheClick()
    {
        PlacementSeries s = started(26);
        const PlacementSeries::Answer a
            = s.answer(26, QStringLiteral("abc"), false, false, 0, [] { return 0.5; });
        QVERIFY(a.ignored);
        QCOMPARE(a.countText, QStringLiteral("30"));
        QCOMPARE(s.nBody, 0);
        QCOMPARE(s.T, 26);
        QCOMPARE(s.cell(26), Cell::Free);
    }

    void fiveAfterSevenAnswersEndsAtTheEighth()
    {
        PlacementSeries s = started(1);
        QRandomGenerator rng(11);
        const auto random = [&] { return rng.generateDouble(); };
        for (int k = 0; k < 7; ++k)
            QVERIFY(!s.answer(s.T, QStringLiteral("30"), false, false, 0, random).result);
        const PlacementSeries::Answer last
            = s.answer(s.T, QStringLiteral("5"), false, false, 0, random);
        QCOMPARE(last.countText, QStringLiteral("8"));
        QVERIFY(last.result);
        QCOMPARE(last.result->nBody, 8);
        QCOMPARE(s.nBody, 0);
        QCOMPARE(askedCount(s), 0);
    }

    void leftOutElementsAreNeverAsked()
    {
        QRandomGenerator rng(2026);
        const auto random = [&] { return rng.generateDouble(); };
        PlacementSeries s = started(1);
        for (int k = 0; k < 2000; ++k) {
            s.answer(k % 3 ? s.T : 1, QStringLiteral("75"), false, false, k * 1000, random);
            QVERIFY2(!PlacementSeries::inGroup(Group::Lanthanoids, s.T)
                    && !PlacementSeries::inGroup(Group::Late, s.T),
                qPrintable(QString::number(s.T)));
            QCOMPARE(askedCount(s), s.nBody);
        }
    }

    void checkingABoxUncoversItsUnansweredCells()
    {
        PlacementSeries s = started(60, false, false); // a remembered lanthanoid is asked anyway
        s.answer(60, QStringLiteral("30"), false, false, 0, [] { return 0.0; });
        QCOMPARE(s.cell(60), Cell::Right);
        QCOMPARE(s.cell(61), Cell::LeftOut);
        QCOMPARE(s.cell(95), Cell::LeftOut);
        s.includeGroup(Group::Lanthanoids, true);
        QCOMPARE(s.cell(60), Cell::Right); // answered: keeps its look
        QCOMPARE(s.cell(61), Cell::Free);
        QCOMPARE(s.cell(95), Cell::LeftOut);
    }

    void clickOnAnAskedOrLeftOutCellIsImpossible()
    {
        PlacementSeries s = started(1);
        double next = 25.5 / 109; // draws 26
        const auto random = [&] { return next; };
        QVERIFY(!s.answer(1, QStringLiteral("30"), false, false, 0, random).impossible);
        QCOMPARE(s.T, 26);
        PlacementSeries::Answer a = s.answer(1, QStringLiteral("30"), false, false, 0, random);
        QVERIFY(a.impossible); // hydrogen was asked already
        QCOMPARE(a.asked, 26);
        QCOMPARE(s.cell(26), Cell::Wrong); // the asked cell shows where iron lies
        QCOMPARE(s.cell(1), Cell::Right);
        next = 2.5 / 109;
        a = s.answer(60, QStringLiteral("30"), false, false, 0, random);
        QVERIFY(a.impossible); // left out
        QVERIFY(!s.answer(7, QStringLiteral("30"), false, false, 0, random).impossible);
        QCOMPARE(s.spatne, 3);
        QCOMPARE(s.dobre, 1);
    }

    void perfectSeriesWithinOneSecond_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("message");
        QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::CzechRepublic)
                               << QStringLiteral("100 % správně\r\n0 sec.\r\nSkóre: 0,00");
        QTest::newRow("C") << QLocale::c()
                           << QStringLiteral("100 % správně\r\n0 sec.\r\nSkóre: 0.00");
    }

    void perfectSeriesWithinOneSecond()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, message);
        QLocale::setDefault(locale);
        PlacementSeries s = started(1);
        QRandomGenerator rng(3);
        const auto random = [&] { return rng.generateDouble(); };
        s.answer(s.T, QStringLiteral("3"), false, false, 5000, random);
        s.answer(s.T, QStringLiteral("3"), false, false, 5400, random);
        const PlacementSeries::Answer a
            = s.answer(s.T, QStringLiteral("3"), false, false, 5999, random);
        QVERIFY(a.result);
        QCOMPARE(a.result->seconds, 0);
        QCOMPARE(a.result->percentTenths, 1000);
        QCOMPARE(a.result->message(), message);
    }

    void result_data()
    {
        QTest::addColumn<QList<bool>>("answers"); // right or wrong, in order
        QTest::addColumn<qint64>("lastMs");
        QTest::addColumn<QString>("message");
        const QList<bool> fiveOfSix {true, false, true, true, true, true};
        QTest::newRow("83,3 %") << fiveOfSix << qint64(61999)
                                << QStringLiteral("83,3 % správně\r\n61 sec.\r\nSkóre: 44,91");
        QTest::newRow("all wrong") << QList<bool> {false, false, false} << qint64(3000)
                                   << QStringLiteral("0 % správně\r\n3 sec.\r\nSkóre: 55,77");
        // 2 of 3 is 66,66… %, cut down, not rounded.
        QTest::newRow("cut down") << QList<bool> {true, true, false} << qint64(0)
                                  << QStringLiteral("66,6 % správně\r\n0 sec.\r\nSkóre: 9,62");
        QTest::newRow("clock set back") << QList<bool> {true, true, true} << qint64(-5000)
                                        << QStringLiteral("100 % správně\r\n0 sec.\r\nSkóre: 0,00");
    }

    void result()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(qint64, lastMs);
        QFETCH(QString, message);
        PlacementSeries s = started(1);
        QRandomGenerator rng(5);
        const auto random = [&] { return rng.generateDouble(); };
        const QString count = QString::number(answers.size());
        std::optional<PlacementSeries::Result> r;
        for (qsizetype k = 0; k < answers.size(); ++k) {
            const int click = answers[k] ? s.T : (s.T == 1 ? 2 : 1);
            r = s.answer(click, count, false, false, k + 1 == answers.size() ? lastMs : 0, random)
                    .result;
        }
        QVERIFY(r);
        QCOMPARE(r->message(), message);
    }

    void endingPassJudgesAgainstTheFinishedSeries()
    {
        // The draw that ends a series rejects an element asked in it; the next pass sees the
        // cleared table and may take the very same element.
        PlacementSeries s = started(1);
        QList<double> script {0.5 / 109, 0.5 / 109, 0.5 / 109}; // hydrogen each time
        const auto random = [&] { return script.isEmpty() ? 0.9 : script.takeFirst(); };
        s.answer(1, QStringLiteral("3"), false, false, 0, [] { return 1.5 / 109; }); // He next
        s.answer(2, QStringLiteral("3"), false, false, 0, [] { return 2.5 / 109; }); // Li next
        const PlacementSeries::Answer a = s.answer(3, QStringLiteral("3"), false, false, 0, random);
        QVERIFY(a.result);
        QCOMPARE(s.T, 1);
        QCOMPARE(script.size(), 1); // one draw rejected hydrogen, the next took it
        QCOMPARE(askedCount(s), 0);
    }

    void brokenRandomSourceDoesNotHang()
    {
        for (double stuck : {0.0, 0.999999, 1.0, -3.0, qQNaN()}) {
            PlacementSeries s = started(1);
            for (int k = 0; k < 200; ++k) {
                s.answer(s.T, QStringLiteral("75"), false, false, 0, [stuck] { return stuck; });
                QVERIFY(s.T >= 1 && s.T <= 109);
                QCOMPARE(askedCount(s), s.nBody);
            }
        }
    }

    void firstElement()
    {
        QCOMPARE(PlacementSeries::firstElement(26, 0.9), 26);
        QCOMPARE(PlacementSeries::firstElement(0, 0.0), 1);
        QCOMPARE(PlacementSeries::firstElement(-4, 0.999999), 56);
        QCOMPARE(PlacementSeries::firstElement(500, 0.5), 29); // no such element: drawn
    }

    void clearedBoxMidSeriesRestartsWithoutScoring()
    {
        PlacementSeries s = started(1, true, true);
        QRandomGenerator rng(9);
        const auto random = [&] { return rng.generateDouble(); };
        for (int k = 0; k < 100; ++k)
            s.answer(s.T, QStringLiteral("109"), true, true, 0, random);
        QCOMPARE(s.nBody, 100);
        s.includeGroup(Group::Late, false); // limit 89 < 100 answers
        const int asked = s.T;
        const PlacementSeries::Answer a
            = s.answer(asked, QStringLiteral("109"), true, false, 0, random);
        QVERIFY(!a.scored);
        QCOMPARE(a.countText, QStringLiteral("89"));
        QCOMPARE(s.T, asked);
        QCOMPARE(s.nBody, 0);
        // Every cell blank again, the group left out too; the boxes still keep it out.
        for (int z = 1; z <= 109; ++z)
            QCOMPARE(s.cell(z), Cell::Free);
        const PlacementSeries::Answer next
            = s.answer(100, QStringLiteral("89"), true, false, 0, random);
        QVERIFY(next.scored);
        QVERIFY(!next.impossible); // a blank cell, not one merged with the window
        for (int k = 0; k < 80; ++k) {
            QVERIFY2(s.T < 90, qPrintable(QString::number(s.T)));
            s.answer(s.T, QStringLiteral("89"), true, false, 0, random);
        }
    }

    // The time is the difference of two readings of a clock in whole seconds.
    void secondsAreWholeSecondReadings_data()
    {
        QTest::addColumn<qint64>("firstMs");
        QTest::addColumn<qint64>("lastMs");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("x.950 to x+2.080") << qint64(10950) << qint64(13080) << qint64(3);
        QTest::newRow("x.000 to x+2.999") << qint64(10000) << qint64(12999) << qint64(2);
        QTest::newRow("across one tick of the clock")
            << qint64(10999) << qint64(11000) << qint64(1);
        QTest::newRow("within one second") << qint64(10000) << qint64(10999) << qint64(0);
        QTest::newRow("a day later") << qint64(500) << qint64(86400500) << qint64(86400);
        QTest::newRow("before the clock's zero") << qint64(-1500) << qint64(200) << qint64(2);
        QTest::newRow("clock going back") << qint64(13080) << qint64(10950) << qint64(0);
    }
    void secondsAreWholeSecondReadings()
    {
        QFETCH(qint64, firstMs);
        QFETCH(qint64, lastMs);
        QFETCH(qint64, seconds);
        PlacementSeries s = started(1);
        QRandomGenerator rng(7);
        const auto random = [&] { return rng.generateDouble(); };
        s.answer(s.T, QStringLiteral("3"), false, false, firstMs, random);
        s.answer(s.T, QStringLiteral("3"), false, false, firstMs, random);
        const PlacementSeries::Answer a
            = s.answer(s.T, QStringLiteral("3"), false, false, lastMs, random);
        QVERIFY(a.result);
        QCOMPARE(a.result->seconds, seconds);
    }

    // The practice draw: over many seeded draws an element missed 9 times is asked first far
    // more often than one missed once; only elements asked at all are planned, the missed ones
    // before those never missed, and none the check boxes leave out.
    void practicePlanPrefersTheMissed()
    {
        QList<Knowledge::Tally> t(119);
        t[26] = {10, 1, {}}; // Fe: 9 misses
        t[12] = {2, 1, {}}; // Mg: 1 miss
        t[25] = {3, 3, {}}; // Mn: never missed
        t[1] = {1, 1, {}}; // H: never missed, asked less
        t[60] = {5, 0, {}}; // Nd: a lanthanoid, left out
        QRandomGenerator rng(7);
        const auto random = [&rng] { return rng.generateDouble(); };
        int feFirst = 0;
        for (int k = 0; k < 1000; ++k) {
            const QList<int> plan = PlacementSeries::practicePlan(
                t, 30, PrvkyData::Edition::Classic109, false, false, random);
            QCOMPARE(plan.size(), 4);
            QCOMPARE(QSet<int>(plan.begin(), plan.begin() + 2), QSet<int>({26, 12}));
            QCOMPARE(plan.mid(2), QList<int>({1, 25}));
            feFirst += plan[0] == 26;
        }
        QVERIFY2(feFirst > 850 && feFirst < 950, qPrintable(QString::number(feFirst))); // 9 of 10
        // Lanthanoids taken in: Nd, missed 5 times, joins the draw; a short series stops early.
        const QList<int> two = PlacementSeries::practicePlan(
            t, 2, PrvkyData::Edition::Classic109, true, false, random);
        QCOMPARE(two.size(), 2);
        QVERIFY(!two.contains(25) && !two.contains(1));
        QVERIFY(PlacementSeries::practicePlan(
            {}, 30, PrvkyData::Edition::Classic109, true, true, random)
                    .isEmpty());
    }

    // A planned series asks its plan in order, then draws at random; its result says it was
    // practice, and the next series is an ordinary one.
    void plannedSeries()
    {
        PlacementSeries s = started(26);
        s.setPlan({12, 25});
        QVERIFY(s.practising());
        QList<int> asked {s.T};
        double r = 0.0;
        const auto random = [&r] { return r += 0.01; };
        for (int k = 0; k < 4; ++k) {
            const PlacementSeries::Answer a
                = s.answer(s.T, QStringLiteral("4"), false, false, 1000 * k, random);
            if (k < 3)
                asked << s.T;
            if (k == 3) {
                QVERIFY(a.result);
                QVERIFY(a.result->practice);
            }
        }
        QCOMPARE(asked.mid(0, 3), QList<int>({26, 12, 25}));
        QVERIFY(!s.practising());
    }
};

QTEST_GUILESS_MAIN(TestPlacementSeries)
#include "tst_placementseries.moc"
