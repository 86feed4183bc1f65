#pragma once

// The surface drawn anew on another device for the printout: the table, its captions and the
// active mode's panel as the window shows them, painted by the controls' own painting code.
//
//   paintPage   a page: the surface scaled into the printable area, proportions kept,
//               centred, as shapes; a footer of the date and "Zorvan" along its foot
//   picture     the surface at twice its pixels, for a PNG
//   pdf         the page as a PDF document
//   svg         the surface as shapes, symbols as text
//
// Nothing here changes the window, the mode or the timer: while the surface is drawn, a paint
// filter draws the controls whose screen look the page must not copy, each in its own paint
// event (so its type keeps its size on every device):
//
//   a blinking cell          at rest in BgrS, its symbol once
//   Ga, Cs, Fr (state view)  both colours of their blink, split corner to corner, and a
//                            note beside the legend: "bod tání 28–30 °C"
//   flags, television        from their SVG sources as shapes (paper, PDF, SVG), or the
//   and the atom over it     build's drawing at the output's pixel scale (PNG)

#include <QByteArray>

class Board;
class QImage;
class QPageLayout;
class QPainter;
class QRect;

class SurfacePicture
{
public:
    explicit SurfacePicture(const Board &board);

    // One page: the surface scaled into `page` (device units of the painter), footer below.
    void paintPage(QPainter &p, const QRect &page) const;
    // The surface at twice its size in pixels (device pixel ratio 2).
    QImage picture() const;
    // The page as a PDF document, or empty when it cannot be made.
    QByteArray pdf(const QPageLayout &layout, int resolution) const;
    // The surface as an SVG document, or empty when it cannot be made.
    QByteArray svg() const;

private:
    // How the controls' pictures are drawn: as shapes, or as pixels at a pixel ratio.
    struct Output
    {
        bool shapes;
        qreal ratio;
    };
    // The surface with its controls, at the painter's origin and scale.
    void paintSurface(QPainter &p, Output output) const;

    const Board &b;
};
