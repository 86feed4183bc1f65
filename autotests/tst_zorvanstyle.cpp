// The window's style: push buttons with a colour of their own are drawn as classic raised
// buttons with a flat face in exactly that colour; every other button keeps the platform's face.

#include "platform/look.h"
#include "platform/zorvanstyle.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

namespace {

constexpr VbColor keyYellow = 0x0080FFFF;

QImage drawn(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Every pixel of `area` in `image` has the colour `c`; names the first one that has not.
bool allIn(const QImage &image, const QRect &area, QColor c, QString *where)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != c.rgb()) {
                *where = QStringLiteral("(%1,%2) is %3")
                             .arg(x)
                             .arg(y)
                             .arg(image.pixelColor(x, y).name());
                return false;
            }
        }
    }
    return true;
}

} // namespace

class TestZorvanStyle : public QObject
{
    Q_OBJECT
    ZorvanStyle *style = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        style = new ZorvanStyle;
        QApplication::setStyle(style);
    }

    // Raised and held down, the face inside the two-line bevel is flat and exactly the
    // button's colour: no shading, no rounded corners.
    void ownColourIsAFlatFace_data()
    {
        QTest::addColumn<bool>("down");
        QTest::addColumn<VbColor>("colour");
        QTest::newRow("raised, keypad yellow") << false << keyYellow;
        QTest::newRow("raised, hovered key") << false << VbColor(0x00C0C0FF);
        QTest::newRow("raised, oxidation red") << false << VbColor(0x008080FF);
        QTest::newRow("held down, oxidation green") << true << VbColor(0x0080FF80);
    }
    void ownColourIsAFlatFace()
    {
        QFETCH(bool, down);
        QFETCH(VbColor, colour);
        QWidget panel;
        QPushButton button(&panel);
        button.setGeometry(0, 0, 25, 20);
        Look::setButtonColor(&button, colour);
        button.setDown(down);
        QVERIFY(ZorvanStyle::hasOwnFace(&button));
        const QImage image = drawn(button);
        const QPalette &pal = button.palette();
        QString where;
        QVERIFY2(allIn(image, QRect(2, 2, 21, 16), toQColor(colour), &where), qPrintable(where));
        // The bevel: light above and left, dark below and right; the other way round held down.
        const QRgb face = toQColor(colour).rgb();
        const QRgb light = pal.color(QPalette::Light).rgb();
        const QRgb dark = pal.color(QPalette::Dark).rgb();
        const QRgb shadow = pal.color(QPalette::Shadow).rgb();
        QCOMPARE(image.pixel(0, 5), down ? shadow : light);
        QCOMPARE(image.pixel(5, 0), down ? shadow : light);
        QCOMPARE(image.pixel(24, 5), down ? light : shadow);
        QCOMPARE(image.pixel(5, 19), down ? light : shadow);
        QCOMPARE(image.pixel(1, 5), down ? dark : face);
        QCOMPARE(image.pixel(23, 5), down ? face : dark);
    }

    // The caption moves with the face while the button is held down.
    void captionMovesWhenHeldDown()
    {
        QWidget panel;
        QPushButton button(QStringLiteral("8"), &panel);
        button.setGeometry(0, 0, 25, 20);
        Look::setButtonColor(&button, keyYellow);
        const QImage raised = drawn(button);
        button.setDown(true);
        const QImage down = drawn(button);
        const QRect inside(4, 4, 16, 12);
        QCOMPARE(down.copy(inside.translated(1, 1)), raised.copy(inside));
    }

    // Keyboard focus shows as the platform's focus rectangle, inside the bevel.
    void focusInsideTheBevel()
    {
        QWidget panel;
        QPushButton button(&panel);
        button.setGeometry(0, 0, 25, 20);
        Look::setButtonColor(&button, keyYellow);
        const auto draw = [&](QStyle::State extra) {
            QStyleOptionButton option;
            option.initFrom(&button);
            option.state |= QStyle::State_Raised | extra;
            QImage image(button.size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            style->drawControl(QStyle::CE_PushButton, &option, &p, &button);
            return image;
        };
        const QImage plain = draw({});
        const QImage focused = draw(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
        QVERIFY(plain != focused);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 25; ++x)
                if (x < 3 || y < 3 || x > 21 || y > 16)
                    QCOMPARE(focused.pixel(x, y), plain.pixel(x, y));
    }

    // A button that has no colour of its own, or is no push button, is the platform's.
    void otherButtonsKeepThePlatformFace()
    {
        QWidget panel;
        QPalette surface = panel.palette();
        surface.setColor(QPalette::Window, Qt::red); // a coloured panel gives no face colour
        panel.setPalette(surface);
        QPushButton button(QStringLiteral("OK"), &panel);
        button.setGeometry(0, 0, 60, 24);
        QVERIFY(!ZorvanStyle::hasOwnFace(&button));
        const QImage ours = drawn(button);
        std::unique_ptr<QStyle> platform(QStyleFactory::create(style->baseStyle()->name()));
        QVERIFY(platform);
        button.setStyle(platform.get());
        QCOMPARE(drawn(button), ours);
        button.setStyle(nullptr);
    }
};

QTEST_MAIN(TestZorvanStyle)
#include "tst_zorvanstyle.moc"
