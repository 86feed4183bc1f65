// The window on a high-density screen: CTest runs this file with QT_SCALE_FACTOR 2 and 1.5.
// The table scales as a whole (every control keeps its place in logical pixels, so the screen
// is the 1x screen made larger) and every picture is drawn for the device's pixels, not
// stretched from a 1x drawing.
#include "board/board.h"
#include "board/elementcell.h"
#include "modes/namesmode.h"
#include "platform/twips.h"
#include "quizzes/truthtest.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <memory>

namespace {

// What the pixels of a picture control are: the device's own, or a 1x drawing blown up.
void drawnForTheDevice(const QLabel *label, qreal ratio)
{
    const QPixmap p = label->pixmap();
    QVERIFY2(!p.isNull(), qPrintable(label->objectName()));
    QCOMPARE(p.devicePixelRatio(), ratio);
    QCOMPARE(p.size(), (QSizeF(label->contentsRect().size()) * ratio).toSize());
}

} // namespace

class TestHiDpi : public QObject, public WindowFixture
{
    Q_OBJECT
    qreal ratio = 1;

private Q_SLOTS:
    void initTestCase()
    {
        ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        QVERIFY2(ratio > 1, "run with QT_SCALE_FACTOR set, as CTest does");
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), ratio);
    }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Every cell stands at its design place in logical pixels, and the window is the design's
    // size: nothing moves or is cut off at the larger scale; the device sees it all doubled.
    void tableScalesAsAWhole()
    {
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QSize client(
            Twips::toPixels(TableLayout::ClientWidth), Twips::toPixels(TableLayout::ClientHeight));
        QCOMPARE(w.board().surface()->size(), client);
        QCOMPARE(w.size(), QSize(client.width(), client.height() + w.menuBar()->height()));
        for (int z = 1; z <= 109; ++z)
            QCOMPARE(w.board().Z[z]->geometry(), Twips::toRect(TableLayout::cellRect(z)));
        const QImage shot = w.grab().toImage();
        QCOMPARE(shot.devicePixelRatio(), ratio);
        QCOMPARE(shot.size(), (QSizeF(w.size()) * ratio).toSize());
    }

    // The flags of the names panel and the test's television come from the build's 2x drawings.
    void picturesAreDrawnForTheDevice()
    {
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const QLabel *flag : {w.panel<NamesMode>().Czech(), w.panel<NamesMode>().Latin(),
                 w.panel<NamesMode>().English(), w.panel<NamesMode>().German()})
            drawnForTheDevice(flag, ratio);
        w.menu().mnuCT->trigger();
        drawnForTheDevice(w.panel<TruthTest>().CT_obr(), ratio);
    }
};

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
