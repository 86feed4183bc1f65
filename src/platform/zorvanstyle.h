#pragma once

#include <QProxyStyle>

// The platform's style with one change: no icon for the menu bar's overflow button. Our menu bar
// always fits the fixed window, and that icon alone made Qt load four image-format plugins at
// start-up.
class ZorvanStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
};
