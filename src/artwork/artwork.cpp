#include "artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace Artwork {

QPixmap render(const QString &resource, QSize size, qreal devicePixelRatio)
{
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QCursor cellCursor()
{
    static const QCursor cursor(render(QStringLiteral(":/artwork/cursor.svg"), QSize(32, 32),
                                    qGuiApp ? qGuiApp->devicePixelRatio() : 1.0),
        2, 2);
    return cursor;
}

QIcon windowIcon()
{
    return QIcon(render(QStringLiteral(":/artwork/zorvan.svg"), QSize(32, 32)));
}

} // namespace Artwork
