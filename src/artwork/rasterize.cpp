// Build tool: draws one SVG picture at the given pixel size into the program's own picture
// format, so that at run time the program neither starts the SVG engine nor decodes an image:
// two 32-bit numbers (width, height), then the premultiplied ARGB pixels row by row, all in the
// machine's byte order. The pictures are shapes only: the tool runs without an application object
// and so without fonts. An output named *.png is written as a PNG instead (the menu's icons).
//   zorvan_rasterize <picture.svg> <picture.argb|picture.png> <width> <height>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(
            stderr, "usage: zorvan_rasterize <picture.svg> <picture.argb|.png> <width> <height>\n");
        return 2;
    }
    const int width = QString::fromLocal8Bit(argv[3]).toInt();
    const int height = QString::fromLocal8Bit(argv[4]).toInt();
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid() || width <= 0 || height <= 0) {
        std::fprintf(
            stderr, "zorvan_rasterize: cannot draw %s at %sx%s\n", argv[1], argv[3], argv[4]);
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    const QString outName = QString::fromLocal8Bit(argv[2]);
    if (outName.endsWith(QLatin1String(".png"))) {
        if (!image.convertedTo(QImage::Format_ARGB32).save(outName, "PNG")) {
            std::fprintf(stderr, "zorvan_rasterize: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    QFile out(outName);
    const quint32 size[2] = {quint32(width), quint32(height)};
    const bool written = out.open(QIODevice::WriteOnly)
        && out.write(reinterpret_cast<const char *>(size), sizeof size) == qint64(sizeof size)
        && out.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes())
            == image.sizeInBytes(); // 32-bit rows are never padded
    if (!written || !out.flush()) {
        std::fprintf(stderr, "zorvan_rasterize: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
