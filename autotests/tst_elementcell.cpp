#include "board/elementcell.h"
#include "platform/look.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <cmath>
#include <functional>

namespace {

constexpr QSize cellSize(31, 31);

QImage drawn(ElementCell &cell, qreal devicePixelRatio)
{
    QImage image(cellSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    cell.render(&image);
    return image;
}

// An empty cell, its black border round a field in `background`, with `draw` painting the
// caption in `ink` inside the field.
QImage cellWith(QColor background, QColor ink, const std::function<void(QPainter &, QRect)> &draw)
{
    QImage image(cellSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    const QRect inside = QRect(QPoint(0, 0), cellSize).adjusted(1, 1, -1, -1);
    p.fillRect(inside, background);
    p.setPen(ink);
    draw(p, inside);
    return image;
}

// The same cell as a text layout draws it: what the cells' own glyph placing must match.
QImage laidOut(const QString &text, const QFont &font, QColor background, QColor ink)
{
    return cellWith(background, ink, [&](QPainter &p, QRect inside) {
        p.setFont(font);
        p.drawText(inside, Qt::AlignHCenter | Qt::AlignTop, text);
    });
}

// The same caption as the text layout places it, each glyph and the caption's origin snapped
// to whole pixels as the cells draw their symbols (one rasterisation per letter).
QImage snapped(const QString &text, const QFont &font, QColor background, QColor ink)
{
    return cellWith(background, ink, [&](QPainter &p, QRect inside) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1000);
        layout.endLayout();
        const qreal width = line.horizontalAdvance(); // as the layout centres, bearings aside
        if (width > inside.width() || line.height() > inside.height())
            p.setClipRect(inside);
        const QPointF origin(std::round(inside.left() + (inside.width() - width) / 2),
            std::round(inside.top() + line.ascent()));
        for (QGlyphRun run : layout.glyphRuns()) {
            QList<QPointF> positions = run.positions();
            for (QPointF &at : positions)
                at = QPointF(std::round(at.x()), at.y() - line.ascent());
            run.setPositions(positions);
            p.drawGlyphRun(origin, run);
        }
    });
}

} // namespace

