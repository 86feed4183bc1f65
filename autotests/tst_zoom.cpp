// The zoom and full screen on screens of several sizes: CTest runs this file on offscreen
// screens of 1024 × 768, 1366 × 768, 1920 × 1080 and 2880 × 1800 (the last also at Qt's scale
// factor 2, where the zoom multiplies the screen's own ratio). The pointer is sent in the device's
// pixels, as the window system sends it, so a click proves that the cell drawn there is the cell
// hit.
#include "board/board.h"
#include "board/elementcell.h"
#include "catalogue/edition.h"
#include "modes/oxmode.h"
#include "quizzes/placementtest.h"
#include "quizzes/truthtest.h"
#include "testsupport.h"
#include "window/printout.h"
#include "window/zoomcontrol.h"
#include "window/zorvan.h"

#include <QtGui/qpa/qplatformscreen.h>
#include <QtGui/qpa/qplatformwindow.h>
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace {

qreal screenRatio()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

// The native window in the device's pixels.
QRect nativeGeometry(const QWidget &w)
{
    return w.windowHandle()->handle()->geometry();
}

// The pointer at a pixel of the window, as the window system reports it.
void pointer(QWidget &w, QPoint device, QEvent::Type type, Qt::MouseButtons buttons = {},
    Qt::MouseButton button = Qt::NoButton)
{
    QWindow *win = w.windowHandle();
    const QPoint global = win->handle()->mapToGlobal(device);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        win, QPointF(device), QPointF(global), buttons, button, type);
}

