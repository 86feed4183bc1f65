#include "answers/answerrecord.h"
#include "answers/knowledge.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The answers file: its lines as the tests write them, and what the overview reads back.

namespace {

using AnswerRecord::Answer;
using AnswerRecord::Test;

const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);

Answer placement(int asked, const QString &askedSymbol, int clicked, const QString &symbol)
{
    Answer a;
    a.when = QDateTime(QDate(2026, 12, 14), QTime(10, 5, 31));
    a.test = Test::Placement;
    a.asked = asked;
    a.askedSymbol = askedSymbol;
    a.right = asked == clicked;
    a.clicked = clicked;
    a.clickedSymbol = symbol;
    a.milliseconds = 4160;
    return a;
}

Answer truth(bool name, bool symbol, bool place)
{
    Answer a = placement(17, QStringLiteral("Cl"), place ? 17 : 35, place ? "Cl" : "Br");
    a.test = Test::Truth;
    a.nameRight = name;
    a.symbolRight = symbol;
    a.placeRight = place;
    a.right = name && symbol && place;
    a.milliseconds = 12849;
    return a;
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Iron asked 7 times, 5 right, last on 14 December 2026; chlorine once in the hour of truth,
// wrong; sodium once right in the placement test's practice.
const QByteArray fixture = AnswerRecord::header()
    + "2026-12-01;09:00:00;umístění;26;Fe;1;26;Fe;;;;3,0\r\n"
      "2026-12-01;09:00:05;umístění;26;Fe;0;25;Mn;;;;2,1\r\n"
      "2026-12-02;09:00:00;umístění;26;Fe;1;26;Fe;;;;1,9\r\n"
      "2026-12-14;09:00:00;umístění;26;Fe;1;26;Fe;;;;1,0\r\n"
      "2026-12-03;09:00:00;umístění;26;Fe;0;27;Co;;;;4,4\r\n"
      "2026-12-04;09:00:00;umístění;26;Fe;1;26;Fe;;;;1,2\r\n"
      "2026-12-05;09:00:00;hodina pravdy;26;Fe;1;26;Fe;1;1;1;8,0\r\n"
      "2026-12-06;09:00:00;hodina pravdy;17;Cl;0;17;Cl;0;1;1;9,5\r\n"
      "2026-12-07;09:00:00;procvičování;11;Na;1;11;Na;;;;2,0\r\n";

} // namespace

Q_DECLARE_METATYPE(AnswerRecord::Answer)

