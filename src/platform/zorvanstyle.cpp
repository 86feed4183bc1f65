#include "zorvanstyle.h"

QIcon ZorvanStyle::standardIcon(
    StandardPixmap pixmap, const QStyleOption *option, const QWidget *widget) const
{
    if (pixmap == SP_ToolBarHorizontalExtensionButton
        || pixmap == SP_ToolBarVerticalExtensionButton)
        return {};
    return QProxyStyle::standardIcon(pixmap, option, widget);
}
