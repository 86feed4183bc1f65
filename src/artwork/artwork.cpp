#include "artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QResource>
#include <cstring>

namespace Artwork {

namespace {

// A drawing as the build wrote it: width and height as 32-bit numbers, then the premultiplied
// ARGB pixels row by row.
QImage drawing(const QString &name, bool doubleSize)
{
    const QResource r(QStringLiteral(":/artwork/%1%2.argb")
                          .arg(name, doubleSize ? QStringLiteral("@2x") : QString()));
    if (!r.isValid())
        return {};
    // The large pictures are stored compressed; the small ones are used in place.
    const QByteArray bytes = r.uncompressedData();
    quint32 header[2] = {}; // width, height
    if (bytes.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(header, bytes.constData(), sizeof header);
    const quint32 width = header[0];
    const quint32 height = header[1];
    if (width == 0 || height == 0 || width > 4096 || height > 4096
        || bytes.size() != qsizetype(sizeof header) + qsizetype(width) * height * 4)
        return {};
    QImage image {int(width), int(height), QImage::Format_ARGB32_Premultiplied};
    std::memcpy(image.bits(), bytes.constData() + sizeof header, image.sizeInBytes()); // unpadded
    return image;
}

} // namespace

QPixmap picture(const QString &name, QSize size, qreal devicePixelRatio)
{
    const QSize device = (QSizeF(size) * devicePixelRatio).toSize();
    QImage image = drawing(name, devicePixelRatio > 1.0);
    if (image.isNull()) {
        qWarning("Zorvan: the picture %s is missing from the build", qPrintable(name));
        image = QImage(device, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    } else if (image.size() != device) {
        image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(std::move(image));
}

QByteArray source(const QString &name)
{
    const QResource r(QStringLiteral(":/artwork/%1.svg").arg(name));
    return r.isValid() ? r.uncompressedData() : QByteArray();
}

namespace {

QCursor &pointer()
{
    static QCursor cursor(picture(QStringLiteral("cursor"), QSize(32, 32),
                              qGuiApp ? qGuiApp->devicePixelRatio() : 1.0),
        2, 2);
    return cursor;
}

} // namespace

QCursor cellCursor()
{
    return pointer();
}

void setCellCursor(const QCursor &cursor)
{
    pointer() = cursor;
}

QIcon windowIcon()
{
    QIcon icon(picture(QStringLiteral("zorvan"), QSize(32, 32)));
    icon.addPixmap(picture(QStringLiteral("zorvan"), QSize(32, 32), 2.0));
    return icon;
}

} // namespace Artwork
