#include "zorvanstyle.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

bool ZorvanStyle::hasOwnFace(const QWidget *widget)
{
    return qobject_cast<const QPushButton *>(widget)
        && widget->palette().isBrushSet(QPalette::Active, QPalette::Button);
}

void ZorvanStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    if (element == PE_PanelButtonCommand && hasOwnFace(widget))
        drawClassicButton(option, painter, widget);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ZorvanStyle::drawClassicButton(
    const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const QPalette &pal = option->palette;
    QRect r = option->rect;
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (button && (button->features & QStyleOptionButton::DefaultButton)) {
        // The default button wears a dark line around its bevel.
        painter->save();
        painter->setPen(pal.color(QPalette::Shadow));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r.adjusted(0, 0, -1, -1));
        painter->restore();
        r.adjust(1, 1, -1, -1);
    }
    const bool down = option->state & (State_Sunken | State_On);
    painter->fillRect(r, pal.brush(QPalette::Button));
    // Two lines a side: raised, light above and left, dark below and right; held down, the
    // other way round. The inner upper line is the face itself, so that the light edge is one
    // line and the dark edge two, as on the classic button.
    const auto line = [painter](const QColor &c, int x1, int y1, int x2, int y2) {
        painter->fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), c);
    };
    const QColor outerLight = pal.color(down ? QPalette::Shadow : QPalette::Light);
    const QColor outerDark = pal.color(down ? QPalette::Light : QPalette::Shadow);
    const QColor innerLight = pal.color(down ? QPalette::Dark : QPalette::Button);
    const QColor innerDark = pal.color(down ? QPalette::Button : QPalette::Dark);
    const int left = r.left(), top = r.top(), right = r.right(), bottom = r.bottom();
    line(outerLight, left, top, right - 1, top);
    line(outerLight, left, top, left, bottom - 1);
    line(outerDark, left, bottom, right, bottom);
    line(outerDark, right, top, right, bottom);
    line(innerLight, left + 1, top + 1, right - 2, top + 1);
    line(innerLight, left + 1, top + 1, left + 1, bottom - 2);
    line(innerDark, left + 1, bottom - 1, right - 1, bottom - 1);
    line(innerDark, right - 1, top + 1, right - 1, bottom - 1);

    if (option->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*option);
        focus.rect = r.adjusted(3, 3, -3, -3);
        focus.backgroundColor = pal.color(QPalette::Button);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

int ZorvanStyle::pixelMetric(
    PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // A classic button's caption moves with its face while it is held down.
    if ((metric == PM_ButtonShiftHorizontal || metric == PM_ButtonShiftVertical)
        && hasOwnFace(widget))
        return 1;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QIcon ZorvanStyle::standardIcon(
    StandardPixmap pixmap, const QStyleOption *option, const QWidget *widget) const
{
    if (pixmap == SP_ToolBarHorizontalExtensionButton
        || pixmap == SP_ToolBarVerticalExtensionButton)
        return {};
    return QProxyStyle::standardIcon(pixmap, option, widget);
}
