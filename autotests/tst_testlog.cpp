#include "logsupport.h"
#include "platform/numbertext.h"
#include "quizzes/testlog.h"
#include "readonlyfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The result line of the example, byte for byte: Windows-1250, CR LF.
const QByteArray exampleBytes = "11.12.2026           Sk\xF3re: 3,65    \xE8"
                                "as: 123 sec.  83,3 % spr\xE1vn\xEC    (Po\xE8"
                                "et: 30 , Dob\xF8"
                                "e:25, \x8Apatn\xEC:5)\r\n";

} // namespace

Q_DECLARE_METATYPE(TestLog::Entry)

class TestTestLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultLine_data()
    {
        QTest::addColumn<TestLog::Entry>("entry");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("the example") << exampleLogEntry() << czech << exampleBytes;

        TestLog::Entry zero = exampleLogEntry();
        zero.seconds = 0;
        zero.score = QStringLiteral("0,00");
        zero.percentTenths = 1000;
        zero.nBody = 3;
        zero.dobre = QStringLiteral("3");
        zero.spatne = QStringLiteral("0");
        QTest::newRow("0 seconds, 100 %")
            << zero << czech
            << QByteArray("11.12.2026           Sk\xF3re: 0,00    \xE8"
                          "as: 0 sec.    100 % spr\xE1vn\xEC     (Po\xE8"
                          "et: 3 , Dob\xF8"
                          "e:3, \x8Apatn\xEC:0)\r\n");

        // A score past column 37 goes on in a new line at that column.
        TestLog::Entry wide = exampleLogEntry();
        wide.score = QStringLiteral("12\u00A0345\u00A0678,90");
        wide.seconds = 98765;
        QTest::newRow("past a stop") << wide << czech
                                     << QByteArray("11.12.2026           Sk\xF3re: 12\xA0"
                                                   "345\xA0"
                                                   "678,90\r\n"
                                            + QByteArray(36, ' ')
                                            + "\xE8"
                                              "as: 98765 sec.\r\n"
                                            + QByteArray(50, ' ')
                                            + " 83,3 % spr\xE1vn\xEC    (Po\xE8"
                                              "et: 30 , Dob\xF8"
                                              "e:25, \x8Apatn\xEC:5)\r\n");

        TestLog::Entry c = exampleLogEntry();
        c.score = QStringLiteral("3.65");
        QTest::newRow("C locale") << c << QLocale::c()
                                  << QByteArray("11 Dec 2026          Sk\xF3re: 3.65    \xE8"
                                                "as: 123 sec.  83.3 % spr\xE1vn\xEC    (Po\xE8"
                                                "et: 30 , Dob\xF8"
                                                "e:25, \x8Apatn\xEC:5)\r\n");
    }

    void resultLine()
    {
        QFETCH(TestLog::Entry, entry);
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, bytes);
        QCOMPARE(TestLog::resultBytes(entry, locale), bytes);
    }

    void numberItems_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("item");
        QTest::newRow("whole") << 123.0 << QStringLiteral(" 123 ");
        QTest::newRow("zero") << 0.0 << QStringLiteral(" 0 ");
        QTest::newRow("one decimal") << 83.3 << QStringLiteral(" 83,3 ");
        QTest::newRow("negative") << -5.0 << QStringLiteral("-5 ");
        QTest::newRow("no grouping") << 12345.0 << QStringLiteral(" 12345 ");
    }

    void numberItems()
    {
        QFETCH(double, value);
        QFETCH(QString, item);
        QCOMPARE(TestLog::numberItem(value, czech), item);
    }

    // A locale whose digits Windows-1250 lacks writes Latin digits, its separators where the
    // code page has them (else '.' and no grouping), and no marks the code page cannot hold;
    // before, every number of the line became '?'. The date keeps the locale's own short order,
    // taken from the Qt at hand: releases of Qt's locale data differ in it.
    void digitsTheCodePageLacks_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("Arabic (Egypt)") << QLocale(QLocale::Arabic, QLocale::Egypt);
        QTest::newRow("Burmese") << QLocale(QLocale::Burmese, QLocale::Myanmar);
    }

    void digitsTheCodePageLacks()
    {
        QFETCH(QLocale, locale);
        TestLog::Entry e = exampleLogEntry();
        e.score = NumberText::fixed(3.65, 2, locale); // as the result message shows it
        const QByteArray line = TestLog::resultBytes(e, locale);
        QVERIFY2(!line.contains('?'), line.constData());

        // The date in the locale's order, in Latin digits, without the direction marks.
        QByteArray date;
        for (const QChar c : QLocale::c().toString(e.date, locale.dateFormat(QLocale::ShortFormat)))
            if (c >= u' ' && c < QChar(0x7F))
                date += char(c.unicode());
        QVERIFY2(
            date.contains("11") && date.contains("12") && date.contains("26"), date.constData());
        QCOMPARE(line,
            date.leftJustified(21, ' ')
                + QByteArray("Sk\xF3re: 3.65    \xE8"
                             "as: 123 sec.  83.3 % spr\xE1vn\xEC    (Po\xE8"
                             "et: 30 , Dob\xF8"
                             "e:25, \x8Apatn\xEC:5)\r\n"));
    }

    void czechDatesInFull()
    {
        QCOMPARE(TestLog::dateText(QDate(2027, 1, 5), czech), QStringLiteral("5.1.2027"));
    }

    void clearThenTwoSeriesGiveThreeLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zorvan.log"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old results\r\n");
        old.close();

        QVERIFY(TestLog::clear(path));
        QVERIFY(TestLog::append(path, exampleLogEntry(), czech));
        QVERIFY(TestLog::append(path, exampleLogEntry(), czech));
        QCOMPARE(readAll(path),
            QByteArray("V\xFDsledky testov\xE1n\xED znalosti um\xEDst\xECn\xED prvk\xF9 v "
                       "periodick\xE9 tabulce prvk\xF9\r\n")
                + exampleBytes + exampleBytes);
    }

    void missingFileGetsTheLineAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zorvan.log"));
        QVERIFY(TestLog::append(path, exampleLogEntry(), czech));
        QCOMPARE(readAll(path), exampleBytes);
    }

    void appendingKeepsWhatWasThere()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zorvan.log"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("no line end");
        f.close();
        QVERIFY(TestLog::append(path, exampleLogEntry(), czech));
        QCOMPARE(readAll(path), "no line end" + exampleBytes);
    }

    void unwritableLogFails()
    {
        QTemporaryDir dir;
        // A directory where the log should be: neither appended to nor replaced.
        const QString path = dir.filePath(QStringLiteral("Zorvan.log"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Zorvan.log")));
        QVERIFY(!TestLog::append(path, exampleLogEntry(), czech));
        QVERIFY(!TestLog::clear(path));
        QVERIFY(QFileInfo(path).isDir());

        // A file the user protected, in a folder the user may write to, stays as it was (root
        // acts as an ordinary user owning both, as its own rights ignore permissions).
        const QString ro = dir.filePath(QStringLiteral("ro.log"));
        QFile f(ro);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kept\r\n");
        f.close();
        QVERIFY(OrdinaryUser::own(dir.path()) && OrdinaryUser::own(ro));
        OrdinaryUser user;
        QVERIFY(f.setPermissions(QFileDevice::ReadOwner));
        QVERIFY(!TestLog::clear(ro));
        QVERIFY(!TestLog::append(ro, exampleLogEntry(), czech));
        QCOMPARE(readAll(ro), QByteArray("kept\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestTestLog)
#include "tst_testlog.moc"
