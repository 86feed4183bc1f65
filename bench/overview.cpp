// The knowledge overview's budgets, measured in the real window on the offscreen platform:
// recording an answer adds under 1 ms to its handling, and the overview of 100 000 answers
// (read, counted and painted) takes under 100 ms. Run: build/bench/bench_overview -platform
// offscreen; the answers file lies in a new folder under $TMPDIR (or /tmp), so point TMPDIR at
// the disk to be measured.

#include "answers/answerrecord.h"
#include "board/board.h"
#include "board/elementcell.h"
#include "catalogue/edition.h"
#include "quizzes/placementtest.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>
#include <algorithm>

namespace {

double median(QList<qint64> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2] / 1e6;
}

} // namespace

class BenchOverview : public QObject
{
    Q_OBJECT
    std::unique_ptr<TempCwd> cwd;
    RecordingDesktop *desktop = nullptr;
    std::unique_ptr<Zorvan> w;

    // The median of `n` placement answers, with the log on or off.
    double placementAnswers(bool logging, int n)
    {
        w->menu().mnuLog->setChecked(logging);
        w->menu().mnuPoz->trigger();
        w->panel<PlacementTest>().PocetPr()->setText(QStringLiteral("109"));
        QList<qint64> times;
        for (int k = 0; k < n; ++k) {
            QElapsedTimer t;
            t.start();
            QTest::mouseClick(w->board().Z[w->board().T], Qt::LeftButton);
            QCoreApplication::sendPostedEvents();
            times << t.nsecsElapsed();
        }
        w->menu().mnuNazvy->trigger();
        return median(times);
    }

private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        cwd = std::make_unique<TempCwd>();
        desktop = RecordingDesktop::install();
        desktop->randomSource = [] { return QRandomGenerator::global()->generateDouble(); };
        w = std::make_unique<Zorvan>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void cleanup()
    {
        w.reset();
        cwd.reset();
    }

    // The answer's handling with the log on, less the same with it off.
    void recordingAnAnswer()
    {
        const double off = placementAnswers(false, 60);
        const double on = placementAnswers(true, 60);
        QCOMPARE(answerCount(), 60);
        QTest::setBenchmarkResult(on - off, QTest::WalltimeMilliseconds);
        qInfo("a placement answer: %.3f ms with the log off, %.3f ms on: %.3f ms added (in %s)",
            off, on, on - off, qPrintable(cwd->path()));
    }

    // Entering the overview of 100 000 answers: the file read, counted and the cells painted.
    void overviewOf100000Answers()
    {
        QByteArray data = AnswerRecord::header();
        QRandomGenerator rng(1);
        for (int k = 0; k < 100000; ++k) {
            AnswerRecord::Answer a;
            a.when = QDateTime(QDate(2026, 1, 1).addDays(k % 340), QTime(9, 0));
            a.test = k % 3 ? AnswerRecord::Test::Placement : AnswerRecord::Test::Truth;
            a.asked = 1 + int(rng.bounded(109));
            a.askedSymbol = PrvkyData::symbol(PrvkyData::Edition::Classic109, a.asked);
            a.clicked = rng.bounded(4) ? a.asked : 1 + int(rng.bounded(109));
            a.clickedSymbol = PrvkyData::symbol(PrvkyData::Edition::Classic109, a.clicked);
            a.right = a.clicked == a.asked;
            if (a.test == AnswerRecord::Test::Truth)
                a.nameRight = a.symbolRight = a.placeRight = a.right;
            a.milliseconds = 1000 + k % 9000;
            data += AnswerRecord::line(a);
        }
        QFile f(AnswerRecord::fileName());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
        f.close();
        QList<qint64> times;
        for (int k = 0; k < 11; ++k) {
            w->menu().mnuNazvy->trigger();
            QElapsedTimer t;
            t.start();
            w->menu().mnuPrehled->trigger();
            w->board().surface()->repaint();
            times << t.nsecsElapsed();
        }
        QVERIFY(w->board().Z[26]->toolTip().contains(QStringLiteral("správně")));
        QTest::setBenchmarkResult(median(times), QTest::WalltimeMilliseconds);
        qInfo("the overview of 100 000 answers (%lld kB): %.2f ms (median of %lld)",
            data.size() / 1024, median(times), times.size());
    }

private:
    static int answerCount()
    {
        QFile f(AnswerRecord::fileName());
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) - 1 : -1;
    }
};

QTEST_MAIN(BenchOverview)
#include "overview.moc"
