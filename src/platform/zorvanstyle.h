#pragma once

#include <QProxyStyle>

// The platform's style with two changes:
//
// - A push button with a colour of its own is the classic raised button: a flat face in exactly
//   that colour inside a light and dark bevel, sunken while it is held down, and the platform's
//   focus rectangle inside the bevel. The keypad and the oxidation buttons paint cells in their
//   own colour, and a key must look like the cells it paints; the platform's face shades and
//   rounds the colour away. A panel gives a button its colour with Look::setButtonColor(), which
//   sets the Button role of the button's own palette; a button that leaves that role to its
//   parents keeps the platform's face.
// - No icon for the menu bar's overflow button. Our menu bar always fits the fixed window, and
//   that icon alone made Qt load four image-format plugins at start-up.
class ZorvanStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    // Whether `widget` is a push button drawn with the flat face of its own colour.
    static bool hasOwnFace(const QWidget *widget);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;

private:
    void drawClassicButton(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
};
