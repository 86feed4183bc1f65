#include "scalebar.h"

#include "platform/vbcolor.h"

#include <QPainter>

namespace ScaleBar {

void paint(QPainter &p, const QRect &bar, quint32 (*colourAt)(double), const QColor &frame)
{
    const QRect inside = bar.adjusted(1, 1, -1, -1);
    for (int x = inside.left(); x <= inside.right(); ++x) {
        const double t = inside.width() > 1 ? double(x - inside.left()) / (inside.width() - 1) : 0;
        p.fillRect(QRect(x, inside.top(), 1, inside.height()), toQColor(colourAt(t)));
    }
    p.save();
    p.setPen(frame);
    p.setBrush(Qt::NoBrush);
    p.drawRect(bar.adjusted(0, 0, -1, -1));
    p.restore();
}

} // namespace ScaleBar