class TestElementCell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Symbols are placed glyph by glyph from the font; they must stand where a text layout
    // puts them, kerned, centred across, at the top, and clipped to the field, each glyph on
    // the whole pixel nearest the layout's place. Text beyond ASCII is the layout's own.
    void captionMatchesTheTextLayout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        const QFont cells = Look::font(QStringLiteral("Arial"), 10);
        for (const char *symbol : {"Fe", "W", "Ta", "Te", "Ti", "Mw", "Yb"})
            QTest::newRow(symbol) << QString::fromLatin1(symbol) << cells;
        // Text the glyph placing leaves to the layout: letters beyond ASCII.
        QTest::newRow("beyond ASCII") << QStringLiteral("Žš") << cells;
        // A caption wider than the field, as a large bold face may make it.
        QTest::newRow("too wide") << QStringLiteral("WWW")
                                  << Look::font(QStringLiteral("Arial"), 12.75, true);
    }
    void captionMatchesTheTextLayout()
    {
        QFETCH(QString, text);
        QFETCH(QFont, font);
        ElementCell cell(26, nullptr);
        cell.resize(cellSize);
        cell.setFont(font);
        cell.setBackground(0x0080FFFF);
        cell.setTextColor(0x000000FF);
        cell.setText(text);
        const bool ascii = text.at(0).unicode() < 0x7F;
        QCOMPARE(drawn(cell, 1.0),
            (ascii ? snapped : laidOut)(text, font, QColor(0xFF, 0xFF, 0x80), Qt::red));
    }

    // On a HiDPI screen the border stays black all round and the field keeps its colour.
    void borderOnAHighDensityScreen()
    {
        ElementCell cell(26, nullptr);
        cell.resize(cellSize);
        cell.setFont(Look::font(QStringLiteral("Arial"), 12.75, true));
        cell.setBackground(0x0080FFFF);
        cell.setTextColor(0x000000FF);
        cell.setText(QStringLiteral("WWW"));
        const QImage image = drawn(cell, 2.0);
        for (int i = 0; i < image.width(); ++i) {
            for (const QPoint p : {QPoint(i, 0), QPoint(i, image.height() - 1), QPoint(0, i),
                     QPoint(image.width() - 1, i)})
                QCOMPARE(image.pixelColor(p), QColor(Qt::black));
        }
        QCOMPARE(image.pixelColor(3, image.height() - 3), QColor(0xFF, 0xFF, 0x80));
    }

    // A blanked cell (text in its own background, as the tests show free cells) draws exactly
    // what the layout draws: a flat field in its border.
    void blankedCellIsAFlatField()
    {
        const QFont cells = Look::font(QStringLiteral("Arial"), 10);
        ElementCell cell(26, nullptr);
        cell.resize(cellSize);
        cell.setFont(cells);
        cell.setBackground(0x0080FFFF);
        cell.setTextColor(0x0080FFFF);
        cell.setText(QStringLiteral("Fe"));
        QCOMPARE(drawn(cell, 1.0),
            laidOut(
                QStringLiteral("Fe"), cells, QColor(0xFF, 0xFF, 0x80), QColor(0xFF, 0xFF, 0x80)));
    }

    // A new text or font is laid out anew, not drawn from the old glyphs.
    void newTextAndFontAreLaidOutAnew()
    {
        const QFont small = Look::font(QStringLiteral("Arial"), 10);
        const QFont large = Look::font(QStringLiteral("Arial"), 12);
        ElementCell cell(1, nullptr);
        cell.resize(cellSize);
        cell.setFont(small);
        cell.setText(QStringLiteral("H"));
        drawn(cell, 1.0);
        cell.setText(QStringLiteral("He"));
        QCOMPARE(drawn(cell, 1.0), snapped(QStringLiteral("He"), small, Qt::white, Qt::black));
        cell.setFont(large);
        QCOMPARE(drawn(cell, 1.0), snapped(QStringLiteral("He"), large, Qt::white, Qt::black));
    }

    // A double-click is one click, as the window system delivers it (press, release, then the
    // second press as a double-click, release); two separate clicks stay two.
    void doubleClickIsOneClick()
    {
        QWidget window;
        window.resize(100, 100);
        ElementCell cell(1, &window);
        cell.setGeometry(QRect(QPoint(30, 30), cellSize));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicked(&cell, &ElementCell::clicked);
        const QPoint inCell = cell.geometry().center();
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, inCell);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().first().toInt(), 1);

        clicked.clear();
        QTest::mouseClick(&cell, Qt::LeftButton);
        QTest::mouseClick(&cell, Qt::LeftButton);
        QCOMPARE(clicked.size(), 2);
    }

    // A touch screen's quick tap on a cell right after a tap elsewhere reaches the cell as a
    // double-click with no press before it: that is a click of its own.
    void tapAfterATapElsewhereIsAClick()
    {
        QWidget window;
        window.resize(100, 100);
        ElementCell cell(26, &window);
        cell.setGeometry(QRect(QPoint(30, 30), cellSize));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicked(&cell, &ElementCell::clicked);
        const QPointF at = QRectF(cell.rect()).center();
        const QPointF global = cell.mapToGlobal(at);
        QMouseEvent second(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier, QPointingDevice::primaryPointingDevice());
        second.setTimestamp(5000);
        QApplication::sendEvent(&cell, &second);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
            Qt::NoModifier, QPointingDevice::primaryPointingDevice());
        release.setTimestamp(5020);
        QApplication::sendEvent(&cell, &release);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().first().toInt(), 26);
    }
};

QTEST_MAIN(TestElementCell)
#include "tst_elementcell.moc"