void clickAt(QWidget &w, QPoint device)
{
    pointer(w, device, QEvent::MouseMove);
    pointer(w, device, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    pointer(w, device, QEvent::MouseButtonRelease, {}, Qt::LeftButton);
}

// Where a point of a control lies in the window's device pixels.
QPoint devicePoint(QWidget &w, QWidget *control, QPoint at)
{
    const QPointF p = QPointF(control->mapTo(&w, at)) * w.devicePixelRatioF();
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

// The texts a pupil sees and types, and where the keyboard is: what a zoom must not touch.
QStringList state(Zorvan &w)
{
    QStringList s;
    const Board &b = w.board();
    s << QString::number(int(w.activeMode().value_or(ModeId(-1))))
      << QString::number(b.selectedElement()) << QString::number(b.T)
      << QString::number(b.tmpTestZn);
    for (const QLineEdit *e : b.surface()->findChildren<QLineEdit *>())
        s << e->objectName() + QLatin1Char('=') + e->text() + (e->hasFocus() ? "*" : "");
    for (const QLabel *l : b.surface()->findChildren<QLabel *>()) {
        if (l->isVisible())
            s << l->objectName() + QLatin1Char('=') + l->text();
    }
    for (int z = 1; z < b.cellCount(); ++z)
        s << QString::number(b.Z[z]->background(), 16);
    return s;
}

// The labels whose text fits their place (some are cut off by design at every size).
QList<const QLabel *> fittingLabels(const Zorvan &w)
{
    QList<const QLabel *> fitting;
    for (const QLabel *l : w.board().surface()->findChildren<QLabel *>()) {
        if (l->isVisible() && !l->text().isEmpty() && !l->wordWrap()
            && l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width())
            fitting << l;
    }
    return fitting;
}

} // namespace

class TestZoom : public QObject, public WindowFixture
{
    Q_OBJECT
    QSize normal; // the window's logical size at 100 %

    // Chooses a step as the menu does; false when the screen has no room for it.
    bool zoomTo(int percent)
    {
        QAction *a = w->zoom().stepAction(percent);
        if (!a->isEnabled())
            return false;
        a->trigger();
        return true;
    }
    // The largest step this screen has room for.
    int largestStep() const
    {
        int largest = 100;
        for (const int step : ZoomRules::Steps) {
            if (w->zoom().stepAction(step)->isEnabled())
                largest = step;
        }
        return largest;
    }
    // The window's frame lies on the screen.
    void onScreen() const
    {
        const QRect screen = w->screen()->handle()->availableGeometry();
        QVERIFY2(screen.contains(nativeGeometry(*w)),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(nativeGeometry(*w).x())
                           .arg(nativeGeometry(*w).y())
                           .arg(nativeGeometry(*w).width())
                           .arg(nativeGeometry(*w).height())));
    }

private Q_SLOTS:
    void init()
    {
        setUp();
        QVERIFY(showWindow());
        normal = w->size();
    }
    void cleanup() { tearDown(); }

    // At each step the screen has room for, the window is the table's size times the zoom, drawn
    // for the device, and the pointer reaches the cell drawn under it: a hover lights it and a
    // click selects it. A step without room is greyed out.
    void eachStep_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("group");
        for (const int step : ZoomRules::Steps) {
            QTest::addRow("%d %%, H", step) << step << 1 << 1;
            QTest::addRow("%d %%, Og", step) << step << 118 << 18;
        }
    }

    void eachStep()
    {
        QFETCH(int, percent);
        QFETCH(int, z);
        QFETCH(int, group);
        Board &b = w->board();
        if (z > 109)
            w->menu().mnuPrvky->trigger();
        const QList<const QLabel *> fitting = fittingLabels(*w);
        if (!zoomTo(percent)) {
            const QSize room = w->screen()->availableGeometry().size() / screenRatio();
            QVERIFY(!ZoomRules::fits(percent, normal, room));
            QSKIP("no room for this step on this screen");
        }
        const qreal ratio = screenRatio() * percent / 100;
        QCOMPARE(w->devicePixelRatioF(), ratio);
        QCOMPARE(w->size(), normal); // the logical layout stays as it was
        const QSize native = nativeGeometry(*w).size();
        QVERIFY(std::abs(native.width() - normal.width() * ratio) <= 1);
        QVERIFY(std::abs(native.height() - normal.height() * ratio) <= 1);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        onScreen();

        // Hovering the group's label lights its column, the cell among them.
        ElementCell *cell = b.Z[size_t(z)];
        QLabel *label = b.Skupina[size_t(group)];
        pointer(*w, devicePoint(*w, label, label->rect().center()), QEvent::MouseMove);
        QCOMPARE(b.nPrubeh, group);
        QCOMPARE(cell->background(), b.BgrT);
        clickAt(*w, devicePoint(*w, cell, cell->rect().center()));
        QCOMPARE(b.selectedElement(), z);
        // The window's own pixels there show the cell as selected.
        const QImage shot = w->grab().toImage();
        QCOMPARE(shot.size(), native);
        const QPoint field = devicePoint(*w, cell, QPoint(2, cell->height() - 3));
        QCOMPARE(shot.pixelColor(field), toQColor(b.BgrA));
        // Nothing is cut off that was whole at 100 %: text is laid out as before.
        QCOMPARE(fittingLabels(*w), fitting);
        // The cell pointer is drawn for the device, on the cells and on a panel made later.
        QCOMPARE(cell->cursor().pixmap().devicePixelRatio(), ratio);
        QCOMPARE(cell->cursor().pixmap().size(), (QSizeF(32, 32) * ratio).toSize());
        w->menu().mnuOx->trigger();
        QCOMPARE(w->panel<OxMode>().Ox()[0]->cursor().pixmap().devicePixelRatio(), ratio);
    }

    // Ctrl++ and Ctrl+- walk the steps the screen has room for; Ctrl+0 is 100 % again. The keys
    // reach the zoom in every mode, also where digits and letters are the panel's own.
    void keys_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("names") << int(ModeId::Nazvy);
        QTest::newRow("formula") << int(ModeId::Mr);
    }

    void keys()
    {
        QFETCH(int, mode);
        w->modeAction(ModeId(mode))->trigger();
        activate(w.get());
        const QStringList before = state(*w);
        QTest::keyClick(w.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(w->board().zoom(), (ZoomChoice {125, false}));
        QTest::keyClick(w.get(), Qt::Key_Equal, Qt::ControlModifier);
        const int second = w->zoom().stepAction(150)->isEnabled() ? 150 : 125;
        QCOMPARE(w->board().zoom().percent, second);
        QTest::keyClick(w.get(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(w->board().zoom().percent, second == 150 ? 125 : 100);
        QTest::keyClick(w.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(w->board().zoom(), ZoomChoice {});
        QCOMPARE(w->devicePixelRatioF(), screenRatio());
        QCOMPARE(state(*w), before); // no digit typed into the formula, no symbol searched
    }

    // A change of zoom keeps what the user did: the mode, the selection, the boxes' texts and
    // the focus, a test series with its counters.
    void stateSurvives_data()
    {
        QTest::addColumn<int>("mode");
        for (int i = 0; i < ModeCount; ++i)
            QTest::addRow("mode %d", i) << i;
    }

    void stateSurvives()
    {
        QFETCH(int, mode);
        Board &b = w->board();
        const auto id = ModeId(mode);
        w->modeAction(id)->trigger();
        activate(w.get());
        if (id == ModeId::CT) {
            TruthTest &t = w->panel<TruthTest>();
            QTest::mouseClick(t.CT_obr(), Qt::LeftButton); // the series starts
            QTest::keyClicks(t.CT_nazev(), QStringLiteral("vodi"));
        } else {
            // A question answered in the placement test, an element selected elsewhere.
            QTest::mouseClick(
                b.Z[id == ModeId::Pozice && b.T > 0 ? size_t(b.T) : 26], Qt::LeftButton);
            if (id == ModeId::Mr)
                QTest::mouseClick(b.Z[8], Qt::LeftButton); // a formula being built
        }
        const QStringList before = state(*w);
        QVERIFY(zoomTo(125));
        QCOMPARE(state(*w), before);
        w->zoom().fullScreenAction()->trigger();
        QCOMPARE(state(*w), before);
        w->zoom().fullScreenAction()->trigger();
        QVERIFY(zoomTo(100));
        QCOMPARE(state(*w), before);
    }

    // Fit takes the largest size the screen has room for; full screen fills the screen with
    // the table centred in the window's background colour, the menu bar above it; Escape
    // returns to the zoom chosen before.
    void fitAndFullScreen()
    {
        Board &b = w->board();
        const QRect screen = w->screen()->handle()->geometry();
        w->zoom().fitAction()->trigger();
        QVERIFY(w->zoom().fitAction()->isChecked());
        const qreal fit = w->devicePixelRatioF() / screenRatio();
        QVERIFY(fit >= ZoomRules::Steps.front() / 100.0);
        QVERIFY(fit >= largestStep() / 100.0 - 1e-9);
        onScreen();
        const QSize fitSize = nativeGeometry(*w).size();

        w->zoom().fullScreenAction()->trigger();
        QTRY_VERIFY(w->isFullScreen());
        QTRY_COMPARE(nativeGeometry(*w), screen);
        QVERIFY(w->menuBar()->isVisible());
        // Centred: the margins left and right (or above and below the table) are equal.
        QWidget *s = b.surface();
        const QRect table(s->mapTo(w.get(), QPoint()), s->size());
        const int top = w->menuBar()->height();
        QVERIFY(std::abs(table.left() - (w->width() - table.right() - 1)) <= 1);
        QVERIFY(std::abs(table.top() - top - (w->height() - table.bottom() - 1)) <= 1);
        QVERIFY(table.left() <= 1 || table.top() - top <= 1); // as large as the screen allows
        const QImage shot = w->grab().toImage();
        const qreal r = w->devicePixelRatioF();
        const QPoint margin = table.left() > 2
            ? QPoint(table.left() / 2, table.center().y())
            : QPoint(table.center().x(), (top + table.top()) / 2);
        if (table.left() > 2 || table.top() - top > 2)
            QCOMPARE(shot.pixelColor((QPointF(margin) * r).toPoint()), toQColor(b.Bgr));
        ElementCell *h = b.Z[1];
        clickAt(*w, devicePoint(*w, h, h->rect().center()));
        QCOMPARE(b.selectedElement(), 1);

        QTest::keyClick(w.get(), Qt::Key_Escape);
        QTRY_VERIFY(!w->isFullScreen());
        QVERIFY(w->zoom().fitAction()->isChecked());
        QCOMPARE(w->size(), normal);
        QCOMPARE(nativeGeometry(*w).size(), fitSize);
        onScreen();
    }

    // The zoom is one more line of the settings file, and only when it is not 100 %; a step
    // saved on a larger screen shows the largest step that fits, and the file keeps it.
    void savedLine()
    {
        w->close();
        const QByteArray plain = readIni();
        QCOMPARE(plain.count("\r\n"), 14);

        QVERIFY(showWindow());
        QVERIFY(zoomTo(150));
        w->close();
        QCOMPARE(readIni(), plain + "Zoom: 150\r\n");

        QVERIFY(showWindow());
        QCOMPARE(w->devicePixelRatioF(), screenRatio() * 1.5);
        QVERIFY(w->zoom().stepAction(150)->isChecked());
        QVERIFY(zoomTo(100));
        w->close();
        QCOMPARE(readIni(), plain);

        writeIni(plain + "Zoom: 300\r\n");
        QVERIFY(showWindow());
        const int largest = largestStep();
        QCOMPARE(w->devicePixelRatioF(), screenRatio() * largest / 100);
        QVERIFY(w->zoom().stepAction(largest)->isChecked());
        w->close();
        QCOMPARE(readIni(), plain + "Zoom: 300\r\n");
    }

    // The printout and the saved picture are the table's, whatever the zoom.
    void printoutIgnoresTheZoom()
    {
        const auto *printout = w->findChild<Printout *>();
        QVERIFY(printout);
        const QImage at100 = printout->picture();
        w->zoom().fitAction()->trigger();
        QCOMPARE(printout->picture(), at100);
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
