#include "answers/answerrecord.h"
#include "board/board.h"
#include "board/elementcell.h"
#include "overview/knowledgeoverview.h"
#include "overview/overviewlegend.h"
#include "quizsupport.h"
#include "quizzes/placementtest.h"
#include "quizzes/truthtest.h"
#include "testsupport.h"
#include "window/printout.h"
#include "window/zorvan.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <memory>

// The answers recorded by the two tests, the knowledge overview painted from them, the practice
// it starts and the class overview.

namespace {

QByteArray readFile(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of the answers file after its header.
QList<QByteArray> answerLines()
{
    QList<QByteArray> lines = readFile(AnswerRecord::fileName()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (!lines.isEmpty())
        lines.removeFirst(); // the header
    return lines;
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Iron 7 times in the placement test, 5 right; magnesium once, wrong; one damaged line.
const QByteArray fixture = AnswerRecord::header()
    + "2026-12-01;09:00:00;umístění;26;Fe;1;26;Fe;;;;3,0\r\n"
      "2026-12-01;09:00:05;umístění;26;Fe;0;25;Mn;;;;2,1\r\n"
      "2026-12-02;09:00:00;umístění;26;Fe;1;26;Fe;;;;1,9\r\n"
      "2026-12-14;09:00:00;umístění;26;Fe;1;26;Fe;;;;1,0\r\n"
      "2026-12-03;09:00:00;umístění;26;Fe;0;27;Co;;;;4,4\r\n"
      "2026-12-04;09:00:00;umístění;26;Fe;1;26;Fe;;;;1,2\r\n"
      "2026-12-05;09:00:00;umístění;26;Fe;1;26;Fe;;;;8,0\r\n"
      "2026-12-06;09:00:00;umístění;12;Mg;0;25;Mn;;;;9,5\r\n"
      "nothing of ours\r\n";

} // namespace

class TestOverview : public QObject, public WindowFixture
{
    Q_OBJECT
    std::unique_ptr<QRandomGenerator> rng;

    KnowledgeOverview &overview() { return w->panel<KnowledgeOverview>(); }

    // A placement series of `count` answers, every `wrong(k)` one on a wrong cell.
    void playPlacement(int count, const std::function<bool(int)> &wrong = {})
    {
        w->panel<PlacementTest>().PocetPr()->setText(QString::number(count));
        for (int k = 0; k < count; ++k) {
            const int asked = w->board().T;
            const int cell = wrong && wrong(k) ? (asked == 1 ? 2 : 1) : asked;
            desktop->monotonicMs += 2500;
            QTest::mouseClick(w->board().Z[cell], Qt::LeftButton);
        }
    }

private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(czech);
        setUp();
        rng = std::make_unique<QRandomGenerator>(42);
        desktop->randomSource = [this] { return rng->generateDouble(); };
        desktop->clock = QDateTime(QDate(2026, 12, 14), QTime(10, 5, 31));
        QVERIFY(showActiveWindow());
    }
    void cleanup()
    {
        Desktop::setInstance(nullptr);
        tearDown();
    }

    // "Log testu" off: a series and an hour-of-truth answer leave no new file.
    void nothingRecordedWithTheLogOff()
    {
        QVERIFY(!w->menu().mnuLog->isChecked());
        w->menu().mnuPoz->trigger();
        playPlacement(3, [](int k) { return k == 1; });
        w->menu().mnuCT->trigger();
        QTest::mouseClick(w->panel<TruthTest>().CT_obr(), Qt::LeftButton);
        w->panel<TruthTest>().CT_nazev()->setText(QStringLiteral("nic"));
        w->panel<TruthTest>().CT_znacka()->setText(QStringLiteral("Q"));
        QTest::mouseClick(w->board().Z[w->board().T], Qt::LeftButton);
        QCOMPARE(QDir::current().entryList(QDir::Files), QStringList());
    }

    // "Log testu" on: one line per answer, the placement test's with the cell clicked and the
    // seconds, the hour of truth's with its three parts; the series' result goes to the log too.
    void oneLinePerAnswer()
    {
        w->menu().mnuLog->setChecked(true);
        w->menu().mnuPoz->trigger();
        const int first = w->board().T;
        playPlacement(3, [](int k) { return k == 0; });
        QList<QByteArray> lines = answerLines();
        QCOMPARE(lines.size(), 3);
        const int clicked = first == 1 ? 2 : 1;
        QCOMPARE(lines[0],
            QStringLiteral("2026-12-14;10:05:31;umístění;%1;%2;0;%3;%4;;;;2,5\r")
                .arg(first)
                .arg(PrvkyData::symbol(PrvkyData::Edition::Classic109, first))
                .arg(clicked)
                .arg(PrvkyData::symbol(PrvkyData::Edition::Classic109, clicked))
                .toUtf8());
        QVERIFY(lines[1].contains(";umístění;") && lines[1].contains(";1;"));
        QVERIFY(QFile::exists(QStringLiteral("Zorvan.log")));

        w->menu().mnuCT->trigger();
        QTest::mouseClick(w->panel<TruthTest>().CT_obr(), Qt::LeftButton);
        const int asked = w->board().T;
        w->panel<TruthTest>().CT_nazev()->setText(w->board().NazevPrvku[asked].trimmed());
        w->panel<TruthTest>().CT_znacka()->setText(QStringLiteral("Q"));
        desktop->monotonicMs += 12800;
        QTest::mouseClick(w->board().Z[asked], Qt::LeftButton);
        lines = answerLines();
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[3],
            QStringLiteral("2026-12-14;10:05:31;hodina pravdy;%1;%2;0;%1;%2;1;0;1;12,8\r")
                .arg(asked)
                .arg(PrvkyData::symbol(PrvkyData::Edition::Classic109, asked))
                .toUtf8());
        // An input the test refuses is no answer.
        w->panel<TruthTest>().CT_nazev()->clear();
        QTest::mouseClick(w->board().Z[w->board().T], Qt::LeftButton);
        QCOMPARE(answerLines().size(), 4);

        // "Vymazat log" empties the answers too.
        w->menu().mnuLogClear->trigger();
        QCOMPARE(readFile(AnswerRecord::fileName()), QByteArray());
    }

    // A click on the sample cell above the table is a wrong answer with no element clicked.
    void sampleCellIsNoElement()
    {
        w->menu().mnuLog->setChecked(true);
        w->menu().mnuPoz->trigger();
        const int asked = w->board().T;
        desktop->monotonicMs += 1000;
        QTest::mouseClick(w->board().Z[0], Qt::LeftButton);
        const QList<QByteArray> lines = answerLines();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0],
            QStringLiteral("2026-12-14;10:05:31;umístění;%1;%2;0;;;;;;1,0\r")
                .arg(asked)
                .arg(PrvkyData::symbol(PrvkyData::Edition::Classic109, asked))
                .toUtf8());
    }

    // The overview: the item, the cells' colours and tooltips, the legend, what it counted.
    void paintsTheFixture()
    {
        QVERIFY(put(AnswerRecord::fileName(), fixture));
        QCOMPARE(w->menu().mnuPrehled->text(), QStringLiteral("Přehled znalostí"));
        QCOMPARE(w->menu().mnuTest->actions().indexOf(w->menu().mnuPrehled), 2);
        w->menu().mnuPrehled->trigger();
        QVERIFY(w->isActive(ModeId::Prehled));
        QVERIFY(!w->menu().mnuPrehled->isEnabled());
        const Board &b = w->board();
        QCOMPARE(b.Z[26]->toolTip(),
            QStringLiteral("Fe: 7×, správně 5× (71 %), naposledy 14. 12. 2026"));
        QCOMPARE(b.Z[26]->background(), Knowledge::shareColour(5.0 / 7));
        QCOMPARE(b.Z[12]->background(), 0x002B18B2u); // none right: the red end
        QCOMPARE(b.Z[12]->textColor(), 0x00FFFFFFu);
        QCOMPARE(b.Z[1]->background(), Knowledge::NeverColour);
        QCOMPARE(b.Z[1]->toolTip(), QStringLiteral("H: nezkoušeno"));
        QCOMPARE(overview().status()->text(),
            QStringLiteral("Moje výsledky – odpovědí: 8\n1 řádek nešlo přečíst"));
        QVERIFY(overview().legend()->isVisible());
        QVERIFY(!overview().ownButton()->isVisible());

        // The hour of truth alone: nothing asked there.
        overview().chooser()->setCurrentIndex(int(Knowledge::Source::Truth));
        emit overview().chooser()->activated(int(Knowledge::Source::Truth));
        QCOMPARE(b.Z[26]->background(), Knowledge::NeverColour);
        QVERIFY(!overview().practiseButton()->isEnabled());

        // Another mode takes the cells back.
        w->menu().mnuNazvy->trigger();
        QCOMPARE(b.Z[26]->background(), b.BgrS);
        QCOMPARE(b.Z[26]->toolTip(), b.NazevPrvku[26]);
        QVERIFY(!overview().legend()->isVisible());
    }

    // Period 7 follows the table in force: the 118-element table paints Og from its answers.
    void followsTheTable()
    {
        QVERIFY(put(AnswerRecord::fileName(),
            AnswerRecord::header() + "2026-12-14;09:00:00;umístění;118;Og;1;118;Og;;;;3,0\r\n"));
        w->menu().mnuPrehled->trigger();
        w->setEdition(PrvkyData::Edition::Iupac2024);
        QVERIFY(w->isActive(ModeId::Prehled));
        QCOMPARE(w->board().Z[118]->background(), Knowledge::shareColour(1));
        QCOMPARE(w->board().Z[118]->toolTip().left(8), QStringLiteral("Og: 1×, "));
        w->setEdition(PrvkyData::Edition::Classic109);
        QCOMPARE(w->board().Z[109]->background(), Knowledge::NeverColour);
    }

    // Never the start mode: closing in it keeps the mode before it, the default file its 14
    // lines.
    void closingSavesTheModeBefore()
    {
        w->menu().mnuOx->trigger();
        w->menu().mnuPrehled->trigger();
        w->close();
        QVERIFY(readIni().contains("Stav: OxCisla\r\n"));
        w.reset();
        QVERIFY(showWindow());
        QVERIFY(w->isActive(ModeId::Ox));
        w->menu().mnuPrehled->trigger();
        w->close();
        const QByteArray ini = readIni();
        QVERIFY(ini.contains("Stav: OxCisla\r\n"));
        QCOMPARE(ini.count("\r\n"), 14);
    }

    // "Procvičit": a placement series of the weakest elements, scored as any but not logged.
    void practiseStartsAPlacementSeries()
    {
        QVERIFY(put(AnswerRecord::fileName(), fixture));
        w->menu().mnuLog->setChecked(true);
        w->menu().mnuPoz->trigger();
        w->panel<PlacementTest>().PocetPr()->setText(QStringLiteral("3"));
        w->menu().mnuPrehled->trigger();
        QVERIFY(overview().practiseButton()->isEnabled());
        QTest::mouseClick(overview().practiseButton(), Qt::LeftButton);
        QVERIFY(w->isActive(ModeId::Pozice));
        const PlacementTest &p = w->panel<PlacementTest>();
        QVERIFY(p.series().practising());
        QList<int> asked;
        for (int k = 0; k < 3; ++k) {
            asked << w->board().T;
            desktop->monotonicMs += 1000;
            QTest::mouseClick(w->board().Z[w->board().T], Qt::LeftButton);
        }
        // Fe and Mg, the two missed, first; then a random one.
        QCOMPARE(QSet<int>(asked.begin(), asked.begin() + 2), QSet<int>({26, 12}));
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(desktop->messages[0].title, QStringLiteral("Výsledek"));
        QVERIFY(!QFile::exists(QStringLiteral("Zorvan.log")));
        const QList<QByteArray> lines = answerLines();
        QCOMPARE(lines.size(), 8 + 1 + 3); // the fixture, its damaged line and the practice
        QVERIFY(lines.last().contains(";procvičování;"));
        QVERIFY(!p.series().practising()); // the next series is an ordinary one
    }

    // A class: two pupils' files painted together, never written; back to one's own.
    void classOverviewOfTwoFiles()
    {
        QVERIFY(QDir::current().mkpath(QStringLiteral("trida/petr")));
        QVERIFY(QDir::current().mkpath(QStringLiteral("trida/jana")));
        const QString petr = QStringLiteral("trida/petr/Zorvan-odpovedi.csv");
        const QString jana = QStringLiteral("trida/jana/Zorvan-odpovedi.csv");
        QVERIFY(put(petr, fixture));
        QVERIFY(put(jana,
            AnswerRecord::header() + "2026-12-14;11:00:00;umístění;26;Fe;0;12;Mg;;;;5,0\r\n"));
        const QDateTime touched = QFileInfo(petr).lastModified();

        w->menu().mnuPrehled->trigger();
        QCOMPARE(overview().status()->text(), QStringLiteral("Moje výsledky – odpovědí: 0"));
        QCOMPARE(w->board().Z[26]->background(), Knowledge::NeverColour);

        desktop->openAnswers << QStringList {petr, jana};
        QTest::mouseClick(overview().classButton(), Qt::LeftButton);
        QCOMPARE(desktop->openRequests.size(), 1);
        QCOMPARE(overview().status()->text(),
            QStringLiteral("Výsledky třídy – žáků: 2, odpovědí: 9\n1 řádek nešlo přečíst"));
        QCOMPARE(w->board().Z[26]->toolTip(),
            QStringLiteral("Fe: 8×, správně 5× (63 %), naposledy 14. 12. 2026"));
        QVERIFY(overview().ownButton()->isVisible());
        QCOMPARE(readFile(petr), fixture);
        QCOMPARE(QFileInfo(petr).lastModified(), touched);

        // The folder alike; a cancel keeps what is shown.
        desktop->openAnswers << QStringList {QStringLiteral("trida")} << QStringList();
        QTest::mouseClick(overview().classButton(), Qt::LeftButton);
        QVERIFY(
            overview().status()->text().startsWith(QStringLiteral("Výsledky třídy – žáků: 2,")));
        QTest::mouseClick(overview().classButton(), Qt::LeftButton);
        QVERIFY(overview().classShown());

        QTest::mouseClick(overview().ownButton(), Qt::LeftButton);
        QVERIFY(!overview().classShown());
        QCOMPARE(overview().status()->text(), QStringLiteral("Moje výsledky – odpovědí: 0"));
        QVERIFY(desktop->messages.isEmpty());
    }

    // "Uložit jako obrázek…" takes the painted cells and the legend.
    void pictureTakesTheOverview()
    {
        QVERIFY(put(AnswerRecord::fileName(), fixture));
        w->menu().mnuPrehled->trigger();
        desktop->saveAnswers << cwd->file(QStringLiteral("prehled.png"));
        w->findChild<Printout *>()->saveAsPicture();
        QVERIFY(desktop->messages.isEmpty());
        const QImage picture(cwd->file(QStringLiteral("prehled.png")));
        QVERIFY(!picture.isNull());
        // Twice the surface's pixels: a corner of iron's cell, the red end of the legend's bar.
        const auto at = [&picture](int xTwips, int yTwips) {
            return fromQColor(picture.pixelColor(xTwips * 2 / 15, yTwips * 2 / 15));
        };
        QCOMPARE(at(3700 + 60, 1830 + 60), Knowledge::shareColour(5.0 / 7));
        QCOMPARE(at(340 + 60, 300 + 60), Knowledge::NeverColour); // hydrogen, never asked
        const QColor barEnd = toQColor(at(1350 + 45, 400 + 135));
        QVERIFY2(barEnd.red() > 150 && barEnd.blue() < 80, qPrintable(barEnd.name()));
    }

    // A file that cannot be read is named in a warning; the overview still shows the rest.
    void unreadableFileWarns()
    {
        QVERIFY(put(QStringLiteral("jana.csv"), fixture));
        w->menu().mnuPrehled->trigger();
        desktop->openAnswers << QStringList {
            QStringLiteral("jana.csv"), QStringLiteral("/proc/self/mem")};
        QTest::mouseClick(overview().classButton(), Qt::LeftButton);
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(desktop->messages[0].icon, Desktop::Icon::Warning);
        QCOMPARE(desktop->messages[0].text,
            QStringLiteral("Soubor odpovědí\n/proc/self/mem\nnelze přečíst."));
        QVERIFY(
            overview().status()->text().startsWith(QStringLiteral("Výsledky třídy – žáků: 1,")));
    }

    // A full disk or a folder refusing the file: the test goes on, warned once.
    void unwritableAnswersWarnOnce()
    {
        QVERIFY(QDir::current().mkdir(AnswerRecord::fileName()));
        w->menu().mnuLog->setChecked(true);
        w->menu().mnuPoz->trigger();
        playPlacement(4);
        int warnings = 0;
        for (const auto &m : std::as_const(desktop->messages))
            warnings += m.text.contains(AnswerRecord::fileName());
        QCOMPARE(warnings, 1);
        QCOMPARE(w->board().Dobre->text(), QStringLiteral("0")); // a new series after the result
    }
};

QTEST_MAIN(TestOverview)
#include "tst_overview.moc"
