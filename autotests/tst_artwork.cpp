#include "artwork/artwork.h"

#include <QTest>

namespace {

bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                return true;
    return false;
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The build's drawings at 1x and 2x serve their own screens; any other size or ratio is
    // scaled from them. The picture always has the asked size in device pixels.
    void pictureHasTheAskedSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("flag at 1x") << "flag_de" << QSize(14, 10) << 1.0;
        QTest::newRow("flag at 2x") << "flag_de" << QSize(14, 10) << 2.0;
        QTest::newRow("flag at 1.5x") << "flag_de" << QSize(14, 10) << 1.5;
        QTest::newRow("cursor at 2x") << "cursor" << QSize(32, 32) << 2.0;
        QTest::newRow("icon at another size") << "zorvan" << QSize(48, 48) << 1.0;
        QTest::newRow("television at 2x") << "television" << QSize(129, 108) << 2.0;
    }
    void pictureHasTheAskedSize()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        const QPixmap p = Artwork::picture(name, size, ratio);
        QCOMPARE(p.size(), (QSizeF(size) * ratio).toSize());
        QCOMPARE(p.devicePixelRatio(), ratio);
        QVERIFY(hasInk(p.toImage()));
    }

    void missingPictureIsBlankAndSaysSo()
    {
        QTest::ignoreMessage(QtWarningMsg, "Zorvan: the picture no_such is missing from the build");
        const QPixmap p = Artwork::picture(QStringLiteral("no_such"), QSize(14, 8));
        QCOMPARE(p.size(), QSize(14, 8));
        QVERIFY(!hasInk(p.toImage()));
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