class TestAnswers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void line_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("placement, right") << placement(26, "Fe", 26,
            "Fe") << QByteArray("2026-12-14;10:05:31;umístění;26;Fe;1;26;Fe;;;;4,2\r\n");
        QTest::newRow("placement, wrong") << placement(26, "Fe", 25,
            "Mn") << QByteArray("2026-12-14;10:05:31;umístění;26;Fe;0;25;Mn;;;;4,2\r\n");
        Answer practice = placement(11, "Na", 11, "Na");
        practice.test = Test::Practice;
        practice.milliseconds = 0;
        QTest::newRow("practice")
            << practice << QByteArray("2026-12-14;10:05:31;procvičování;11;Na;1;11;Na;;;;0,0\r\n");
        QTest::newRow("truth, all right") << truth(true, true, true)
                                          << QByteArray("2026-12-14;10:05:31;hodina pravdy;17;Cl;"
                                                        "1;17;Cl;1;1;1;12,8\r\n");
        QTest::newRow("truth, name wrong") << truth(false, true, true)
                                           << QByteArray("2026-12-14;10:05:31;hodina pravdy;17;"
                                                         "Cl;0;17;Cl;0;1;1;12,8\r\n");
        QTest::newRow("truth, symbol wrong") << truth(true, false, true)
                                             << QByteArray("2026-12-14;10:05:31;hodina pravdy;17;"
                                                           "Cl;0;17;Cl;1;0;1;12,8\r\n");
        QTest::newRow("truth, place wrong") << truth(true, true, false)
                                            << QByteArray("2026-12-14;10:05:31;hodina pravdy;17;"
                                                          "Cl;0;35;Br;1;1;0;12,8\r\n");
    }

    // Each kind of answer as a spreadsheet reads it; the overview reads every one back.
    void line()
    {
        QFETCH(Answer, answer);
        QFETCH(QByteArray, line);
        QCOMPARE(AnswerRecord::line(answer), line);
        Knowledge k;
        QCOMPARE(k.add(AnswerRecord::header() + line), 1);
        QCOMPARE(k.damaged(), 0);
        const auto source
            = answer.test == Test::Truth ? Knowledge::Source::Truth : Knowledge::Source::Placement;
        QCOMPARE(k.tally(answer.asked, source).right, answer.right ? 1 : 0);
    }

    // The header comes once, with the first line, in the same write; clearing empties the file
    // and leaves no file where there was none.
    void appendAndClear()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(AnswerRecord::fileName());
        QVERIFY(AnswerRecord::clear(path));
        QVERIFY(!QFile::exists(path));
        const Answer a = placement(26, "Fe", 26, "Fe");
        QVERIFY(AnswerRecord::append(path, a));
        QVERIFY(AnswerRecord::append(path, a));
        QCOMPARE(
            contents(path), AnswerRecord::header() + AnswerRecord::line(a) + AnswerRecord::line(a));
        QVERIFY(contents(path).startsWith("\xEF\xBB\xBF"
                                          "datum;čas;test;Z;značka;správně;"));
        QVERIFY(AnswerRecord::clear(path));
        QCOMPARE(contents(path), QByteArray());
        QVERIFY(AnswerRecord::append(path, a));
        QCOMPARE(contents(path), AnswerRecord::header() + AnswerRecord::line(a));
    }

    void tallies()
    {
        Knowledge k;
        QCOMPARE(k.add(fixture), 9);
        const Knowledge::Tally fe = k.tally(26, Knowledge::Source::Placement);
        QCOMPARE(fe.asked, 6);
        QCOMPARE(fe.right, 4);
        QCOMPARE(fe.last, QDate(2026, 12, 14)); // the latest, not the last line
        const Knowledge::Tally both = k.tally(26, Knowledge::Source::Both);
        QCOMPARE(both.asked, 7);
        QCOMPARE(both.right, 5);
        QCOMPARE(k.tally(17, Knowledge::Source::Placement).asked, 0);
        QCOMPARE(k.tally(17, Knowledge::Source::Truth).missed(), 1);
        QCOMPARE(k.tally(11, Knowledge::Source::Placement).right, 1); // practice counts
        QCOMPARE(k.tally(1, Knowledge::Source::Both).asked, 0);
    }

    void tips_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("tip");
        QTest::newRow("Fe, both") << 26 << int(Knowledge::Source::Both)
                                  << QStringLiteral(
                                         "Fe: 7×, správně 5× (71 %), naposledy 14. 12. 2026");
        QTest::newRow("Cl, never right")
            << 17 << int(Knowledge::Source::Truth)
            << QStringLiteral("Cl: 1×, správně 0× (0 %), naposledy 6. 12. 2026");
        QTest::newRow("Cl, never asked in the placement test")
            << 17 << int(Knowledge::Source::Placement) << QStringLiteral("Cl: nezkoušeno");
    }

    void tips()
    {
        QFETCH(int, z);
        QFETCH(int, source);
        QFETCH(QString, tip);
        Knowledge k;
        k.add(fixture);
        const QString symbol = z == 26 ? QStringLiteral("Fe") : QStringLiteral("Cl");
        QCOMPARE(Knowledge::tip(symbol, k.tally(z, Knowledge::Source(source)), czech), tip);
    }

    // The scale: red at none right, pale at half, blue at all right, grey never asked; the
    // symbol stays readable on every colour, and the colours darken evenly away from the middle
    // (their order survives a grey printer).
    void colours()
    {
        QCOMPARE(Knowledge::colours({}).background, Knowledge::NeverColour);
        QCOMPARE(Knowledge::colours({4, 0, {}}).background, 0x002B18B2u);
        QCOMPARE(Knowledge::colours({4, 2, {}}).background, 0x00F7F7F7u);
        QCOMPARE(Knowledge::colours({4, 4, {}}).background, 0x00AC6621u);
        const auto lightness = [](quint32 c) {
            return 0.2126 * (c & 0xFF) + 0.7152 * ((c >> 8) & 0xFF) + 0.0722 * ((c >> 16) & 0xFF);
        };
        for (int i = 0; i <= 20; ++i) {
            const double share = i / 20.0;
            const quint32 bg = Knowledge::shareColour(share);
            const Knowledge::CellColours c = Knowledge::colours({20, i, {}});
            QCOMPARE(c.background, bg);
            const double contrast = std::abs(lightness(bg) - lightness(c.text));
            QVERIFY2(contrast > 100, qPrintable(QString::number(i)));
            if (i > 0 && i < 20) {
                const double next
                    = lightness(Knowledge::shareColour((i < 10 ? i - 1 : i + 1) / 20.0));
                QVERIFY2(next < lightness(bg) || i == 10, qPrintable(QString::number(i)));
            }
        }
    }

    // A damaged or foreign line is skipped and counted; the header, a blank line and a last
    // line without its line break are no damage.
    void damagedLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("read");
        const QByteArray good = "2026-12-14;10:00:00;umístění;26;Fe;1;26;Fe;;;;1,0";
        QTest::newRow("good") << good << true;
        QTest::newRow("good, LF only") << good + "\n" << true;
        QTest::newRow("too few fields") << QByteArray("2026-12-14;umístění;26;Fe;1") << false;
        QTest::newRow("too many fields") << good + ";x" << false;
        QTest::newRow("no date") << QByteArray(good).replace("2026-12-14", "14.12.2026") << false;
        QTest::newRow("31 February") << QByteArray(good).replace("12-14", "02-31") << false;
        QTest::newRow("unknown test") << QByteArray(good).replace("umístění", "kvíz") << false;
        QTest::newRow("element 0") << QByteArray(good).replace(";26;Fe;1", ";0;Fe;1") << false;
        QTest::newRow("element 119") << QByteArray(good).replace(";26;Fe;1", ";119;Fe;1") << false;
        QTest::newRow("symbol of another")
            << QByteArray(good).replace(";26;Fe;1", ";26;Co;1") << false;
        QTest::newRow("right is no flag")
            << QByteArray(good).replace(";Fe;1;", ";Fe;ano;") << false;
        QTest::newRow("truth without its parts")
            << QByteArray(good).replace("umístění", "hodina pravdy") << false;
        QTest::newRow("classic table's symbol") << QByteArray("2026-12-14;10:00:00;umístění;"
                                                              "109;Mt;1;109;Mt;;;;1,0")
                                                << true;
        QTest::newRow("comma-separated") << QByteArray(good).replace(';', ',') << false;
        QTest::newRow("binary") << QByteArray("\x00\xFF\xFE;;;;;;;;;;;", 14) << false;
    }

    void damagedLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, read);
        Knowledge k;
        QCOMPARE(k.add(AnswerRecord::header() + "\r\n" + line), read ? 1 : 0);
        QCOMPARE(k.damaged(), read ? 0 : 1);
    }

    void damagedText_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << QStringLiteral("1 řádek nešlo přečíst");
        QTest::newRow("3") << 3 << QStringLiteral("3 řádky nešlo přečíst");
        QTest::newRow("5") << 5 << QStringLiteral("5 řádků nešlo přečíst");
    }

    void damagedText()
    {
        QFETCH(int, n);
        QFETCH(QString, text);
        QLocale::setDefault(czech);
        QCOMPARE(Knowledge::damagedText(n), text);
    }

    // A class: two pupils' files add up; a folder takes each pupil's folder; a missing file is
    // nothing, and a file that cannot be read is named.
    void classFiles()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("petr")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("jana")));
        const QString petr = dir.filePath(QStringLiteral("petr/Zorvan-odpovedi.csv"));
        const QString jana = dir.filePath(QStringLiteral("jana/Zorvan-odpovedi.csv"));
        QVERIFY(put(petr, fixture));
        QVERIFY(put(jana,
            AnswerRecord::header()
                + "2026-12-14;11:00:00;umístění;26;Fe;0;12;Mg;;;;5,0\r\nrubbish\r\n"));
        const QByteArray before = contents(petr);

        for (const bool folder : {false, true}) {
            Knowledge k;
            if (folder) {
                QCOMPARE(k.read(dir.path()), Knowledge::ReadStatus::Read);
            } else {
                QCOMPARE(k.read(petr), Knowledge::ReadStatus::Read);
                QCOMPARE(k.read(jana), Knowledge::ReadStatus::Read);
            }
            QCOMPARE(k.pupils(), 2);
            QCOMPARE(k.answers(), 10);
            QCOMPARE(k.damaged(), 1);
            QCOMPARE(k.tally(26, Knowledge::Source::Placement).asked, 7);
            QCOMPARE(k.tally(26, Knowledge::Source::Placement).right, 4);
        }
        QCOMPARE(contents(petr), before);

        Knowledge k;
        QCOMPARE(
            k.read(dir.filePath(QStringLiteral("nobody.csv"))), Knowledge::ReadStatus::Missing);
        QCOMPARE(k.pupils(), 0);
        // Opens, then fails to read: no permission check stops root here.
        QCOMPARE(k.read(QStringLiteral("/proc/self/mem")), Knowledge::ReadStatus::Unreadable);
        QCOMPARE(k.failedFiles(), QStringList {QStringLiteral("/proc/self/mem")});
    }
};

QTEST_GUILESS_MAIN(TestAnswers)
#include "tst_answers.moc"
