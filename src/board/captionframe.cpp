#include "captionframe.h"

#include <QPainter>

void CaptionFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const int lineY = fm.height() / 2;
    const QRect box = rect().adjusted(0, lineY, -2, -2);
    // Etched: a dark line with a light one just below and right of it.
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(box.translated(1, 1));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(box);

    const QString caption = title();
    if (caption.isEmpty())
        return;
    const int left = 6;
    const QRect captionRect(left, 0, fm.horizontalAdvance(caption) + 4, fm.height());
    p.fillRect(captionRect, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(captionRect, Qt::AlignCenter, caption);
}
